#pragma once

#include "board/perks/half_turn.h"
#include "board/perks/hints.h"
#include "board/perks/simplifier.h"
#include "engine/ui/controls/button.h"

namespace glimmora {

/// What the four buttons beside the grid do, and what that costs the player. A finished grid takes no perks.
class Perks : public BoardPiece {
public:
    /// The preference that exists once the player has pressed the reveal.
    static constexpr std::string_view kRevealTutorialKey = "reveal_tutorial";

    Perks(Context context, Hints& hints, Simplifier& simplifier, HalfTurn& halfTurn)
        : BoardPiece(context), _hints(hints), _simplifier(simplifier), _halfTurn(halfTurn) {}

    /// The buttons to disable while their perk has nothing to do; a board may leave them out.
    struct View {
        Ref<Button> hintButton;
        Ref<Button> revealButton;
        Ref<Button> simplifyButton;
    } view;

    /// The player asked for a perk and has none left.
    Event<Perk> ranOut;
    /// A hint or a reveal is being given.
    Event<> hinting;
    /// With "hint", "reveal", "simplify" or "rotate". Free hints and reveals do not count.
    Event<std::string_view> used;

    void ShowHint() { ShowHighlightedWordsPerk(Perk::Hint); }
    void ShowReveal();
    void ShowSimplify();
    void RotateGrid();

    /// Counts are not looked at: a button without any left leads to the shop.
    void RefreshPerkButtons();

private:
    void ShowHighlightedWordsPerk(Perk perk);
    /// Whether the perk can be used now; sends a player who has none to the shop.
    bool Claim(Perk perk);
    void Spend(Perk perk);

    Hints& _hints;
    Simplifier& _simplifier;
    HalfTurn& _halfTurn;
};

}  // namespace glimmora
