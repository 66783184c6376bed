/*
 * Ties each button to a call of the SDK facade once the base page runs Init, and rewrites the
 * countdown label frame by frame. The label keeps its old text until the SDK is initialized and
 * remote configuration data exists.
 */
#include "sdk/debug/ad_test/ad_test_page_ads.h"

#include "engine/base/log.h"
#include "engine/platform/locale.h"
#include "sdk/norvik_sdk.h"

namespace glimmora {

void AdTestPageAds::Init() {
    showInterstitialButton->clicked.Subscribe(*this, [] { NorvikSdk::ShowInterstitial(""); });
    showRewardedButton->clicked.Subscribe(*this, [] {
        NorvikSdk::ShowRewarded("debug_rewarded", false, [](bool success) {
            Log::Info("Rewarded video callback with success => {}", Strings::BoolText(success));
        });
    });
    showBannerButton->clicked.Subscribe(*this, [] { NorvikSdk::ShowBanner(); });
    hideBannerButton->clicked.Subscribe(*this, [] { NorvikSdk::HideBanner(); });
    appReviewButton->clicked.Subscribe(*this, [] {
        // The rating may be null, and then the press does nothing.
        if (NorvikAppRating* rating = NorvikSdk::GetNorvikAppRating()) rating->ShowAppReview();
    });
    interCooldownImage->fillAmount = 0;
}

void AdTestPageAds::OnFrame() {
    const NorvikSdk* sdk = NorvikSdk::Instance();
    if (!sdk || !sdk->IsSDKInitialized() || !NorvikSdk::GetRemoteConfigData()) return;
    const float seconds = NorvikSdk::GetTimeBeforeNextInterstitial();
    // Zero and negative times both read as ready.
    timerTxt->text = seconds > 0 ? Locale::FormatNumber(seconds, 1) : "Ready!";
}

}  // namespace glimmora
