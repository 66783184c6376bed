/*
 * Prepares a board for the tutorial. AttachTutorial lays target areas over the grid, word list and
 * two buttons, adds one for the current word, and creates a separate canvas with the click blocker
 * and the switches that hide buttons. BoardTargetNames pairs each id with its name, both for the
 * objects made here and for the tutorial files.
 */
#include "scenes/tutorial/board_targets.h"

#include "scenes/kit/basics.h"
#include "tutorial/cta/click_blocker.h"
#include "tutorial/flow/flag_switches.h"
#include "tutorial/words/scene_bindings.h"

namespace glimmora {
namespace {

using kit::Place;

enum TargetId : int { kWord, kGrid, kWordList, kHint, kRotate };

/// How far the target of a button reaches beyond it, as a share of its size: room for the badge.
constexpr float kButtonHalo = 0.22f;

CtaTarget& AddTarget(SceneObject& parent, TargetId id, const Place& place = Place::Fill()) {
    const DynamicEnumSettings names = BoardTargetNames();
    // Refers into the local copy `names`, which must therefore live as long as it. An id without
    // an entry in BoardTargetNames has no name to find here.
    const std::string& name = names.enums.at(static_cast<std::size_t>(names.GetIndexFromValue(id))).name;
    SceneObject& area = parent.AddChild(name + "Target", place);
    area.Add<Target>();
    auto& target = area.Add<CtaTarget>();
    target.Type = {id};
    return target;
}

void AddButtonTarget(SceneObject& button, TargetId id) {
    // Anchors from -0.22 to 1.22 make the target 1.44 times the button's size: 144 units for a
    // button of 100.
    AddTarget(button, id, {.anchorMin = Vec2(-kButtonHalo), .anchorMax = Vec2(1 + kButtonHalo)});
}

void HideOnFlag(SceneObject& switches, const Ref<SceneObject>& button, TutorialFlags flag) {
    // Reveal and simplify may be missing from a board, and then get no switch.
    if (!button) return;
    auto& hide = switches.Add<SetActiveOnTutorialFlag>();
    hide.flag = flag;
    hide.target = button;
    hide.revert = true;
}

}  // namespace

void AttachTutorial(const TutorialBoard& board) {
    AddTarget(board.grid, kGrid);
    AddTarget(board.wordList, kWordList);
    AddButtonTarget(board.hintButton, kHint);
    AddButtonTarget(board.rotateButton, kRotate);

    // Starts as a point without size in the middle of the canvas, unlike the targets that fill
    // their parent.
    CtaTarget& word = AddTarget(board.canvas, kWord, Place::Centered({}, {}));
    auto& marker = word.Object().Add<SetTargetOnCurrentWord>();
    marker.target = word;
    marker.canvas = board.canvas;

    // The blocker goes with the board, so that no other screen can ever be locked by it.
    SceneObject& front = kit::AddCanvas("TutorialBlocker", kit::kTutorialOrder - 1);
    front.Add<SetActiveBlockClick>();
    HideOnFlag(front, board.hintButton, TutorialFlags::HideHint);
    HideOnFlag(front, board.rotateButton, TutorialFlags::HideRotate);
    HideOnFlag(front, board.revealButton, TutorialFlags::HideReveal);
    HideOnFlag(front, board.simplifyButton, TutorialFlags::HideSimplify);
}

DynamicEnumSettings BoardTargetNames() {
    return {
        {{kWord, "Word"}, {kGrid, "Grid"}, {kWordList, "WordList"}, {kHint, "Hint"}, {kRotate, "Rotate"}}};
}

}  // namespace glimmora
