/*
 * Drives the local clients through the Clients interfaces and checks what they leave behind: JSON
 * records in the outbox files, values in Prefs and lines in the log. Part of the work is done by
 * background jobs or on another thread, so many tests make their calls, let the engine run frames
 * and only then read the results. Calls made while the stored user properties are still being read
 * are held, and later take effect in the order in which they were made.
 */
#include "clients/local/local_clients.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "clients/clients.h"
#include "clients/local/client_thread.h"
#include "clients/local/local_legacy_preferences.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/outbox.h"

namespace glimmora {
namespace {

using testing::HasSubstr;

class LocalClientsTest : public EngineTest {
protected:
    // May be called several times in one test. Each call sets up new clients over the same folder
    // and Prefs, which is how the tests act out a restart.
    static void Install(std::string_view services = "{}") { InstallLocalClients(Json::parse(services)); }
};

TEST_F(LocalClientsTest, ASettingOfTheWrongKindIsNamed) {
    // Each settings text goes with a part of the message it must cause. A value of the wrong type
    // is named by its full path, an unknown failure is answered with the accepted ones, and the
    // address is refused both with a plain http scheme and with none.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"max": {"delay": "soon"}})", R"("max.delay" must be a number)"},
        {R"({"remote_config": {"values": []}})", R"("remote_config.values" must be an object)"},
        {R"({"admob": {"failure": "boom"}})", "none error exception silence"},
        {R"({"remote_config": {"url": "http://config.example/values"}})", "remote_config.url must be"},
        {R"({"remote_config": {"url": "config.example"}})", "remote_config.url must be"},
    };
    for (const auto& [services, message] : cases) {
        EXPECT_THAT([text = services] { Install(text); },
                    testing::ThrowsMessage<std::exception>(HasSubstr(message)));
    }
}

TEST_F(LocalClientsTest, AnEventCarriesItsParametersAndThePropertiesOfEarlierRuns) {
    Install();
    Clients::Analytics().SetUserProperty("Level", "3");
    Install();
    Clients::Analytics().SetUserId("someone");
    // The byte \xFF is not valid UTF-8. It must come out as the replacement character, since one
    // bad parameter would otherwise keep the whole event from being written as JSON.
    Clients::Analytics().LogEvent("won", {{"text", "a\n\xFF"}, {"count", 2}, {"time", 1.5}});
    // Stored properties are read in a background job, and the event is written in the frame after it.
    engine.RunFrames();

    Json event = ReadOutbox("analytics").at(0);
    // The record's own time differs from run to run, so it is dropped before the comparison. The
    // parameter of the same name is nested and stays.
    event.erase("time");
    // Comparing the text rather than the parsed values also fixes the order of the keys.
    EXPECT_EQ(event.dump(), R"({"name":"won","parameters":{"text":"a\n�","count":2,"time":1.5},)"
                            R"("user_id":"someone","user_properties":{"Level":"3"}})");
}

TEST_F(LocalClientsTest, UserPropertiesOutlastTheRunButNotAClearedStore) {
    Install();
    Clients::Analytics().SetUserProperty("Level", "3");
    Clients::Analytics().SetUserProperty("Coins", "10");
    Clients::Analytics().SetUserProperty("Level", "4");
    Install();
    Clients::Analytics().LogEvent("first", {});
    // Set between two events that are both still held, so "first" must go out without Mode and
    // "second" with it.
    Clients::Analytics().SetUserProperty("Mode", "daily");
    Clients::Analytics().LogEvent("second", {});
    engine.RunFrames();
    // Clearing the store must also empty what the client holds in memory. Otherwise the next set
    // would write Level and Mode back along with Coins.
    Prefs::DeleteAll();
    Clients::Analytics().SetUserProperty("Coins", "11");
    Clients::Analytics().LogEvent("third", {});

    const Json events = ReadOutbox("analytics");
    ASSERT_EQ(events.size(), 3U);
    // Level keeps its place before Coins although it was changed last: a new value replaces the
    // old one where it stands.
    EXPECT_EQ(events[0]["user_properties"].dump(), R"({"Level":"4","Coins":"10"})");
    EXPECT_EQ(events[1]["user_properties"].dump(), R"({"Level":"4","Coins":"10","Mode":"daily"})");
    EXPECT_EQ(events[2]["user_properties"].dump(), R"({"Coins":"11"})");
    EXPECT_EQ(Prefs::GetString("local.user_properties"), R"({"Coins":"11"})");
}

TEST_F(LocalClientsTest, AStoreClearedWhileThePropertiesAreReadGetsNoneOfThemBack) {
    // These helpers return calls instead of making them, so that a case can list its calls as
    // data. The captured pointers are to string literals, which outlast the delayed calls.
    const auto event = [](const char* name) { return [name] { Clients::Analytics().LogEvent(name, {}); }; };
    const auto set = [](const char* name, const char* value) {
        return [name, value] { Clients::Analytics().SetUserProperty(name, value); };
    };
    const auto clear = [] { Prefs::DeleteAll(); };
    struct Case {
        const char* name;
        /// While the stored {"Level":"3"} are read.
        std::vector<std::function<void()>> calls;
        /// Of each event, and of one after the read.
        std::vector<const char*> carried;
        // What Prefs holds at the end. No value means that the key is absent, which is not the
        // same as a stored empty object.
        std::optional<std::string> stored;
    };
    // In the first case "a" comes before the clear and still carries the stored Level. The clear
    // drops Level and Coins, so "b" carries nothing, and "c" and the final "after" carry only the
    // Mode that was set later. The last entry of each carried list belongs to "after".
    const Case cases[] = {
        {"between calls",
         {event("a"), set("Coins", "10"), clear, event("b"), set("Mode", "daily"), event("c")},
         {R"({"Level":"3"})", "{}", R"({"Mode":"daily"})", R"({"Mode":"daily"})"},
         R"({"Mode":"daily"})"},
        {"after every call",
         {event("a"), set("Coins", "10"), clear},
         {R"({"Level":"3"})", "{}"},
         std::nullopt},
        {"twice",
         {event("a"), clear, set("Mode", "daily"), clear, event("b")},
         {R"({"Level":"3"})", "{}", "{}"},
         std::nullopt},
    };
    for (const auto& [name, calls, carried, stored] : cases) {
        Prefs::DeleteAll();
        std::filesystem::remove_all(folder.Path() / "outbox");
        // This first run only leaves {"Level":"3"} in the store. The second Install starts the
        // read that the calls of the case then overlap with.
        Install();
        Clients::Analytics().SetUserProperty("Level", "3");
        Install();
        // No frame runs between these calls, so none of them can yet see what the read brings.
        for (const auto& call : calls) call();
        engine.RunFrames();
        Clients::Analytics().LogEvent("after", {});

        std::vector<std::string> properties;
        for (const Json& record : ReadOutbox("analytics"))
            properties.push_back(record["user_properties"].dump());
        EXPECT_THAT(properties, testing::ElementsAreArray(carried)) << name;
        EXPECT_EQ(Prefs::Get("local.user_properties"),
                  stored ? std::optional<Prefs::Value>(*stored) : std::nullopt)
            << name;
    }
}

TEST_F(LocalClientsTest, UnreadableUserPropertiesAreReportedOnce) {
    Prefs::SetString("local.user_properties", "{broken");
    Install();
    Clients::Analytics().LogEvent("first", {});
    Clients::Analytics().LogEvent("second", {});
    Clients::Analytics().SetUserProperty("Level", "3");
    engine.RunFrames();

    // Two events and a set all meet the same broken text, but it is reported a single time.
    EXPECT_EQ(log.Lines(R"(The stored "local.user_properties" is ignored)").size(), 1U);
    // The second event was made before Level was set, so it carries an empty object: the broken
    // text counts as no properties at all.
    EXPECT_EQ(ReadOutbox("analytics")[1]["user_properties"], Json::object());
}

TEST_F(LocalClientsTest, FetchedRemoteValuesCountOnceActivatedAlsoAfterARestart) {
    using namespace std::chrono_literals;
    struct Case {
        int sent;
        bool activated;
        const char* atStart;
        const char* atEnd;
    };
    // Each a run: the same values count as fresh at the next, however they were activated.
    const Case cases[] = {{5, true, "", "5"}, {6, false, "5", "5"}, {6, true, "5", "6"}, {6, true, "6", "6"}};
    // The second run fetches 6 without activating it, so the old 5 stays in force there and is
    // still what the third run starts with. Only the activation in the third run brings 6, and the
    // fourth shows that it lasts.
    for (const auto& [sent, activated, atStart, atEnd] : cases) {
        // Doubled braces are fmt's escape for single ones; only the innermost {} takes the number.
        Install(fmt::format(R"({{"remote_config": {{"values": {{"capping": {}}}}}}})", sent));
        IRemoteConfigClient& client = Clients::RemoteConfig();
        // The kept values are read and the answer taken by background jobs, each in a frame.
        const Task<> fetch = client.Fetch(12h);
        engine.RunFrames(2);
        ASSERT_TRUE(fetch.IsDone());
        EXPECT_EQ(client.GetValue("capping").text, atStart) << sent << activated;
        if (activated) client.Activate().Forget();
        EXPECT_EQ(client.GetValue("capping").text, atEnd) << sent << activated;
    }
}

TEST_F(LocalClientsTest, AFullOutboxKeepsItsNewestRecords) {
    Install(R"({"outbox": {"max_bytes": 1000}})");
    for (int i = 0; i < 100; ++i) Clients::Analytics().LogEvent(std::to_string(i), {});

    EXPECT_EQ(ReadOutbox("analytics").back()["name"], "99");
    // The cap holds for each file, and an outbox may have an older file beside the current one,
    // hence up to 2 * 1000 bytes. More than 900 shows that a good part of the records is kept and
    // the outbox is not simply emptied when full.
    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path() / "outbox"))
        total += file.file_size();
    EXPECT_THAT(total, testing::AllOf(testing::Gt(900U), testing::Le(2000U)));
}

TEST_F(LocalClientsTest, ARecordPastTheCapIsRefusedAndTheOutboxStaysAsItIs) {
    Install(R"({"outbox": {"max_bytes": 1000}})");
    // Both clients are switched on first, so that their writers below leave records to compare.
    Clients::Attribution().Start({});
    Clients::Crash().SetCollectionEnabled(true);
    using Write = std::function<void(const std::string&)>;
    // Each writer, by both ways of appending. The wide user property comes last, since it stays.
    const std::pair<const char*, Write> writers[] = {
        {"analytics",
         [](const std::string& text) {
             Clients::Analytics().LogEvent("won", {{"text", text}});
         }},
        {"attribution", [](const std::string& text) { Clients::Attribution().TrackEvent({.token = text}); }},
        {"crash", [](const std::string& text) { Clients::Crash().LogMessage(text); }},
        {"notifications",
         [](const std::string& text) {
             Clients::Notifications().RegisterChannel({.id = "a", .name = text});
         }},
        {"analytics",
         [](const std::string& text) {
             Clients::Analytics().SetUserProperty("Level", text);
             Clients::Analytics().LogEvent("won", {});
         }},
    };
    for (const auto& [name, write] : writers) {
        const std::filesystem::path outbox = folder.Path() / "outbox";
        // A record that fits comes first, so that the file exists and the comparison below is
        // between two real contents.
        write("small");
        const std::optional<std::string> before = Files::Read(outbox / fmt::format("{}.jsonl", name));
        ASSERT_TRUE(before) << name;

        // The text alone takes up the 1000 bytes, and the JSON around it goes past them. Such a
        // record would not fit an empty file either, so the current file must not be moved aside
        // for it: its content stays the same and no older file appears.
        write(std::string(1000, 'x'));
        EXPECT_TRUE(log.Has(fmt::format("The {} outbox refuses a record of ", name))) << name;
        EXPECT_EQ(Files::Read(outbox / fmt::format("{}.jsonl", name)), before) << name;
        EXPECT_FALSE(std::filesystem::exists(outbox / fmt::format("{}.old.jsonl", name))) << name;
    }
}

TEST_F(LocalClientsTest, ARefusalAtTheCapIsReportedOncePerOutbox) {
    Install(R"({"outbox": {"max_bytes": 1000}})");
    Clients::Attribution().Start({});
    Clients::Crash().SetCollectionEnabled(true);
    const std::string wide(1000, 'x');
    // As every event carries a wide user property.
    Clients::Analytics().SetUserProperty("Level", wide);
    const std::pair<const char*, std::function<void()>> writers[] = {
        {"analytics", [] { Clients::Analytics().LogEvent("won", {}); }},
        {"attribution", [&] { Clients::Attribution().TrackEvent({.token = wide}); }},
        {"crash", [&] { Clients::Crash().LogMessage(wide); }},
    };
    // Three rounds of three writers make nine refusals but only three lines. The outboxes take
    // turns, so a refusal by one must not make another report again.
    for (int round = 0; round < 3; ++round) {
        for (const auto& [name, write] : writers) write();
    }
    for (const auto& [name, write] : writers) {
        EXPECT_EQ(log.Lines(fmt::format("The {} outbox refuses a record of ", name)).size(), 1U) << name;
    }
}

TEST_F(LocalClientsTest, AnOutboxThatCannotBeWrittenIsReportedOnce) {
    Install();
    // A plain file now has the name of the outbox folder, so no file can be created inside it.
    Files::Replace(folder.Path() / "outbox", "in the way");
    Clients::Analytics().LogEvent("first", {});
    Clients::Analytics().LogEvent("second", {});
    EXPECT_EQ(log.Lines("The analytics outbox cannot be written").size(), 1U);
}

TEST_F(LocalClientsTest, ARecordAfterACutLineStartsALineOfItsOwn) {
    const std::filesystem::path file = folder.Path() / "outbox" / "analytics.jsonl";
    // Measured at each call, since the cases need the size as it is right before the cut.
    const auto size = [&] { return std::filesystem::file_size(file); };
    struct Case {
        const char* name;
        /// Cuts the last record, after "first".
        std::function<void()> cut;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {"a power cut before the next start",
         [&] {
             Clients::Analytics().LogEvent("second", {});
             // Takes ten bytes off the end, so "second" loses its line break and the close of its
             // JSON. Appending straight after it would spoil "third" as well.
             std::filesystem::resize_file(file, size() - 10);
             Install();
         },
         {"first", "third", "fourth"}},
        {"a full disk during the run",
         [&] {
             // Leaves room for ten more bytes, so only the beginning of "second" reaches the file.
             // The limit ends with this scope, before "third" is written, and with no Install in
             // between the running client has to notice the cut by itself.
             const FullDisk full(size() + 10);
             Clients::Analytics().LogEvent("second", {});
         },
         {"first", "third", "fourth"}},
        {"a power cut in the only record",
         [&] {
             // Only the first ten bytes of the file remain, so "first" is lost too and there is no
             // whole line to go back to.
             std::filesystem::resize_file(file, 10);
             Install();
         },
         {"third", "fourth"}},
    };
    for (const auto& [name, cut, kept] : cases) {
        // A recorder for each case, because the fixture's log would also count the lines of the
        // cases before.
        const LogRecorder lines;
        std::filesystem::remove(file);
        Install();
        Clients::Analytics().LogEvent("first", {});
        cut();
        Clients::Analytics().LogEvent("third", {});
        Clients::Analytics().LogEvent("fourth", {});

        std::vector<std::string> names;
        for (const Json& record : ReadOutbox("analytics")) names.push_back(record.at("name"));
        EXPECT_EQ(names, kept) << name;
        EXPECT_EQ(lines.Lines("The analytics outbox ended in a cut record, whose ").size(), 1U) << name;
    }
}

TEST_F(LocalClientsTest, OldPreferencesBeyondTheirBoundAreNotRead) {
    Install();
    const std::string line = "Int session:4\n";
    // The file is padded with empty lines to exactly the bound and then to one byte more. Both
    // hold the same single value, so only the size can make the difference.
    for (const std::size_t size :
         {LocalLegacyPreferences::kMaxBytes, LocalLegacyPreferences::kMaxBytes + 1}) {
        Files::Replace(folder.Path() / "legacy_preferences.txt",
                       line + std::string(size - line.size(), '\n'));
        int values = 0;
        // Covers the call and the frames after it, so an exception is caught below whichever of
        // the two throws it.
        const auto read = [&] {
            // The first callback takes any arguments and counts the values; the second has nothing
            // to do here.
            Clients::LegacyPreferences().GetSharedPreferences({[&](auto...) { ++values; }, [] {}});
            engine.RunFrames();
        };
        if (size > LocalLegacyPreferences::kMaxBytes) {
            EXPECT_THAT(read, testing::ThrowsMessage<std::system_error>(HasSubstr("legacy_preferences.txt")));
            EXPECT_EQ(values, 0);
        } else {
            read();
            EXPECT_EQ(values, 1);
        }
    }
}

TEST_F(LocalClientsTest, OldPreferencesThatAreNoFileAreNotWaitedOn) {
    // Opening a pipe for reading normally waits until someone opens it for writing, and here
    // nobody does. The client therefore has to find out what kind of file it is without such a
    // wait.
    ASSERT_EQ(mkfifo((folder.Path() / "legacy_preferences.txt").c_str(), 0600), 0);
    // A read that waits is ended, and so fails the case, rather than holding up the suite.
    constexpr unsigned kWatchdogSeconds = 60;
    // The alarm's signal ends the process it was set in, so it is set in a separate one and not in
    // the test runner.
    InOwnProcess([&] {
        alarm(kWatchdogSeconds);
        Install();
        EXPECT_THAT(
            [] {
                Clients::LegacyPreferences().GetSharedPreferences({[](auto...) {}, [] {}});
            },
            testing::ThrowsMessage<std::runtime_error>(HasSubstr("legacy_preferences.txt is a pipe")));
    });
}

TEST_F(LocalClientsTest, AnExceptionThatReachesTheEngineIsReportedWithTheCustomKeys) {
    Install();
    // Thrown before collection is enabled, so it counts as an exception but must leave no report.
    Log::Guard([] { throw std::runtime_error("before collection"); });
    Clients::Crash().SetCollectionEnabled(true);
    Clients::Crash().SetCustomKey("Language", "English");
    // A logged error without an exception must not become a report either.
    Log::Error("only an error");
    Log::Guard([] { throw std::runtime_error("broken"); });
    // Both guarded exceptions are counted, the unreported one included.
    expectedExceptions = 2;
    engine.RunFrames();

    const Json reports = ReadOutbox("crash", "exception");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_THAT(reports[0]["message"].get<std::string>(), HasSubstr("broken"));
    EXPECT_EQ(reports[0]["custom_keys"]["Language"], "English");
}

TEST_F(LocalClientsTest, AnAnswerComesOnAnotherThreadWithinTheFrameThatItsDelayGives) {
    Install(R"({"max": {"delay": 0.5}})");
    std::int64_t frame = 0;
    // One number checks two things: it stays 0 until the answer comes, becomes -1 if the answer
    // comes on the main thread, and is the frame's number otherwise.
    Clients::Max().Initialize([&](bool) { frame = MainThread::IsCurrent() ? -1 : Clock::Frame(); });
    // Half a second is 30 frames at 60 a second, so after 29 the answer must still be out.
    engine.RunFrames(29);
    EXPECT_EQ(frame, 0);
    engine.RunFrames();
    EXPECT_EQ(frame, 30);
}

TEST_F(LocalClientsTest, FreeRunningJobsKeepTheirOrder) {
    Install(R"({"free_running_threads": true})");
    std::string order;
    // All three are due at once, so nothing but the order of the calls can separate them. The mark
    // is copied because the loop variable is gone by the time a job runs.
    for (const char mark : {'a', 'b', 'c'}) ClientThread::RunAfter(0, [&order, mark] { order += mark; });
    engine.RunFrames(2);
    EXPECT_EQ(order, "abc");
}

/// Not a case of the fixture, since its engine ends with it.
TEST(LocalClientsEnd, CallsHeldWhileThePropertiesAreReadTakeEffectWhenTheEngineEndsFirst) {
    // Outlives all three engines, so each finds what the one before it left.
    const TempFolder folder;
    {
        const TestEngine engine(folder.Path());
        InstallLocalClients(Json::object());
        Clients::Analytics().SetUserProperty("Level", "3");
    }
    {
        const TestEngine engine(folder.Path());
        InstallLocalClients(Json::object());
        // No frame runs in this scope, so these three calls are still held when the engine is
        // destroyed. Ending has to carry them out in order: "first" without Coins, "second" with
        // it.
        Clients::Analytics().LogEvent("first", {});
        Clients::Analytics().SetUserProperty("Coins", "10");
        Clients::Analytics().LogEvent("second", {});
        // And it ends before the frame that would take what was read.
    }
    // No clients are installed for this engine, so what is read below was written before the
    // second one had ended.
    const TestEngine engine(folder.Path());
    EXPECT_EQ(Prefs::GetString("local.user_properties"), R"({"Level":"3","Coins":"10"})");
    const Json events = ReadOutbox("analytics");
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0]["name"], "first");
    EXPECT_EQ(events[0]["user_properties"].dump(), R"({"Level":"3"})");
    EXPECT_EQ(events[1]["user_properties"].dump(), R"({"Level":"3","Coins":"10"})");
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

}  // namespace
}  // namespace glimmora
