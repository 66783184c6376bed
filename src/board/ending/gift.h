#pragma once

#include "board/ending/coin_flight.h"
#include "board/ending/step_bar.h"
#include "engine/ui/canvas.h"

namespace glimmora {

/// The gift at the end of a five-step bar: it wiggles, comes forward when the bar is full, and bursts into
/// coins. It is only a show, and pays nothing. No win fills its bar at present.
class Gift : public BoardPiece {
public:
    static constexpr int kSteps = 5;

    Gift(Context context, CoinFlight& coins);

    struct View {
        Ref<SceneObject> giftRect;
        /// The overlay's dimming image, and the group of what stands on it.
        Ref<Image> giftShakerContainer;
        Ref<CanvasGroup> giftGroup;
        Ref<Label> giftAmountText;
    } view;

    StepBar bar;

    void SetUp();
    /// Never ends.
    Routine ShakeGift();
    /// For a tap on the overlay. Acts once, and not before the gift has come forward.
    void CloseGiftContainer();

private:
    void ShowOverlay(float share);
    Routine ShowGift();
    Routine ClosingGiftContainer();
    Routine AnimationGiftCoins();

    CoinFlight& _coins;
    bool _waitsForTap = false;
};

}  // namespace glimmora
