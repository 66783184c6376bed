/*
 * Gives three buttons their test actions. Two are wired when the page is created, and the level
 * button only in Init, which the base page runs when the fetch has ended. InjectInstallDate stands
 * apart from the buttons and writes straight to the preference that holds the session's install
 * time.
 */
#include "sdk/debug/ad_test/ad_test_page_game_event.h"

#include "clients/clients.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/prefs.h"
#include "sdk/norvik_sdk.h"
#include "sdk/session/session.h"

namespace glimmora {
namespace {

constexpr std::string_view kLevelKey = "debug_level_id";
constexpr const char* kCoinEventToken = "k4wqzn";

std::int64_t RandomCoins() {
    return Random::Int(1, 100);
}

}  // namespace

void AdTestPageGameEvent::OnCreate() {
    // The base call may run Init at once, when start-up has already ended, so the level button can
    // be wired before the two below.
    AdTestPage::OnCreate();
    setNoAds->clicked.Subscribe(*this, [] { NorvikSdk::SetNoAds(true); });
    coinGained->clicked.Subscribe(*this, &AdTestPageGameEvent::SendCoinEvent);
}

void AdTestPageGameEvent::Init() {
    gameEndEvent->clicked.Subscribe(*this, [] {
        // The level is kept in the preferences and so goes on counting across runs: a stored 4
        // becomes 5, which is both saved and sent.
        const int level = Prefs::GetInt(kLevelKey) + 1;
        Prefs::SetInt(kLevelKey, level);
        NorvikSdk::SendAdjustLevelEvent(level);
    });
}

void AdTestPageGameEvent::SendCoinEvent() {
    NorvikSdk::OnRemoteConfigFetched.Subscribe(*this, [](LastFetchStatus status) {
        Log::Info("ShowBanner Because remote config fetched => {}", NameOf(status));
    });
    Clients::Analytics().LogEvent("coin_gained",
                                  {{"coin_amount", RandomCoins()}, {"coin_source", "end_game"}});
    Clients::Attribution().TrackEvent(
        {.token = kCoinEventToken, .callbackParameters = {{"coin_amount", std::to_string(RandomCoins())}}});
    Log::Info("coin_gained event sent");
}

void AdTestPageGameEvent::InjectInstallDate() {
    const UtcTime tomorrow = Clock::UtcNow() + std::chrono::days(1);
    const std::string milliseconds = std::to_string(tomorrow.time_since_epoch().count());
    Log::Info(milliseconds);
    Prefs::SetString(Session::kInstallTimeKey, milliseconds);
}

}  // namespace glimmora
