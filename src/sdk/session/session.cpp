#include "sdk/session/session.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "clients/clients.h"
#include "engine/base/clock.h"
#include "engine/platform/prefs.h"
#include "sdk/sdk_log.h"

namespace glimmora::Session {
namespace {

using std::chrono::milliseconds;

constexpr float kMillisecondsPerDay = 86'400'000;
/// The end of the year 9999, past which a day has no eight-digit text.
constexpr double kLatestMilliseconds = 253'402'300'799'999;

std::string MillisecondsToDateString(UtcTime time) {
    const std::chrono::year_month_day day(std::chrono::floor<std::chrono::days>(time));
    return fmt::format("{:04}{:02}{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                       static_cast<unsigned>(day.day()));
}

UtcTime StoredInstallTime() {
    const auto number =
        Strings::ParseReal(Strings::ReplaceAll(Prefs::GetString(kInstallTimeKey, "0"), ",", ""));
    if (number && std::abs(*number) <= kLatestMilliseconds) {
        return UtcTime(milliseconds(static_cast<std::int64_t>(*number)));
    }
    SdkLog::Warning("Failed to parse install_t as long => 0");
    return {};
}

}  // namespace

void ConvertLegacyInstallTime() {
    // Whole seconds, as once stored, which a column of text may have made a text. The milliseconds of any
    // install since 1970 do not fit an int, and their text is no integer to report.
    const std::optional<Prefs::Value> stored = Prefs::Get(kInstallTimeKey);
    if (!stored) return;
    const auto* stale = std::get_if<std::string>(&*stored);
    const int seconds = stale ? Strings::ParseInt(*stale).value_or(0) : Prefs::GetInt(kInstallTimeKey);
    if (seconds <= 0) return;
    // Single precision and an exponent, as in "1.7E+12": the form that converted installs already hold.
    std::array<char, 32> text{};
    std::to_chars(text.begin(), text.end(), static_cast<float>(seconds) * 1000,
                  std::chars_format::scientific);
    Prefs::SetString(kInstallTimeKey, Strings::ReplaceAll(text.data(), "e", "E"));
}

NorvikPlayerInfo SetUserSession() {
    NorvikPlayerInfo player;
    player.sessionCount = std::min(Prefs::GetInt(kCountKey), std::numeric_limits<int>::max() - 1) + 1;
    Prefs::SetInt(kCountKey, player.sessionCount);

    const UtcTime now = Clock::UtcNow();
    player.isFirstLaunch = !Prefs::Has(kInstallTimeKey);
    if (player.isFirstLaunch)
        Prefs::SetString(kInstallTimeKey, std::to_string(now.time_since_epoch().count()));
    const UtcTime installTime = StoredInstallTime();
    player.installTime = static_cast<float>(installTime.time_since_epoch().count());
    player.daySinceInstall = static_cast<float>((now - installTime).count()) / kMillisecondsPerDay;

    if (player.isFirstLaunch || !Prefs::Has(kFirstOpenDayKey)) {
        Prefs::SetString(kFirstOpenDayKey, MillisecondsToDateString(installTime));
    }
    player.firstOpenDay = Prefs::GetString(kFirstOpenDayKey);
    Clients::Analytics().SetUserProperty("tarrin_first_open_day", player.firstOpenDay);

    SdkLog::Info("Player Info => {} {} {} {} {}", player.daySinceInstall, player.installTime,
                 player.sessionCount, Strings::BoolText(player.isFirstLaunch), player.firstOpenDay);
    return player;
}

}  // namespace glimmora::Session
