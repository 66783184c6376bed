#pragma once

#include "board/board_piece.h"
#include "engine/animation/tween.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"

namespace glimmora {

class RateManager;

/// The board's coin counter, and the coins that fly into it.
class CoinFlight : public BoardPiece {
public:
    using BoardPiece::BoardPiece;

    struct View {
        Ref<SceneObject> coinContainer;
        Ref<Label> coinCount;
        /// One flying coin.
        Template<> coinPrefab;
        /// Gets its chance after every flight of won coins.
        Ref<RateManager> rateManager;
    } view;

    void SetUp();
    /// Writes the player's coins on the counter.
    void ShowCount();
    /// Shows the counter for good, also when it was about to go.
    void KeepCounter();
    /// The same, with an entrance.
    void SlideCounterIn();

    /// Shows the counter just for the coins of a hidden word, which fly from its entry.
    void UpdateCoins(SceneObject& entry);
    Routine AnimationWonCoins(Ref<SceneObject> source);
    /// Sends coins off one by one; the last is still flying when it ends.
    Routine SendCoins(Ref<SceneObject> source, int count, float interval);

private:
    Routine VisitCounter(Ref<SceneObject> source);
    Routine WaitAndPlayCoinSound();

    RoutineHandle _visit;
    Tween _counterScale;
};

}  // namespace glimmora
