/*
 * Writes through the static logger and compares the finished lines, colour tags included, with
 * those the engine's log recorded. Prefix, message colour, engine level and thresholds are checked
 * as one text, so a change to the format shows up here.
 */
#include "core/logging/pelmora_sdk_log.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/engine_test.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using PelmoraSDKLogTest = EngineTest;

// Case is ignored and kept, and an underscore counts as part of a word, which leaves "true_1"
// plain.
TEST_F(PelmoraSDKLogTest, ColoursTheLineAndEveryWholeBooleanWord) {
    using namespace std::chrono;
    // Set from a local time, so the expected 14:03:07 holds in whatever time zone the test runs.
    Clock::SetWallClock(Clock::ToUtc(local_days(2026y / 3 / 1) + 14h + 3min + 7s));
    PelmoraSDKLog::Info("TRUE,false untrue falsehood true_1", LogCategory::SDK);
    EXPECT_THAT(log.Lines("[SDK]"),
                ElementsAre("[14:03:07] [SDK] [Info] <color=#FFFFFF><color=#00C853>TRUE</color>,"
                            "<color=#D50000>false</color> untrue falsehood true_1</color>"));
}

TEST_F(PelmoraSDKLogTest, EachLevelHasItsColourAndItsEngineLog) {
    // Runs up to and including None, which must add no line to the lists below.
    for (int level = 0; level <= static_cast<int>(LogLevel::None); ++level) {
        PelmoraSDKLog::Write(static_cast<LogLevel>(level), "x", LogCategory::UI);
    }
    EXPECT_THAT(log.Lines(Log::Level::Info), ElementsAre(EndsWith("[UI] [Debug] <color=#59BFFF>x</color>"),
                                                         EndsWith("[UI] [Info] <color=#FFFFFF>x</color>")));
    EXPECT_THAT(log.Lines(Log::Level::Warning), ElementsAre(EndsWith("[Warning] <color=#FFCC33>x</color>")));
    EXPECT_THAT(log.Lines(Log::Level::Error), ElementsAre(EndsWith("[Error] <color=#FF6666>x</color>"),
                                                          EndsWith("[Critical] <color=#FF3333>x</color>")));
}

// The first SDK rule drops Info although a later one asks for Trace, and the AI rule cannot let
// Trace through.
TEST_F(PelmoraSDKLogTest, TheFirstRuleOfACategoryCanOnlyRaiseItsThreshold) {
    // A colour component is clamped and scaled to a byte: 0.5 becomes 80 and 2 becomes FF, hence
    // #0080FF.
    PelmoraSDKLog::SetSettings(LoggerSettings::FromJson(Json::parse(R"({
        "includeTimestamp": false, "includeFrame": true, "infoColor": [0, 0.5, 2, 1],
        "categoryRules": [{"category": "SDK", "minLevel": "Warning"}, {"category": "SDK", "minLevel": "Trace"},
                          {"category": "AI", "minLevel": "Trace"}]})")));
    engine.RunFrames(3);
    PelmoraSDKLog::Info("x", LogCategory::SDK);
    PelmoraSDKLog::Trace("x", LogCategory::AI);
    PelmoraSDKLog::Info("x", LogCategory::AI);
    EXPECT_THAT(log.Lines(">x<"), ElementsAre("[f:3] [AI] [Info] <color=#0080FF>x</color>"));
}

}  // namespace
}  // namespace glimmora
