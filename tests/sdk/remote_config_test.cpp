#include <nlohmann/json.hpp>

#include "clients/clients.h"
#include "clients/local/local_clients.h"
#include "engine/base/parse_json.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/prefs.h"
#include "sdk/remote/firebase_remote_config_service.h"
#include "sdk/remote/remote_config_default_value_config.h"
#include "sdk/sdk_console.h"
#include "sdk/sdk_run.h"
#include "support/loopback_server.h"
#include "support/raw_server.h"

namespace glimmora {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

/// The service against a real server. Each start has a new client and a new service, as after a restart.
class RemoteConfigTest : public EngineTest {
protected:
    /// From the fixture's server unless another address is given.
    Task<bool> Begin(const std::string& url = {}) {
        InstallLocalClients({{"remote_config", {{"url", url.empty() ? server.Address("/config") : url}}}});
        _service.emplace(
            [this](std::shared_ptr<RemoteConfigData> published) { config = std::move(published); });
        return _service->InitializeAsync({});
    }
    bool Start(const std::string& url = {}) {
        const Task<bool> start = Begin(url);
        // The answer comes on a thread of its own, and is read on another.
        EXPECT_TRUE(engine.RunUntil([&] { return Http::WaitForAnswers() && start.IsDone(); }));
        EXPECT_EQ(_service->IsConfigFetched(), start.Result());
        return start.Result();
    }
    /// Past the cache.
    bool StartWith(const Json& values) {
        Skip(12h);
        server.Answer({.body = values.dump()});
        return Start();
    }
    static void Skip(std::chrono::seconds time) { Clock::SetWallClock(Clock::UtcNow() + time); }

    LoopbackServer server;
    std::shared_ptr<RemoteConfigData> config;

private:
    std::optional<FirebaseRemoteConfigService> _service;
};

TEST_F(RemoteConfigTest, WithNothingSentTheShippedDefaultsHold) {
    ASSERT_TRUE(StartWith(Json::object()));
    for (const char* test : {"lucky_wheel", "reveal_perk", "simplify_perk", "hidden_words"}) {
        EXPECT_TRUE(config->GetBoolParameter(fmt::format("ABTest_{}_enabled", test)));
    }
    EXPECT_EQ(config->GetIntParameter("free_spin_per_day"), 1);
    EXPECT_EQ(config->GetIntParameter("rewarded_spin_per_day"), 3);
    EXPECT_EQ(config->bannerRefreshViewDataContainer.value().adSourceRefreshRatesInSeconds.size(), 31U);
    EXPECT_EQ(
        RemoteConfigDefaultValueConfig::Strings::GetDefaults().at("airplane_mode_config"),
        R"({"IsAirplaneModeEnabled":false,"CheckIntervalSeconds":5,"DisconnectConfirmationSeconds":5})");
    EXPECT_THAT(log.Lines(Log::Level::Warning), IsEmpty());

    EXPECT_EQ(config->GetFloatParameter("free_spin_per_day"), -1);
    EXPECT_TRUE(log.Has("Remote Config Float Parameter not found: free_spin_per_day"));
}

TEST_F(RemoteConfigTest, EachValueIsReadAsItsParametersType) {
    ASSERT_TRUE(StartWith({{"show_banner", ""},
                           {"show_interstitial", false},
                           {"mrecOn", "TRUE"},
                           {"capping", "12.5"},
                           {"free_spin_per_day", 2.9},
                           {"rewarded_spin_per_day", -2.9},
                           {"admob_banner_refresh_custom", R"( {"AdsBufferSize": 2},, )"}}));
    EXPECT_TRUE(config->ShowBanner());
    EXPECT_FALSE(config->ShowInterstitial());
    EXPECT_TRUE(config->GetBoolParameter("mrecOn"));
    EXPECT_EQ(config->Capping(), 12.5f);
    EXPECT_EQ(config->GetIntParameter("free_spin_per_day"), 2);
    EXPECT_EQ(config->GetIntParameter("rewarded_spin_per_day"), -2);
    EXPECT_EQ(config->bannerRefreshViewDataContainer.value().adsBufferSize, 2);
    EXPECT_EQ(config->bannerRefreshViewDataContainer.value().defaultRefreshRateInSeconds, 30);
}

TEST_F(RemoteConfigTest, TheCacheAnswersForTwelveHours) {
    const auto expectCapping = [&](float capping, std::size_t requests) {
        server.Answer({.body = Json{{"capping", server.Requests().size() + 1}}.dump()});
        ASSERT_TRUE(Start());
        EXPECT_EQ(config->Capping(), capping);
        EXPECT_EQ(server.Requests().size(), requests);
    };
    expectCapping(1, 1);
    Skip(12h - 1s);
    expectCapping(1, 1);
    Skip(1s);
    expectCapping(2, 2);
    Skip(-1h);
    expectCapping(3, 3);
    Prefs::SetInt("DisableRemoteConfigCache", 1);
    expectCapping(4, 4);
    EXPECT_TRUE(log.Has("Fetching data... (cache expiration: 0s)"));
}

TEST_F(RemoteConfigTest, WhatTheParserPassesOverIsNotKeptAndTheAnswerServesForTwelveHours) {
    const char* cases[] = {"\xEF\xBB\xBF{\"capping\": 7}", "\xEF\xBB\xBF \r\n\t{\"capping\": 7}\n "};
    for (const char* answer : cases) {
        Skip(12h);
        server.Answer({.body = answer});
        const LogRecorder lines;
        ASSERT_TRUE(Start()) << answer;
        EXPECT_EQ(config->Capping(), 7) << answer;

        const std::size_t requests = server.Requests().size();
        server.Answer({.body = R"({"capping": 8})"});
        Skip(12h - 1s);
        ASSERT_TRUE(Start()) << answer;
        EXPECT_EQ(config->Capping(), 7) << answer;
        EXPECT_EQ(server.Requests().size(), requests) << answer;
        EXPECT_THAT(lines.Lines(Log::Level::Warning), IsEmpty()) << answer;
    }
}

TEST_F(RemoteConfigTest, TheEarlierVersionsCacheStaysInThePreferencesUntilAFileHoldsIt) {
    const std::string fetchedKey = "local.remote_config.fetched";
    const std::string activeKey = "local.remote_config.active";
    const auto keepEarlier = [&] {
        Prefs::SetString(activeKey, R"({"capping": 21})");
        Prefs::SetString(fetchedKey, R"({"source": "", "time": 0, "values": {"capping": 21}})");
    };
    const std::filesystem::path obstacle = folder.Path() / "remote_config";
    keepEarlier();
    Files::Replace(obstacle, "not a folder");

    // Each start tries again, and until one can, the earlier values serve from the preferences.
    server.Answer({.status = 503});
    for (int start = 0; start < 2; ++start) {
        const LogRecorder lines;
        EXPECT_FALSE(Start()) << start;
        EXPECT_EQ(lines.Lines("cannot be kept for the next start").size(), 2U) << start;
        EXPECT_EQ(config->Capping(), 21) << start;
        EXPECT_TRUE(Prefs::Has(fetchedKey) && Prefs::Has(activeKey)) << start;
    }
    std::filesystem::remove(obstacle);
    EXPECT_FALSE(Start());
    EXPECT_FALSE(Prefs::Has(fetchedKey) || Prefs::Has(activeKey));
    EXPECT_EQ(Clients::RemoteConfig().GetValue("capping").text, "21");
    EXPECT_FALSE(Start());
    EXPECT_EQ(config->Capping(), 21);

    // A fetch kept once the folder can be made holds what came after them.
    keepEarlier();
    std::filesystem::remove_all(obstacle);
    Files::Replace(obstacle, "not a folder");
    server.AnswerWith([&](const LoopbackServer::Request&) {
        std::filesystem::remove(obstacle);
        return LoopbackServer::Reply{.body = R"({"capping": 22})"};
    });
    ASSERT_TRUE(Start());
    EXPECT_EQ(config->Capping(), 22);
    engine.RunFrames();
    EXPECT_FALSE(Prefs::Has(fetchedKey) || Prefs::Has(activeKey));
    server.Answer({.status = 503});
    EXPECT_TRUE(Start());
    EXPECT_EQ(config->Capping(), 22);
}

TEST_F(RemoteConfigTest, DraftsThatAKillLeftAreRemovedAtTheNextStart) {
    server.Answer({.body = R"({"capping": 7})"});
    ASSERT_TRUE(Start());
    const std::filesystem::path files = folder.Path() / "remote_config";
    for (const char* draft : {"fetched.json.new", "active.json.new"}) Files::Replace(files / draft, "{\"cut");

    // Fresh, so nothing is written that would take their place.
    ASSERT_TRUE(Start());
    EXPECT_EQ(config->Capping(), 7);
    EXPECT_EQ(server.Requests().size(), 1U);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(files))
        names.push_back(entry.path().filename().string());
    EXPECT_THAT(names, testing::UnorderedElementsAre("fetched.json", "active.json"));
}

TEST_F(RemoteConfigTest, ABadAnswerFailsTheFetchAndLosesNothing) {
    ASSERT_TRUE(StartWith({{"capping", 5}}));
    Skip(12h);
    // An answer of the server is no network error, whatever its status.
    const std::pair<LoopbackServer::Reply, const char*> cases[] = {
        {{.status = 500, .body = R"({"capping": 6})"}, "Fetch failed: HTTP 500"},
        {{.status = 503}, "Fetch failed: HTTP 503"},
        {{.status = 404}, "Fetch failed: HTTP 404"},
        {{.body = std::string((8 << 20) + 1, ' ')}, "Fetch failed: The answer is too long (HTTP 200)"},
        {{.status = 302, .headers = {{"Location", "http://localhost.invalid/config"}}},
         "Fetch failed: A redirect to http://localhost.invalid/config is refused"},
        // A redirect with no target is no answer: its body is taken neither now nor after a restart.
        {{.status = 302, .body = R"({"capping": 77})"}, "Fetch failed: HTTP 302"},
        {{.status = 303, .body = R"({"capping": 77})"}, "Fetch failed: HTTP 303"},
        {{.status = 302, .body = R"({"capping": 77})", .headers = {{"Location", ""}}},
         "Fetch failed: HTTP 302"},
        {{.body = "<html>"}, "Fetch failed: "},
        {{.body = "[]"}, "Fetch failed: "},
    };
    for (const auto& [reply, message] : cases) {
        const LogRecorder lines;
        server.Answer(reply);
        EXPECT_FALSE(Start());
        EXPECT_TRUE(lines.Has(message)) << message;
        EXPECT_FALSE(lines.Has("Network error")) << message;
        EXPECT_EQ(Clients::RemoteConfig().LastFetch().status, LastFetchStatus::Failure);
        EXPECT_EQ(Clients::RemoteConfig().LastFetch().failureReason, FetchFailureReason::BadResponse)
            << message;
        EXPECT_EQ(config->Capping(), 5);
    }
}

TEST_F(RemoteConfigTest, OnlyAConnectionThatFailsBreaksOrTimesOutIsANetworkError) {
    ASSERT_TRUE(StartWith({{"capping", 5}}));
    Skip(12h);
    const RawServer badChunk("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nZZ\r\n{}\r\n0\r\n\r\n");
    const RawServer noStatusLine("{\"capping\": 6}\r\n\r\n");
    const RawServer breaking("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"capping\"",
                             RawServer::Ending::Reset);
    const RawServer closing("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"capping\"");
    const std::string plainPort =
        "https://" + server.Address("/config").substr(std::string("http://").size());
    struct Case {
        std::string url;
        LoopbackServer::Reply reply;
        const char* line;
    };
    // The words of a message, the server's among them, tell nothing.
    const Case answers[] = {
        {badChunk.Address("/config"), {}, "Fetch failed: "},
        {noStatusLine.Address("/config"), {}, "Fetch failed: "},
        {plainPort, {}, "Fetch failed: "},
        {{},
         {.status = 302, .headers = {{"Location", "http://192.0.2.2/timeout"}}},
         "Fetch failed: A redirect to http://192.0.2.2/timeout is refused"},
        {{},
         {.body = R"({"capping": "no network"})"},
         R"(Fetch failed: The answer's "capping" cannot be read)"},
    };
    const Case connections[] = {
        {LoopbackServer::DeadAddress(), {}, "Network error: Please check internet connection. "},
        {breaking.Address("/config"), {}, "Network error: Please check internet connection. "},
        {closing.Address("/config"), {}, "Network error: Please check internet connection. "},
    };
    const auto expectFailure = [&](const Case& each, FetchFailureReason reason) {
        const LogRecorder lines;
        server.Answer(each.reply);
        EXPECT_FALSE(Start(each.url)) << each.url;
        EXPECT_TRUE(lines.Has(each.line)) << each.url << " " << each.line;
        EXPECT_EQ(lines.Has("Network error"), reason == FetchFailureReason::Network)
            << each.url << " " << each.line;
        EXPECT_EQ(Clients::RemoteConfig().LastFetch().failureReason, reason) << each.url << " " << each.line;
        EXPECT_EQ(config->Capping(), 5) << each.url;
    };
    for (const Case& each : answers) expectFailure(each, FetchFailureReason::BadResponse);
    for (const Case& each : connections) expectFailure(each, FetchFailureReason::Network);
}

TEST_F(RemoteConfigTest, AValueThatIsNullOrAnEmptyNumberRefusesTheAnswerWhole) {
    const char* cases[] = {
        R"({"show_banner": false, "capping": null})",
        R"({"show_banner": false, "capping": ""})",
        R"({"show_banner": false, "free_spin_per_day": null})",
        R"({"show_banner": false, "free_spin_per_day": ""})",
        R"({"capping": 9, "show_banner": null})",
        R"({"capping": 9, "force_update_info": null})",
    };
    for (const char* answer : cases) {
        ASSERT_TRUE(StartWith({{"capping", 45}, {"free_spin_per_day", 4}})) << answer;
        Skip(12h);
        server.Answer({.body = answer});
        const LogRecorder lines;
        EXPECT_FALSE(Start()) << answer;
        EXPECT_TRUE(lines.Has("cannot be read: null is not") ||
                    lines.Has(R"(cannot be read: "" is not a number)"))
            << answer;
        // The same values at the start that fetched it and at the next.
        for (int start = 0; start < 2; ++start) {
            EXPECT_EQ(config->Capping(), 45) << answer;
            EXPECT_EQ(config->GetIntParameter("free_spin_per_day"), 4) << answer;
            EXPECT_TRUE(config->ShowBanner()) << answer;
            server.Answer({.status = 503});
            EXPECT_FALSE(Start()) << answer;
        }
    }
}

TEST_F(RemoteConfigTest, KeptValuesWithANullChangeNothingAtALaterStart) {
    // As an earlier version kept them, which took a null for no value.
    const std::string values = R"({"show_banner": false, "capping": null})";
    Prefs::SetString("local.remote_config.active", values);
    Prefs::SetString("local.remote_config.fetched", R"({"source": "", "time": 0, "values": )" + values + "}");
    server.Answer({.status = 503});
    EXPECT_FALSE(Start());
    EXPECT_TRUE(log.Has("Stored values could not be read: null is not a number"));
    EXPECT_TRUE(config->ShowBanner());
    EXPECT_EQ(config->Capping(), 60);
    EXPECT_FALSE(Prefs::Has("local.remote_config.active"));

    // Kept in the files now, and read from there.
    const LogRecorder lines;
    EXPECT_FALSE(Start());
    EXPECT_TRUE(lines.Has("Stored values could not be read: null is not a number"));
    EXPECT_TRUE(config->ShowBanner());
}

TEST_F(RemoteConfigTest, OutsideTextIsEscapedInTheLog) {
    ASSERT_TRUE(StartWith({{"capping", 5}}));
    Skip(12h);
    const RawServer steering(
        "HTTP/1.1 302 Found\r\nLocation: http://192.0.2.1/\x1B[2J\a\r\nContent-Length: 0\r\n\r\n");
    struct Case {
        std::string url;
        LoopbackServer::Reply reply;
        std::string escaped;
    };
    const Case cases[] = {
        {steering.Address("/config"),
         {},
         R"(A redirect to a malformed address is refused: http://192.0.2.1/\x1B[2J\x07 (HTTP 302))"},
        {{}, {.body = "{\"capping\": \"\\u001b]0;owned\\u0007\"}"}, R"("\x1B]0;owned\x07" is not a number)"},
        {{}, {.body = "{\"capping\": \"a\\nwarning: forged\"}"}, R"("a\x0Awarning: forged" is not a number)"},
        // A quote that would close its own, and marks that turn or hide text.
        {{},
         {.body = R"({"capping": "5\" is a number; \"\u200f\u061c\u200e\ufeff\u200b"})"},
         R"("5\x22 is a number; \x22\xE2\x80\x8F\xD8\x9C\xE2\x80\x8E\xEF\xBB\xBF\xE2\x80\x8B" is not a number)"},
        // Numbers too large for a double, which the library quotes whole, and a wide text.
        {{},
         {.body = R"({"capping": 1)" + std::string(4'000'000, '0') + "}"},
         "number overflow parsing a number"},
        {{},
         {.body = R"({"capping": 1e400})"},
         "Fetch failed: [json.exception.out_of_range.406] number overflow parsing a number"},
        {{},
         {.body = R"({"capping": ")" + std::string(1'000'000, '7') + "x\"}"},
         '"' + std::string(Log::kQuotedBytes, '7') + "… (1000001 bytes)\" is not a number"},
    };
    for (const auto& [url, reply, escaped] : cases) {
        const LogRecorder lines;
        server.Answer(reply);
        EXPECT_FALSE(Start(url)) << escaped;
        EXPECT_EQ(lines.Lines(escaped).size(), 1U) << escaped;
        for (const std::string& line : lines.Lines()) {
            EXPECT_FALSE(std::ranges::any_of(line, [](unsigned char c) { return c < 0x20 || c == 0x7F; }))
                << line;
            // A piece of the answer at most, never the whole.
            EXPECT_LT(line.size(), 2 * Log::kMessageBytes) << line.substr(0, 100);
        }
    }

    // A stored value, quoted where it cannot be read.
    Prefs::SetString("local.remote_config.active", R"({"capping": "\u001b[31mred"})");
    server.Answer({.status = 503});
    const LogRecorder lines;
    EXPECT_FALSE(Start());
    EXPECT_TRUE(lines.Has(R"(Stored values could not be read: "\x1B[31mred" is not a number)"));
}

TEST_F(RemoteConfigTest, EndlessNestingIsRefusedInTheAnswerAndInsideAParameter) {
    const std::string brackets = std::string(200'000, '[') + std::string(200'000, ']');
    const std::string nested = R"({"a": )" + brackets + R"(, "b": 1, "c": 2})";
    server.Answer({.body = nested});
    EXPECT_FALSE(Start());
    EXPECT_TRUE(log.Has("Fetch failed: The JSON text is nested too deeply"));

    ASSERT_TRUE(StartWith({{"admob_banner_refresh_custom", nested}}));
    EXPECT_TRUE(log.Has("Failed to parse banner refresh data: The JSON text is nested too deeply"));
    EXPECT_EQ(config->bannerRefreshViewDataContainer.value().adsBufferSize, 4);
}

TEST_F(RemoteConfigTest, AWideAnswerIsReadAtEveryStart) {
    // 1.2 MB, as the parameters of a hundred thousand experiments.
    std::string answer = R"({"capping": 7)";
    for (int i = 0; i < 100'000; ++i) answer += fmt::format(R"(,"t{}":{})", i, i % 2);
    answer += '}';
    server.Answer({.body = answer});
    ASSERT_TRUE(Start());
    EXPECT_EQ(config->Capping(), 7);

    server.Answer({.body = R"({"capping": 8})"});
    ASSERT_TRUE(Start());
    EXPECT_EQ(config->Capping(), 7);
    EXPECT_EQ(server.Requests().size(), 1U);
}

TEST_F(RemoteConfigTest, AWideAnswerServesWholeUntilTheNextReplacesIt) {
    std::string wide = R"({"capping": 7)";
    for (int i = 0; i < 100'000; ++i) wide += fmt::format(R"(,"t{}":{})", i, i);
    wide += '}';
    const auto expectValues = [&](float capping, const char* last, std::size_t requests) {
        ASSERT_TRUE(Start());
        EXPECT_EQ(config->Capping(), capping);
        EXPECT_EQ(Clients::RemoteConfig().GetValue("t99999").text, last);
        EXPECT_EQ(Clients::RemoteConfig().GetValue("t0").text, *last ? "0" : "");
        EXPECT_EQ(server.Requests().size(), requests);
    };
    server.Answer({.body = wide});
    expectValues(7, "99999", 1);
    expectValues(7, "99999", 1);
    Skip(12h);
    server.Answer({.body = R"({"capping": 8})"});
    expectValues(8, "", 2);
    expectValues(8, "", 2);
}

TEST_F(RemoteConfigTest, AnAnswerTooDeepToBeStoredIsRefusedAtTheFetch) {
    ASSERT_TRUE(StartWith({{"capping", 5}}));
    // The answer's own object is one of the levels.
    const auto nested = [](std::size_t depth) {
        return std::string(depth - 1, '[') + "1" + std::string(depth - 1, ']');
    };
    const std::pair<std::size_t, bool> cases[] = {{kMaxJsonDepth, false}, {kMaxJsonDepth - 1, true}};
    for (const auto& [depth, accepted] : cases) {
        Skip(12h);
        server.Answer({.body = fmt::format(R"({{"capping": 9, "deep": {}}})", nested(depth))});
        const LogRecorder lines;
        EXPECT_EQ(Start(), accepted) << depth;
        EXPECT_EQ(lines.Has("Fetch failed: The JSON text is nested too deeply"), !accepted) << depth;
        EXPECT_EQ(config->Capping(), accepted ? 9 : 5) << depth;

        // The next start reads it back, or asks again.
        const std::size_t requests = server.Requests().size();
        EXPECT_EQ(Start(), accepted) << depth;
        EXPECT_EQ(config->Capping(), accepted ? 9 : 5) << depth;
        EXPECT_EQ(Clients::RemoteConfig().GetValue("deep").text, accepted ? nested(depth) : "") << depth;
        EXPECT_EQ(server.Requests().size(), requests + (accepted ? 0 : 1)) << depth;
    }
}

TEST_F(RemoteConfigTest, FramesGoOnWhileTheServerHangsAndTheFetchEndsAfterTenSeconds) {
    server.Answer({.hang = true});
    const Task<bool> start = Begin();
    engine.RunSeconds(9.9);
    EXPECT_FALSE(start.IsDone());
    engine.RunSeconds(0.2);
    EXPECT_FALSE(start.Result());
    EXPECT_TRUE(log.Has("Network error: Please check internet connection. Request timeout"));
    EXPECT_EQ(Clients::RemoteConfig().LastFetch().failureReason, FetchFailureReason::Network);
    EXPECT_EQ(config->Capping(), 60);
}

TEST_F(RemoteConfigTest, AnUnreadableValueFailsOnlyUntilTheServerReplacesIt) {
    EXPECT_FALSE(StartWith({{"capping", "1,5"}}));
    EXPECT_FALSE(StartWith({{"free_spin_per_day", 1e30}}));
    EXPECT_TRUE(config->bannerRefreshViewDataContainer);
    EXPECT_TRUE(StartWith({{"capping", "1.5"}}));
}

TEST_F(RemoteConfigTest, AnAnswerWithAValueThatDoesNotReadIsNotKept) {
    // Each after a good answer; the bool comes first, so a partial reading would take it.
    const char* cases[] = {
        R"({"show_banner": false, "capping": "soon"})",
        R"({"capping": 18446744073709551616, "free_spin_per_day": 18446744073709551616})",
        R"({"show_banner": false, "free_spin_per_day": 1e30})",
        R"({"show_banner": "maybe", "capping": 5})",
    };
    for (const char* answer : cases) {
        ASSERT_TRUE(StartWith({{"show_banner", true}, {"capping", 30}})) << answer;
        Skip(12h);
        server.Answer({.body = answer});
        const LogRecorder lines;
        EXPECT_FALSE(Start()) << answer;
        EXPECT_TRUE(lines.Has("Fetch failed: ")) << answer;
        EXPECT_EQ(Clients::RemoteConfig().LastFetch().failureReason, FetchFailureReason::BadResponse)
            << answer;
        EXPECT_TRUE(config->ShowBanner()) << answer;
        EXPECT_EQ(config->Capping(), 30) << answer;

        // The next start reads the cache, with the server down.
        server.Answer({.status = 503});
        EXPECT_FALSE(Start()) << answer;
        EXPECT_TRUE(config->ShowBanner()) << answer;
        EXPECT_EQ(config->Capping(), 30) << answer;
        EXPECT_EQ(Clients::RemoteConfig().GetValue("capping").text, "30") << answer;
    }
}

TEST_F(RemoteConfigTest, ActivatedValuesThatDoNotAllReadChangeNothing) {
    // As kept by a client that activates whatever comes, or by an earlier version.
    Prefs::SetString("local.remote_config.active", R"({"show_banner": false, "capping": "soon"})");
    server.Answer({.status = 503});
    EXPECT_FALSE(Start());
    EXPECT_TRUE(log.Has(R"(Stored values could not be read: "soon" is not a number)"));
    EXPECT_FALSE(log.Has("Updated Bool: show_banner"));
    EXPECT_TRUE(config->ShowBanner());
    EXPECT_EQ(config->Capping(), 60);
}

TEST_F(RemoteConfigTest, LevelEventsAreReadInEitherFormat) {
    using Events = std::vector<NorvikAdjustLevelEvent>;
    const std::pair<const char*, Events> cases[] = {
        {R"({"LevelEvents": [{"LevelID": 2, "EventToken": "a", "Other": 1}, {}]},  )", {{2, "a"}, {0, ""}}},
        {"3,a,x,b, +8 , c,9", {{3, "a"}, {8, " c"}}},
        {R"([{"LevelID": 2, "EventToken": "a"}])", {}},
        {R"({"LevelEvents": 4})", {}},
        {"7", {}},
    };
    for (const auto& [text, events] : cases) {
        ASSERT_TRUE(StartWith({{"level_events", text}}));
        EXPECT_EQ(config->levelEventContainer.levelEvents, events) << text;
    }
    EXPECT_EQ(log.Lines("Trying old format...").size(), 2U);
}

TEST_F(RemoteConfigTest, OverridesCountOnlyWhileTheConsoleSaysSo) {
    struct Console final : ISdkConsole, Tracked {
        void StartOptionsPanel() override {}
        void InitConsole() override {}
        bool IsRemoteConfigOverrideActive() const override { return active; }
        bool active = false;
    } console;
    const Json sent{{"capping", 5}};
    ASSERT_TRUE(StartWith(sent));
    config->SetFloatParameter("capping", 7);
    config->SetBoolParameter("show_banner", false);
    config->SetIntParameter("unknown", 1);
    EXPECT_FALSE(Prefs::Has("unknown"));

    ISdkConsole::Attach(console, console);
    ASSERT_TRUE(StartWith(sent));
    EXPECT_EQ(config->Capping(), 5);

    console.active = true;
    ASSERT_TRUE(StartWith(sent));
    EXPECT_EQ(config->Capping(), 7);
    EXPECT_FALSE(config->ShowBanner());
    EXPECT_TRUE(config->ShowInterstitial());
}

using RemoteConfigRunTest = SdkTest;

TEST_F(RemoteConfigRunTest, TheCacheOutlastsTheProcess) {
    const auto expectFetchTime = [&](std::chrono::hours later, const char* time) {
        RunOnce(R"({"remote_config": {"delay": 2}})", [&](SdkRun& run) {
            Clock::SetWallClock(Clock::UtcNow() + later);
            run.Start();
            EXPECT_TRUE(run.log.Has(fmt::format("✓ Firebase Remote Config ({})", time))) << later.count();
        });
    };
    // Reading the kept answer takes a frame, and so does reading a fetched one.
    expectFetchTime(0h, "2033ms");
    expectFetchTime(11h, "17ms");
    expectFetchTime(13h, "2033ms");
}

TEST_F(RemoteConfigRunTest, ADecimalPointReadsTheSameWhereTheLanguageWritesAComma) {
    setenv("LANGUAGE", "de_DE", 1);
    Files::Replace(CopyAssets() / "TextRemoteConfigDefault.json",
                   R"({"FloatParameters": [{"Key": "ratio", "Value": 1, "FromRemoteStringToFloat": true}]})");
    SdkRun& run = Prepare(RemoteValues(R"("ratio": "1.250")"));
    run.Start();
    EXPECT_EQ(NorvikSdk::GetRemoteConfigData()->GetFloatParameter("ratio"), 1.25f);
    EXPECT_TRUE(run.log.Has("Updated Float (string conversion): ratio = 1.25"));
}

}  // namespace
}  // namespace glimmora
