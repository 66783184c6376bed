/*
 * Asks for a rating at most once a session, after a quiet start and until a high rating is stored.
 * A star must be pressed before the rate button appears. Where the object has a Popup, that does
 * the opening and closing; otherwise the routine here fades and scales the dialog in.
 */
#include "meta/popups/rate_manager.h"

#include "engine/base/clock.h"
#include "engine/platform/prefs.h"
#include "meta/popups/popup.h"
#include "puzzle/state/static_data.h"
#include "puzzle/words/language.h"
#include "puzzle/words/text_keys.h"
#include "sdk/norvik_sdk.h"

namespace glimmora {
namespace {

constexpr std::string_view kHasRatedKey = "hasrated";
constexpr double kQuietSeconds = 600;
constexpr int kLowestHighRating = 4;
constexpr float kAppearRate = 2;
constexpr float kBackdropAlpha = 0.5f;

}  // namespace

void RateManager::ShowRate() {
    if (StaticData::rateShownThisSession || Prefs::Has(kHasRatedKey) || Clock::RealTime() < kQuietSeconds)
        return;
    StaticData::rateShownThisSession = true;
    Object().BringToFront();
    rateBtn->SetActive(false);
    if (auto* popup = Object().Get<Popup>()) {
        popup->Open();
        return;
    }
    Object().SetActive(true);
    question->text = Language::Get(TextKey::kRateQuestion);
    rateLabel->text = Language::Get(TextKey::kRate);
    StartRoutine(Appear());
}

Routine RateManager::Appear() {
    // Capping t at 1 makes the equality test below certain to succeed, after a last frame drawn at
    // full size.
    for (float t = 0;; t = std::min(t + kAppearRate * Clock::Delta(), 1.0f)) {
        backdrop->color = kBlack.WithAlpha(t * kBackdropAlpha);
        panel->rect.scale = Vec2(t);
        if (t == 1) break;
        co_await NextFrame();
    }
}

void RateManager::PressStar(int amount) {
    _currentRating = amount;
    int stars = 0;
    // Stars count from 1, so an amount of 3 fills the first three and empties the rest.
    for (const Ref<Image>& star : starImgs) star->sprite = ++stars <= amount ? fullSprite : emptySprite;
    rateBtn->SetActive(true);
}

void RateManager::Rate() {
    if (_currentRating >= kLowestHighRating) {
        // Stored for 4 stars or more. With 3 the dialog just closes, and a later session may ask
        // again.
        Prefs::SetInt(kHasRatedKey, 1);
        if (auto* rating = NorvikSdk::GetNorvikAppRating()) rating->ShowAppReview();
    }
    CloseRateContainer();
}

void RateManager::CloseRateContainer() {
    if (auto* popup = Object().Get<Popup>()) {
        popup->Close();
    } else {
        Object().SetActive(false);
    }
}

}  // namespace glimmora
