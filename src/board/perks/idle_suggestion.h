#pragma once

#include "board/board_piece.h"
#include "engine/ui/label.h"

namespace glimmora {

/// Nudges a player who has not touched the grid for a while, by bouncing a perk's icon.
class IdleSuggestion : public BoardPiece {
public:
    using BoardPiece::BoardPiece;

    struct View {
        /// For `SuggestPerks`.
        std::vector<Ref<SceneObject>> perksIcons;
        /// For `SuggestHint`: the hint's icon, and a bubble with its text.
        Ref<SceneObject> hintGlass;
        Ref<SceneObject> noCoinsForHintMsg;
        Ref<Label> notEnoughTxt;
    } view;

    /// The player has been idle for long enough. Raised once, until `Reset`.
    Event<> due;

    /// Beginners are nudged sooner, and with a tip.
    void SetUp();
    void CountIdleFrame();
    /// The player has acted: the suggestion ends and the idle time starts again.
    void Reset();

    /// Now and then one of the icons, at random.
    void SuggestPerks() { Start(BounceAnyIcon()); }
    /// The hint's icon, after the tip when one is due.
    void SuggestHint() { Start(BounceHintIcon()); }

private:
    Routine BounceAnyIcon();
    Routine BounceHintIcon();
    Routine ShowingNoCoinsForHintMsg();
    /// These two end early when the spell of idleness that started them has.
    Routine Bounce(Ref<SceneObject> icon, float height, float seconds, int spell);
    Routine Rest(float seconds, int spell);

    float _triggerTime = 7;
    float _idleTime = 0;
    bool _suggesting = false;
    /// Counts the resets.
    int _spell = 0;
    bool _showHintTooltip = false;
};

}  // namespace glimmora
