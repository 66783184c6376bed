/*
 * Keeps the time to midnight in whole seconds, wrapped to stay within one day, and formats it for
 * display.
 */
#include "meta/daily/daily_countdown.h"

#include <fmt/format.h>

namespace glimmora {
namespace {

using std::chrono::days;

constexpr std::chrono::seconds kDay = days(1);

}  // namespace

// At 16:54:51 this leaves 7:05:09. At midnight exactly, the remainder turns a full day into 0.
DailyCountdown::DailyCountdown(LocalTime now)
    : _timeLeft(floor<std::chrono::seconds>(floor<days>(now) + kDay - now) % kDay) {}

bool DailyCountdown::Advance(float seconds) {
    _uncounted += seconds;
    if (_uncounted <= 1) return false;
    _uncounted -= 1;
    // Adding a day first keeps the result from going negative: 0 becomes 23:59:59.
    _timeLeft = (_timeLeft + kDay - std::chrono::seconds(1)) % kDay;
    return true;
}

std::string DailyCountdown::Text() const {
    const std::chrono::hh_mm_ss time(_timeLeft);
    return fmt::format("{}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

std::string IntToSecondsString(int seconds) {
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace glimmora
