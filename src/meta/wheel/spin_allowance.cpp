/*
 * Keeps the free spins used, the rewarded spins left and the end of the period in the preferences,
 * so that the wheel's screen and the menu's icon, each with its own allowance, see one state.
 * Spending the last free spin writes the end, and the first `CanFreeSpin` after it resets both
 * counts and deletes it. The object itself holds only the daily limits and a cached reading of the
 * end.
 */
#include "meta/wheel/spin_allowance.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/saved_count.h"
#include "engine/platform/locale.h"
#include "engine/platform/prefs.h"
#include "sdk/norvik_sdk.h"
#include "sdk/remote/remote_config_data.h"

namespace glimmora {
namespace {

constexpr std::string_view kFreeUsedKey = "used_free_spins_today";
constexpr std::string_view kRewardedLeftKey = "rewarded_spin";
constexpr std::string_view kPeriodEndKey = "time_luckywheel";

void EndPeriodTomorrow() {
    Prefs::SetString(kPeriodEndKey, Locale::FormatDateTime(Clock::LocalNow() + std::chrono::days(1)));
}

}  // namespace

SpinAllowance SpinAllowance::FromRemoteConfig() {
    SpinAllowance allowance;
    if (const RemoteConfigData* config = NorvikSdk::GetRemoteConfigData()) {
        allowance.freePerDay = config->GetIntParameter("free_spin_per_day");
        allowance.rewardedPerDay = config->GetIntParameter("rewarded_spin_per_day");
    }
    return allowance;
}

void SpinAllowance::Initialize() const {
    if (!Prefs::Has(kRewardedLeftKey)) Prefs::SetInt(kRewardedLeftKey, rewardedPerDay);
    EnsurePeriodEnds();
}

void SpinAllowance::EnsurePeriodEnds() const {
    // An end that cannot be read, as after a change of the device's language, is replaced: it would never
    // come.
    if (FreeSpinsLeft() == 0 && !PeriodEnd()) EndPeriodTomorrow();
}

// Not a plain query: once the end has passed it writes the new period's counts, so call it before
// reading either count. Unused rewarded spins do not carry over.
bool SpinAllowance::CanFreeSpin() const {
    if (const auto end = PeriodEnd()) {
        if (Clock::LocalNow() < *end) return false;
        Prefs::SetInt(kFreeUsedKey, 0);
        Prefs::SetInt(kRewardedLeftKey, rewardedPerDay);
        Prefs::Delete(kPeriodEndKey);
    }
    return FreeSpinsLeft() > 0;
}

int SpinAllowance::FreeSpinsLeft() const {
    // The limit is remote and may drop below what was already used: 2 a day with 3 used gives 0,
    // not -1.
    return std::max(SavedCount(freePerDay) - SavedCount(Prefs::GetInt(kFreeUsedKey)), 0);
}

int SpinAllowance::RewardedSpinsLeft() const {
    return std::max(Prefs::GetInt(kRewardedLeftKey), 0);
}

void SpinAllowance::SpendFreeSpin() const {
    Prefs::SetInt(kFreeUsedKey, SavedCount(Prefs::GetInt(kFreeUsedKey)) + 1);
    if (FreeSpinsLeft() == 0) EndPeriodTomorrow();
}

void SpinAllowance::SpendRewardedSpin() const {
    Prefs::SetInt(kRewardedLeftKey, RewardedSpinsLeft() - 1);
}

int SpinAllowance::SecondsLeft() const {
    const auto end = PeriodEnd();
    if (!end || *end <= Clock::LocalNow()) return 0;
    // Rounding up keeps the last fraction of a second at 1, so 0 appears only when the period is
    // over.
    return static_cast<int>(std::chrono::ceil<std::chrono::seconds>(*end - Clock::LocalNow()).count());
}

std::string SpinAllowance::CountdownText() const {
    const int seconds = SecondsLeft();
    // 25509 seconds are 7 hours, 5 minutes and 9 seconds: "7:05:09".
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::optional<LocalTime> SpinAllowance::PeriodEnd() const {
    // Comparing the stored text also notices an end written through another allowance. A failed
    // reading is cached too, so bad text is not parsed every frame.
    if (std::string text = Prefs::GetString(kPeriodEndKey); text != _endText) {
        _end = Locale::ParseDateTime(text);
        // Once a run: a new allowance reads it again each time the menu opens.
        static bool reported = false;
        // The exchange stands last, so that the flag is set only when there is something to
        // report.
        if (!_end && Prefs::Has(kPeriodEndKey) && !std::exchange(reported, true))
            Log::Warning("The stored \"{}\" cannot be read as a date, and is taken for none", kPeriodEndKey);
        _endText = std::move(text);
    }
    return _end;
}

}  // namespace glimmora
