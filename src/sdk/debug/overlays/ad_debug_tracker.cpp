/*
 * Each frame shows the window only while it is switched on and the SDK is initialized, then
 * refreshes its height and both texts.
 */
#include "sdk/debug/overlays/ad_debug_tracker.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "sdk/norvik_sdk.h"

namespace glimmora {

void AdDebugTracker::OnFrame() {
    const NorvikSdk* sdk = NorvikSdk::Instance();
    window->SetActive(_activated && sdk && sdk->IsSDKInitialized());
    if (!window->IsActive()) return;

    // With an interstitial the height is 2 * 20 + 4 * 40 = 200 pixels, without one 120.
    const float lines = NorvikSdk::NorvikInterstitial() ? 4 : 2;
    window->rect.size.y = 2 * kPadding + lines * kLabelSpacing;
    interstitialTimer->text =
        fmt::format("Interstitial Cooldown Timer: {}", NorvikSdk::GetTimeBeforeNextInterstitial());
    firstSessionTimer->text =
        fmt::format("First Session Cooldown Timer: {}", sdk->GetRemainTimeBeforeFirstSessionAd());
}

}  // namespace glimmora
