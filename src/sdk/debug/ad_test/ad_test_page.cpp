#include "sdk/debug/ad_test/ad_test_page.h"

#include "sdk/norvik_sdk.h"

namespace glimmora {

void AdTestPage::OnCreate() {
    NorvikSdk::OnRemoteConfigFetched.Subscribe(*this, [this](LastFetchStatus) { InitOnce(); });
    // A late subscriber does not hear of a fetch that failed.
    if (NorvikSdk::HasStartUpEnded()) InitOnce();
}

void AdTestPage::InitOnce() {
    if (!std::exchange(_isInitialized, true)) Init();
}

}  // namespace glimmora
