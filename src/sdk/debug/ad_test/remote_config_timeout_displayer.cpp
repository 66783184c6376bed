/*
 * Shows the state of the remote configuration fetch as a colour and a line of text. If start-up
 * has already ended the outcome appears at once, and otherwise the pending state stays until
 * OnSDKReady.
 */
#include "sdk/debug/ad_test/remote_config_timeout_displayer.h"

#include "clients/clients.h"
#include "engine/platform/locale.h"
#include "sdk/norvik_sdk.h"

namespace glimmora {
namespace {

constexpr Color kFetchingColor{1, 0.29f, 0, 1};
constexpr Color kFailedColor{1, 0, 0, 1};
constexpr Color kFetchedColor{0.09f, 0.65f, 0.15f, 1};

}  // namespace

void RemoteConfigTimeoutDisplayer::OnCreate() {
    if (NorvikSdk::HasStartUpEnded()) return ShowOutcome();
    bg->color = kFetchingColor;
    txt->text = "Remote config fetching...";
    NorvikSdk::OnSDKReady.Subscribe(*this, [this](const SdkInitInfo*) { ShowOutcome(); });
}

void RemoteConfigTimeoutDisplayer::ShowOutcome() {
    // One record serves both branches: its time is read after a success, its reason after a
    // failure.
    const FetchInfo fetch = Clients::RemoteConfig().LastFetch();
    if (NorvikSdk::IsRemoteConfigFetched()) {
        bg->color = kFetchedColor;
        txt->text = "Remote config fetched in " + Locale::FormatDateTime(Clock::ToLocal(fetch.fetchTime));
    } else {
        bg->color = kFailedColor;
        txt->text = "Remote config fetch failed for reason => " + NameOf(fetch.failureReason);
    }
}

}  // namespace glimmora
