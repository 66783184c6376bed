/*
 * Reports play to the analytics client as named events and keeps the per-level counts that go into
 * them. A level's start raises its attempts before the event is built; its end or quit reads
 * attempts and perks back under the same key, the level in decimal. Play time runs from
 * `_playStart`, which creation, a level's start, resuming and gaining focus all reset. `OnCreate`
 * begins loading the three records and `OnFrame` reads them on in shares.
 */
#include "meta/analytics/analytics.h"

#include <nlohmann/json.hpp>

#include "clients/clients.h"
#include "engine/base/log.h"
#include "engine/base/parse_json.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene_object.h"
#include "puzzle/state/static_data.h"

namespace glimmora::Ferrow {
namespace {

void Send(const std::string& event, const std::vector<AnalyticsParameter>& parameters) {
    Clients::Analytics().LogEvent(event, parameters);
}

void SendTutorialEvent(const std::string& event, std::optional<int> step = {}) {
    std::vector<AnalyticsParameter> parameters{{"tutorial_name", "FTUE"}, {"tutorial_id", 0}};
    if (step) parameters.push_back({"step_index", fmt::format("FTUE_{}", *step)});
    parameters.push_back({"feature", "FTUE"});
    Send(event, parameters);
}

int HiddenWordsOf(int level) {
    const auto& counts = StaticData::levelProgression.numberHiddenWords;
    const auto found = counts.find(level);
    return found == counts.end() ? 0 : found->second;
}

void LogLevelEvent(std::string_view event, double seconds, int level) {
    Log::Info("{} : current session playtime: {}, current level: {}", event, RoundToInt(seconds), level);
}

}  // namespace

void Analytics::OnCreate() {
    RestartPlayClock();
    Log::Info("Starting Analytics level_begin");
    // A second one goes before it touches the records or the stored session count, which the first
    // already looks after.
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
    _attempts.Load();
    _bonuses.Load();
    _breakdowns.Load();
    UserData::StartSession();
    Object().KeepAcrossLoads();
}

void Analytics::OnFrame() {
    // A long player's records are read over the first frames, a share in each.
    constexpr std::size_t kItemsPerFrame = 16384;
    // A record that is done answers true at once, so the next gets its turn. Each call has its own
    // allowance, so a frame that ends one record can also read a full share of the next.
    if (_attempts.LoadSome(kItemsPerFrame) && _bonuses.LoadSome(kItemsPerFrame))
        _breakdowns.LoadSome(kItemsPerFrame);
}

// Resuming starts the clock afresh, so `playtime_level` leaves out the pause and also what was
// played before it.
void Analytics::OnPause(bool paused) {
    if (!paused) RestartPlayClock();
}

void Analytics::OnFocus(bool focused) {
    if (focused) RestartPlayClock();
}

void Analytics::SetUserProperty(const std::string& key, const std::string& value) {
    Prefs::SetString(key, value);
    Clients::Analytics().SetUserProperty(key, value);
}

void Analytics::SetUserProperty(const std::string& key, int value) {
    Prefs::SetInt(key, value);
    Clients::Analytics().SetUserProperty(key, std::to_string(value));
}

void Analytics::GameStartedEvent() {
    RestartPlayClock();
    const int level = StaticData::Level();
    const std::string key = std::to_string(level);
    // Counted before the event is built, so that a level's first start reports attempt 1.
    IncrementLevelAttempt(key);
    // The play clock has just been restarted and would give about 0, so this event takes
    // `Clock::RealTime` instead.
    const double seconds = RoundToInt(Clock::RealTime());
    Send("level_start", {{"playtime", seconds},
                         {"level_id", level},
                         {"nb_hidden_words", HiddenWordsOf(level)},
                         {"attempt_number", GetLevelAttempts(key)}});
    LogLevelEvent("level_start", seconds, level);
}

void Analytics::GameCompletedEvent() {
    // After a win on level 7 `StaticData::Level` is 8, so one is taken off to report the level
    // that was played.
    SendLevelOutcome("level_end", StaticData::Level() - 1);
}

void Analytics::GameAbortedEvent() {
    SendLevelOutcome("level_quit", StaticData::Level());
}

// Attempts and perks are totals over all plays of the level, as nothing here resets them, while
// the time covers only the stretch since the clock last restarted. `bonus_used_total` may exceed
// the four perk counts together, because a use without a known perk type raises only the total.
void Analytics::SendLevelOutcome(const std::string& event, int level) {
    const double seconds = RoundToInt(std::chrono::duration<double>(Clock::UtcNow() - _playStart).count());
    const std::string key = std::to_string(level);
    const BonusBreakdown used = GetBonusUsedBreakdownForLevel(key);
    Send(event, {{"playtime_level", seconds},
                 {"level_id", level},
                 {"attempt_number", GetLevelAttempts(key)},
                 {"bonus_used_total", GetBonusUsedForLevel(key)},
                 {"reveal_perk_used", used.reveal},
                 {"hint_perk_used", used.hint},
                 {"simplify_perk_used", used.simplify},
                 {"grid_rotate_perk_used", used.rotate},
                 {"nb_hidden_words", HiddenWordsOf(level)}});
    LogLevelEvent(event, seconds, level);
}

void Analytics::TutorialStartedEvent() {
    SendTutorialEvent("tutorial_started");
}

void Analytics::TutorialStepEvent(int step) {
    SendTutorialEvent("tutorial_progressed", step);
}

void Analytics::TutorialCompletedEvent() {
    SendTutorialEvent("tutorial_completed");
}

void Analytics::TutorialSkippedEvent(int step) {
    SendTutorialEvent("tutorial_skipped", step);
}

void Analytics::DailyPuzzleStartedEvent(const std::string& mode) {
    Send("daily_puzzle_start", {{"mode", mode}});
}

void Analytics::DailyPuzzleCompletedEvent(const std::string& mode, int timeTaken, bool isWin) {
    Send("daily_puzzle_complete", {{"mode", mode}, {"time_taken", timeTaken}, {"is_win", isWin ? 1 : 0}});
}

void Analytics::DailyPuzzleAbortedEvent(const std::string& mode, const std::string& reason) {
    Send("daily_puzzle_exit", {{"mode", mode}, {"reason", reason}});
}

void Analytics::InfinitePuzzleStartedEvent(const std::string& mode) {
    Send("infinite_enter", {{"mode", mode}});
}

void Analytics::InfinitePuzzleCompletedEvent(const std::string& mode, int score) {
    Send("infinite_complete", {{"mode", mode}, {"sc_get", score}});
}

void Analytics::InfinitePuzzleAbortedEvent(const std::string& mode) {
    Send("infinite_exit", {{"mode", mode}});
}

void Analytics::IncrementLevelAttempt(std::string_view level) {
    _attempts.Set(level, _attempts.Get(level) + 1);
}

void Analytics::BonusUsed(int level) {
    const std::string key = std::to_string(level);
    _bonuses.Set(key, _bonuses.Get(key) + 1);
}

// The total goes up whatever the perk. The breakdown is changed in a copy and handed back; for a
// level already recorded, an unknown perk leaves the copy equal to the stored one and `Set` writes
// nothing.
void Analytics::BonusUsed(int level, std::string_view perkType) {
    BonusUsed(level);
    const std::string key = std::to_string(level);
    BonusBreakdown used = _breakdowns.Get(key);
    used.Increment(perkType);
    _breakdowns.Set(key, used);
}

void Analytics::RemoteConfigCallback(std::string_view data) {
    // Marked as fetched before the text is parsed, so an unreadable first configuration also shuts
    // out later ones.
    if (std::exchange(_remoteConfigFetched, true)) return;
    try {
        const Json values = ParseJson(data);
        if (!values.is_object()) throw std::runtime_error("it is not a JSON object");
        for (const auto& [key, value] : values.items()) {
            // Strings are kept without their quotes and anything else as its JSON text, so the
            // number 5 and the string "5" read the same.
            _remoteConfig[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    } catch (const std::exception& error) {
        Log::Error("The studio's remote configuration is ignored: {}", Log::EscapeMessage(error.what()));
    }
}

std::string Analytics::GetRemoteConfig(std::string_view key) const {
    const auto found = _remoteConfig.find(key);
    return found == _remoteConfig.end() ? std::string() : found->second;
}

}  // namespace glimmora::Ferrow
