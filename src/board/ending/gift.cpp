/*
 * Plays the gift's wiggle, its growth on a dimmed overlay, and its closing with a flight of coins.
 * The full bar starts the growth, whose last step arms a flag; the tap that clears the flag starts
 * the closing and the coins side by side. The routines move by frame time, so their speed does not
 * depend on the frame rate.
 */
#include "board/ending/gift.h"

#include "puzzle/state/static_data.h"

namespace glimmora {
namespace {

constexpr Vec2 kOpenSize{400, 400};

}  // namespace

Gift::Gift(Context context, CoinFlight& coins) : BoardPiece(context), bar(context, kSteps), _coins(coins) {
    bar.filled.Subscribe(*this, [this] { Start(ShowGift()); });
}

void Gift::SetUp() {
    bar.view.progressContainer->SetActive(false);
    view.giftShakerContainer->Object().SetActive(false);
}

Routine Gift::ShakeGift() {
    while (true) {
        // At twice the frame time a wiggle lasts half a second; a second of rest follows.
        for (float t = 0; t < 1; t += 2 * Clock::Delta()) {
            view.giftRect->rect.rotation = 10 * _curves.shakeAC(t);
            co_await NextFrame();
        }
        view.giftRect->rect.rotation = 0;
        co_await Seconds(1);
    }
}

void Gift::CloseGiftContainer() {
    // The flag is read and cleared in one step, so a second tap finds it false and starts nothing.
    if (!std::exchange(_waitsForTap, false)) return;
    Start(ClosingGiftContainer());
    Start(AnimationGiftCoins());
}

void Gift::ShowOverlay(float share) {
    view.giftShakerContainer->color = kBlack.WithAlpha(share / 2);
    view.giftGroup->alpha = share;
}

Routine Gift::ShowGift() {
    SceneObject& overlay = view.giftShakerContainer->Object();
    overlay.SetActive(true);
    view.giftAmountText->text = std::to_string(StaticData::giftAmount);
    view.giftRect->SetParentInPlace(overlay);

    RectTransform& gift = view.giftRect->rect;
    // A copy, since the loop overwrites the live rect. It is taken after the change of parent, so
    // the glide starts from the rect that the gift has under the overlay.
    const RectTransform start = gift;
    for (float t = 0; t < 1; t += Clock::Delta()) {
        const float share = _curves.smoothStartEnd(t);
        gift.position = start.position * (1 - share);
        gift.size = Lerp(start.size, kOpenSize, share);
        ShowOverlay(share);
        co_await NextFrame();
    }
    // The loop ends without drawing t = 1, so the end values are written out here.
    gift.position = {};
    gift.size = kOpenSize;
    ShowOverlay(1);
    _waitsForTap = true;
}

Routine Gift::ClosingGiftContainer() {
    for (float t = 0; t < 1; t += Clock::Delta()) {
        // The curve is run backwards, from 1 to 0.
        view.giftRect->rect.scale = Vec2(_board.bloopZeroAC(1 - t));
        co_await NextFrame();
    }
    view.giftRect->SetActive(false);
    for (float t = 0; t < 1; t += Clock::Delta()) {
        ShowOverlay(1 - t);
        co_await NextFrame();
    }
    view.giftShakerContainer->Object().SetActive(false);
}

Routine Gift::AnimationGiftCoins() {
    co_await _coins.SendCoins(view.giftShakerContainer->Object(), 20, 0.08f);
    _coins.ShowCount();
}

}  // namespace glimmora
