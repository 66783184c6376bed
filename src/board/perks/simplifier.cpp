/*
 * Picks random cells that belong to no placed word and animates their letters off the grid.
 * BuildSafeCandidates gathers the cells, ComputeRemovalCount limits their number and SendOff adds
 * each one's tweens to a shared sequence. The letter strings are cleared at once while the labels
 * are still flying, so the model is ahead of the picture until the sequence ends.
 */
#include "board/perks/simplifier.h"

#include "core/array_tools.h"
#include "engine/animation/tweens.h"
#include "meta/audio/audio_manager.h"

namespace glimmora {
namespace {

constexpr float kFewestRemoved = 5;
constexpr float kMostRemoved = 10;
constexpr float kSmallestArea = 64;
constexpr float kLargestArea = 225;
constexpr float kSecondsBetweenLetters = 0.1f;

}  // namespace

int Simplifier::ComputeRemovalCount(int cells, int available) {
    // For 144 cells the share is (144 - 64) / 161, about 0.5, which gives 7.48 and so 7 letters.
    // Smaller or larger grids are clamped to 5 and 10, and the number available caps the result.
    const float share = Clamp01((static_cast<float>(cells) - kSmallestArea) / (kLargestArea - kSmallestArea));
    return std::min(RoundToInt(Lerp(kFewestRemoved, kMostRemoved, share)), available);
}

bool Simplifier::Simplify() {
    std::vector<IVec2> cells = BuildSafeCandidates();
    if (cells.empty()) return false;
    ArrayTools::Shuffle(cells);
    // Shuffling first makes the cells kept a random choice. The resize only ever shrinks, since
    // the count is at most the size.
    cells.resize(ComputeRemovalCount(_board._X * _board._Y, static_cast<int>(cells.size())));

    const Sequence flights(*this);
    flights.OnStart([] { PlaySound(Sounds::Simplify); });
    float delay = 0;
    for (const IVec2 cell : cells) {
        SendOff(cell, flights, delay);
        // Staggers the starts: with 10 letters the last one leaves 0.9 seconds after the first.
        delay += kSecondsBetweenLetters;
    }
    return true;
}

std::vector<IVec2> Simplifier::BuildSafeCandidates() const {
    std::vector<IVec2> cells;
    for (int x = 0; x < _board._GridLetters.Width(); ++x) {
        for (int y = 0; y < _board._GridLetters.Height(); ++y) {
            // An empty string marks a cell that was already cleared, so it is not picked twice.
            if (!_grid.IsWordCell({x, y}) && !_board._GridLetters(x, y).empty()) cells.emplace_back(x, y);
        }
    }
    return cells;
}

void Simplifier::SendOff(IVec2 cell, const Sequence& flights, float delay) {
    // To the left of the screen, whichever way up the grid stands.
    const auto drift = static_cast<float>(Random::Int(50, 300) * (_grid.IsTurned() ? 1 : -1));
    const float scale = Random::Real(1.25f, 3);
    const float duration = Random::Real(0.25f, 1.5f);
    const auto angle = static_cast<float>(Random::Int(45, 180));

    // The copy on the dynamic layer goes too; otherwise selecting the cell would show the removed
    // letter again.
    for (const Ref<Label>& letter : {_board._Letters[cell], _board._LettersDynamic[cell]}) {
        SceneObject& object = letter->Object();
        flights.Insert(delay,
                       Tweens::Fade(*letter, 0, duration).OnComplete([letter] { letter->text.clear(); }));
        flights.Insert(delay, Tweens::Scale(object, scale, duration));
        flights.Insert(delay, Tweens::MoveX(object, object.rect.position.x + drift, duration));
        flights.Insert(delay, Tweens::RotateBy(object, angle, duration).Eased(Ease::Linear));
    }
    // Cleared now and not when the fade ends, so that CanUseSimplify and a second use during the
    // flight see the cell as gone.
    _board._GridLetters[cell].clear();
}

}  // namespace glimmora
