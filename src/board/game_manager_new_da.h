#pragma once

#include "board/board.h"
#include "board/perks/perk_shop.h"

namespace glimmora {

class DisplayPlayerCoins;
class WinScreen;

/// The board of the scene "BoardNewDA". Its header, popups and results label and animate themselves; it sells
/// hints itself, reports no perks to the analytics, and does not answer the back key.
class GameManagerNewDA : public Board {
public:
    GameManagerNewDA();

    Ref<Image> blueBG;
    Ref<WinScreen> winScreen;
    Ref<Button> rewardButton;
    /// On the object that `coins` knows as its counter.
    Ref<DisplayPlayerCoins> coinCounter;
    /// By `Perk`. The hint's carries a `SelectionHold`; the other two sell, and hold selection, by
    /// themselves.
    std::array<Ref<Panel>, 3> buyContainers;
    /// The pieces of the hint's popup and its shade, for `ShowBuyMoreHints`.
    PerkShop hintShop;
    Ref<Image> hintShopShade;

    std::string GetTimer() const override { return TimerText(); }
    void SetBackground() override;

    void SetSoundEnabled(bool enabled);
    void SetMusicEnabled(bool enabled);

    /// The buttons of the hint's popup.
    void BuyHint();
    void WatchHintRewarded();
    void CloseBuyMoreHints();

    /// The standard board's entrances, as an alternative to those that the popup and the results bring along.
    /// The scene uses neither.
    Routine ShowBuyMoreHints();
    Routine ShowWinScreen();

private:
    int RowsWithoutMode() const override;
    void InitiateGridSize() override;
    void ShowResults(const GridOutcome& outcome) override;

    void OpenShop(Perk perk);
    void ShowCoinCounter();
};

}  // namespace glimmora
