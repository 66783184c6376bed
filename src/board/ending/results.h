#pragma once

#include "board/ending/design_progress.h"
#include "board/ending/gift.h"

namespace glimmora {

/// The coins of a won grid on the results panel, with the rewarded ad that multiplies them, and the panel's
/// entrance.
class Results : public BoardPiece {
public:
    Results(Context context, CoinFlight& coins, DesignProgress& design, Gift& gift)
        : BoardPiece(context), _coins(coins), _design(design), _gift(gift) {}

    struct View {
        Ref<SceneObject> winScreen;
        Ref<SceneObject> winTitle;
        /// Holds the next two.
        Ref<SceneObject> coinsWonRow;
        Ref<Label> coinsWonText;
        /// Where the flying coins start.
        Ref<SceneObject> wonCoinGO;
        Ref<SceneObject> rewardBtn;
        std::vector<Ref<Label>> rewardAdCoinTexts;
        Ref<SceneObject> nextBtn;
        /// The praise of a quest level, which comes in last unless the board has hidden it.
        Ref<SceneObject> youDidBetterThanText;
    } view;

    /// The multiplier has been paid, so its button must not be pressed again.
    Event<> rewarded;

    bool IsShown() const { return view.winScreen->IsActive(); }
    /// Not for a daily puzzle that paid nothing.
    bool ShowsCoins() const;
    /// Writes the amounts and starts the design bar.
    void Fill(const GridOutcome& outcome);
    /// Fades the board out and the panel in, slides its rows up one by one, and sends the coins flying.
    Routine Enter();
    /// Fades out whatever the board's cross-fader lists, if it has one.
    void FadeBoardOut();

    void PlayRewarded();

private:
    int ExtraCoins() const { return _coinsWon * (_board.rewarded_coin_multiplier - 1); }
    void ShowMultiplied();

    CoinFlight& _coins;
    DesignProgress& _design;
    Gift& _gift;
    int _coinsWon = 0;
};

}  // namespace glimmora
