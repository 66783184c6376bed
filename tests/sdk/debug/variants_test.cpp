/*
 * Follows remote parameter overrides from a copied spreadsheet address, through the download and
 * the CSV parser, to the typed value in the preferences. Each stage is tested alone with literal
 * input, and the download stages run against a local server. Tests that need a server or a sheet
 * host set it in the client endpoints first.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "clients/clients.h"
#include "engine/base/json_record.h"
#include "engine/platform/host.h"
#include "engine/platform/http.h"
#include "engine/platform/prefs.h"
#include "sdk/debug/variants/google_sheet_api.h"
#include "sdk/debug/variants/remote_overrides.h"
#include "sdk/debug/variants/sheet_address.h"
#include "sdk/debug/variants/stored_overrides.h"
#include "sdk/debug/variants/variant_sheet.h"
#include "sdk/remote/remote_config_data.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::Pair;
using VariantsTest = EngineTest;

TEST(Endpoints, PlainHttpIsOnlyForThisComputer) {
    const auto read = [](const char* address) {
        return Endpoints::FromJson(JsonRecord(Json{{"device", address}})).device;
    };
    EXPECT_EQ(read("devices.example"), "https://devices.example");
    EXPECT_EQ(read("http://127.0.0.1:81/"), "http://127.0.0.1:81");
    for (const char* unsafe : {"http://devices.example", "http://127.0.0.1.example", "http://127.0.0.1.5",
                               "http://localhost@devices.example", "ftp://127.0.0.1",
                               "https://devices.example/?a=b", "https://"}) {
        EXPECT_THROW(read(unsafe), std::invalid_argument) << unsafe;
    }
}

// Only the sheet's id and gid are taken from the copied text; the host comes from the endpoints.
// The id ends at a slash, question mark or hash, and a missing gid becomes 0. An id of ".." is
// dropped, and a percent sign is itself escaped to %25, so "%2e" cannot turn into a dot later.
TEST(SheetAddress, LeadsToTheExportOfOneSheetWhateverWasCopied) {
    Clients::Installed().endpoints.spreadsheets = "https://sheets.example";
    const std::pair<const char*, const char*> cases[] = {
        {"/d/abc123/edit#gid=42", "abc123/export?format=csv&gid=42"},
        {"/d/abc123?usp=a/b", "abc123/export?format=csv&gid=0"},
        {"/d/abc123#gid=7&x=1", "abc123/export?format=csv&gid=7"},
        {"/d/a/edit?gid=5&x=1#top", "a/export?format=csv&gid=5&x=1"},
        {"/d/a/edit?gid=5/../ x\r\nHost:b?%26",
         "a/export?format=csv&gid=5%2F..%2F%20x%0D%0AHost%3Ab%3F%2526"},
        {"/d/../admin", "/export?format=csv&gid=0"},
        {"/d/%2e%2e\\@evil.example", "%252e%252e%5C%40evil.example/export?format=csv&gid=0"},
    };
    for (const auto& [copied, expected] : cases) {
        EXPECT_EQ(SheetAddress::ConvertToCSVExportUrl(
                      std::string("https://evil.example/sheets.example/spreadsheets") + copied),
                  std::string("https://sheets.example/spreadsheets/d/") + expected);
    }
}

// Column A appears twice and both share one map, so for "twice" the later cell "last" replaces
// "first". For "speed" the second A has no cell, and 1.5 stays. An empty cell is kept as an empty
// value, a missing one gives no entry, and the unnamed column is ignored.
TEST(VariantSheet, GivesEachNamedColumnItsOwnCells) {
    VariantSheet sheet = VariantSheet::ParseVariantsCSV(
        "key,A,,B,A\r\n"
        " speed , 1.5 ,ignored,\"x,\"\"y\"\"\"\r\n"
        "\r\n"
        "lonely\r\n"
        "short,\r\n"
        "twice,first,,b,last");
    EXPECT_THAT(sheet.availableVariants, ElementsAre("A", "B", "A"));
    EXPECT_THAT(sheet.remoteConfigVariants["A"],
                ElementsAre(Pair("speed", "1.5"), Pair("short", ""), Pair("twice", "last")));
    EXPECT_THAT(sheet.remoteConfigVariants["B"], ElementsAre(Pair("speed", "x,\"y\""), Pair("twice", "b")));
}

// A name or cell of exactly the limit passes, with the carriage return not counted. One byte more
// and the sheet yields no variants.
TEST(VariantSheet, MeasuresANameOrACellWithoutItsLineEnd) {
    const std::string name(VariantSheet::kMaxNameBytes, 'n');
    const std::string cell(VariantSheet::kMaxCellBytes, 'c');
    const std::pair<std::string, std::size_t> sheets[] = {
        {"key," + name + "\r\nspeed,1\r\n", 1},
        {"key,A\r\nspeed," + cell + "\r\n", 1},
        {"key," + name + "n\r\nspeed,1\r\n", 0},
        {"key,A\r\nspeed," + cell + "c\r\n", 0},
    };
    for (const auto& [text, variants] : sheets) {
        EXPECT_EQ(VariantSheet::ParseVariantsCSV(text).availableVariants.size(), variants) << text.size();
    }
}

TEST_F(VariantsTest, AnOverrideIsStoredAsItsParametersTypeOrNotAtAll) {
    const RemoteConfigData model({{{{"flag"}}, {{"real"}}, {{"text"}}, {{"count"}}}});
    // The model decides the type: a bool is kept as 1 or 0, and "yes" becomes 0 instead of being
    // refused. Nothing is stored for a number that overflows a float, such as 1e99, for a fraction
    // given to an integer, or for a key the model lacks.
    const std::tuple<const char*, const char*, std::optional<Prefs::Value>> cases[] = {
        {"flag", "TRUE", 1},  {"flag", "yes", 0},   {"real", " 2e1 ", 20.0f},
        {"real", "1e99", {}}, {"count", "+7", 7},   {"count", "abc", {}},
        {"count", "1.5", {}}, {"text", "12", "12"}, {"playerdata", "{}", {}},
    };
    for (const auto& [key, text, stored] : cases) {
        // Clearing first makes an absent value mean that this row stored nothing, not that an
        // earlier one was kept.
        Prefs::DeleteAll();
        EXPECT_EQ(StoredOverrides::ApplyOverrideWithType(key, text, model), stored.has_value()) << text;
        EXPECT_EQ(Prefs::Get(key), stored) << text;
    }
}

TEST_F(VariantsTest, WithoutAModelTheTypeIsGuessedFromTheText) {
    const std::pair<const char*, Prefs::Value> cases[] = {
        {"False", 0}, {"12", 12}, {"1.5", 1.5f}, {" é ", "é"}};
    for (const auto& [text, stored] : cases) {
        StoredOverrides::ApplyOverride("key", text);
        EXPECT_EQ(Prefs::Get("key"), stored);
    }
    // The text is trimmed before it is logged, and the length counts characters: é is one
    // character but two UTF-8 bytes.
    EXPECT_TRUE(log.Has("(length: 1, raw bytes: C3-A9)"));
}

TEST_F(VariantsTest, ADownloadThatEndsAfterANewerImportOrAResetIsDropped) {
    LoopbackServer server;
    Clients::Installed().endpoints.spreadsheets = server.Address();
    server.AnswerWith([](const LoopbackServer::Request& request) {
        // The last character of the request is the gid's digit, so each sheet offers one variant
        // named after itself and shows which download won.
        return LoopbackServer::Reply{.body = fmt::format("key,{}\n", request.target.back())};
    });
    RemoteOverrides overrides;
    const auto import = [&](const std::string& sheetId) {
        Host::SetClipboard(server.Address("/spreadsheets/d/id#gid=" + sheetId));
        overrides.LoadVariantsFromClipboard();
    };
    const auto variants = [&] {
        Http::WaitForAnswers();
        engine.RunFrames(2);
        return overrides.AvailableVariants();
    };

    import("1");
    import("2");
    // The second import starts before the first is delivered, so the first result must be dropped,
    // without even its log line. A reset does the same to the third.
    EXPECT_THAT(variants(), ElementsAre("2"));
    EXPECT_FALSE(log.Has("Found 1 variants: 1"));
    import("3");
    overrides.ResetOverrides();
    EXPECT_THAT(variants(), ElementsAre());
}

TEST_F(VariantsTest, ThePlainReaderDownloadsRowsOrSaysWhyNot) {
    LoopbackServer server;
    Clients::Installed().endpoints.spreadsheets = server.Address();
    server.Answer({.body = "a,b\r\n1,\n"});
    EXPECT_EQ(GoogleSheetAPI::DownloadSheetAsList("/d/id/edit?gid=5&x=1#top"),
              (GoogleSheetAPI::Rows{{"a", "b"}, {"1", ""}}));
    // This reader cuts the gid at the ampersand, so x=1 is not passed on.
    EXPECT_EQ(server.Requests().at(0).target, "/spreadsheets/d/id/export?format=csv&gid=5");

    server.Answer({.status = 404});
    // Failures give an empty result and a log line with the reason, not an exception.
    EXPECT_FALSE(GoogleSheetAPI::DownloadSheetAsList("/d/id"));
    EXPECT_TRUE(log.Has("HTTP 404"));

    server.Answer({.status = 302, .headers = {{"Location", "http://localhost.invalid/export"}}});
    EXPECT_FALSE(GoogleSheetAPI::DownloadSheetAsList("/d/id"));
    EXPECT_TRUE(log.Has("A redirect to http://localhost.invalid/export is refused"));
}

}  // namespace

}  // namespace glimmora
