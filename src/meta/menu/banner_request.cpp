/*
 * Asks for the banner once the SDK is ready, and during a tutorial tries again at each of its
 * updates.
 */
#include "meta/menu/banner_request.h"

#include "engine/base/log.h"
#include "sdk/norvik_sdk.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {

void BannerRequest::ShowWhenSdkReady() {
    NorvikSdk::OnSDKReady.Subscribe(*this, [this](const auto&) { TryShowBanner(); });
}

void BannerRequest::TryShowBanner() {
    if (_trace != Trace::None) Log::Info("TryShowBanner");
    if (_isShowingBanner) return;

    // Dropping the earlier subscription first keeps repeated attempts from piling up, and leaves
    // none behind once the banner is shown.
    TutorialModel::Updated.Unsubscribe(*this);
    if (TutorialModel::IsInTutorial()) {
        if (_trace == Trace::AttemptsAndWaits) Log::Info("TryShowBanner return because in tutorial");
        TutorialModel::Updated.Subscribe(*this, &BannerRequest::TryShowBanner);
        return;
    }
    NorvikSdk::ShowBanner(false);
    _isShowingBanner = true;
}

}  // namespace glimmora
