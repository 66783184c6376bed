/*
 * Animates the grid's layers through 180 degrees, then rotates the data behind them. RotateGrid
 * builds one tween sequence, whose updates counter-rotate the letters. Cell indices keep their old
 * orientation until its completion turns the model, which is why selection is held in between.
 */
#include "board/perks/half_turn.h"

#include "engine/animation/tweens.h"

namespace glimmora {

bool HalfTurn::RotateGrid() {
    if (_board.generating || _selection.IsInProgress() || _turning) return false;
    _turning = true;
    _board.HoldSelection(*this);

    const auto& [duration, scaleDuration, minScale, ease] = rotationSettings;
    const Sequence turn(*this);
    for (const Ref<SceneObject>& layer : _grid.Layers()) {
        turn.Insert(0, Tweens::Scale(*layer, minScale, scaleDuration));
        // The target angle is absolute, 0 or 180, and not a further half turn. IsTurned still
        // gives the old state here, as the model turns only on completion.
        turn.Insert(0, Tweens::Rotate(*layer, _grid.IsTurned() ? 0 : 180, duration));
        turn.Insert(duration - scaleDuration, Tweens::Scale(*layer, 1, scaleDuration));
    }
    turn.Eased(ease).OnUpdate([this] { OnGridRotationUpdate(); }).OnComplete([this] { OnRotateGridEnded(); });
    return true;
}

void HalfTurn::OnGridRotationUpdate() {
    // One layer's angle serves both sets of labels, since the layers share the same tweens: at 90
    // degrees each label is set to -90.
    const float upright = -_grid.view.letterLayer->rect.rotation;
    for (const Ref<Label>& letter : _board._Letters) letter->Rect().rotation = upright;
    for (const Ref<Label>& copy : _board._LettersDynamic) copy->Rect().rotation = upright;
}

void HalfTurn::OnRotateGridEnded() {
    _turning = false;
    _board.ReleaseSelection(*this);
    _grid.TurnModel();
    _bars.StraightenLiveFrame();
    AGameManager::TriggerGridRotated();
}

}  // namespace glimmora
