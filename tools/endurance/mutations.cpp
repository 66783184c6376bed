/*
 * Plays the game on damaged saves, word lists, level files, remote values and sheets. Apart from
 * Undamaged, a launch function spoils its input first, then builds a WatchedGame and hands it to
 * Exercise, so that the game meets the damage from its start. The dice decide what is spoilt, and
 * notes record it. Order matters between launches on one data folder: SavedRecords works on the
 * store that an Undamaged launch has left. Local servers are declared ahead of the game that talks
 * to them and so outlive it.
 */
#include "endurance/mutations.h"

#include <optional>

#include <fmt/core.h>
#include <sqlite3.h>

#include "endurance/damage.h"
#include "endurance/monkey.h"
#include "engine/base/json_object_builder.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"
#include "engine/platform/http.h"
#include "engine/platform/prefs_database.h"
#include "engine/platform/resources.h"
#include "sdk/debug/variants/google_sheet_api.h"
#include "sdk/debug/variants/remote_overrides.h"
#include "sdk/norvik_sdk.h"
#include "support/loopback_server.h"

namespace glimmora::Mutations {
namespace {

namespace fs = std::filesystem;

constexpr int kEvents = 60;

/// The remote values that have no default, as a studio would set them.
constexpr const char* kFurtherValues = R"({
    "level_events": {"LevelEvents": [{"LevelID": 1, "EventToken": "one"}, {"LevelID": 2, "EventToken": "two"}]},
    "level_events_retention_based": {"LevelEvents": [{"LevelID": 1, "RetentionMinDay": 1, "EventToken": "day"}]},
    "level_event_generic": "level_done"})";

/// Plays at random, opens a quest level, and plays on.
void Exercise(WatchedGame& game, Dice& dice) {
    Monkey monkey(game, dice.NextSeed());
    // The second ProveNotStuck checks that the random events of the first half have not left the
    // game stuck on the damaged data. After a quit it returns at once and no events follow.
    for (int half = 0; half < 2; ++half) {
        monkey.ProveNotStuck();
        game.Wait(2);
        for (int event = 0; event < kEvents && !game.HasQuit(); ++event) monkey.Act();
    }
}

/// Makes `copy` a folder of links into `original`, with real folders on the way to `file`, which is left out.
void LinkAllBut(const fs::path& file, const fs::path& original, const fs::path& copy) {
    fs::create_directories(copy);
    for (const fs::directory_entry& entry : fs::directory_iterator(original)) {
        // For Words/words_EN.csv, everything beside Words becomes a link. Words becomes a real
        // folder, and the call inside it gets words_EN.csv as the file and skips that one name. If
        // Words were a link, the damaged copy would be written into the original folder.
        const fs::path name = entry.path().filename();
        if (name != *file.begin()) {
            fs::create_symlink(entry.path(), copy / name);
        } else if (name != file) {
            LinkAllBut(file.lexically_relative(name), entry.path(), copy / name);
        }
    }
}

void DamageResource(const std::string& path, const Circumstances& circumstances, Dice& dice) {
    const fs::path root = circumstances.dataDir / "resources";
    WatchedGame::Note("damage " + (root / path).string());
    // The links and the text come from the present root, so SetRoot has to be last. One time in 30
    // the file stays missing.
    LinkAllBut(path, Resources::Root(), root);
    if (!dice.OneIn(30)) Files::Replace(root / path, Damage::Text(Resources::ReadText(path), dice));
    Resources::SetRoot(root);
}

void DamagePreference(const std::string& key, Prefs::Value& value, Dice& dice) {
    const auto* text = std::get_if<std::string>(&value);
    // One time in ten the type itself may change. Otherwise text stays text, and whatever is not
    // text becomes an integer.
    if (dice.OneIn(10)) {
        value = dice.OneOf<Prefs::Value>({"text", 1, 0.5f, std::numeric_limits<float>::infinity()});
    } else {
        value = text ? Prefs::Value(Damage::Text(*text, dice)) : Damage::OddInteger(dice);
    }
    std::visit(
        [&](const auto& now) { WatchedGame::Note(fmt::format("damage {}: {}", key, now).substr(0, 500)); },
        value);
}

void DamagePreferences(const fs::path& file, Dice& dice) {
    PrefsDatabase database(file, PrefsDatabase::Access::ReadWrite);
    PrefsDatabase::Values values = database.Load();
    // The game's own records have the most to go wrong.
    PrefsDatabase::Keys keys{dice.OneOf({"playerdata", "playerdata", "levelprogression", "dailypuzzledata"})};
    if (dice.OneIn(3)) keys.clear();
    for (int more = dice.Between(1, 8); more > 0; --more) keys.insert(dice.Among(values).first);
    // values[key] adds an entry for a record that the store lacks, so the game may also meet one
    // that it has not written.
    for (const std::string& key : keys) DamagePreference(key, values[key], dice);
    // A text that the locale would parse in time that grows with the square of its length.
    if (dice.OneIn(6)) {
        const std::string key = "time_luckywheel";
        values[key] = std::string(static_cast<std::size_t>(dice.Between(1 << 10, 1 << 21)), '7');
        WatchedGame::Note(
            fmt::format("damage {}: {} digits", key, std::get<std::string>(values[key]).size()));
        keys.insert(key);
    }
    database.Save(values, keys);
}

/// Another program that holds the store, as a shell left open on it would, until the game has played a while.
class HeldStore {
public:
    explicit HeldStore(const fs::path& file) {
        sqlite3_open(file.c_str(), &_connection);
        // An exclusive transaction takes the lock at once, without needing a write. The
        // destructor's COMMIT has nothing to store and just gives the lock back.
        sqlite3_exec(_connection, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    // A copy would close the same connection twice. As there is no move either, an optional has to
    // build it in place with emplace.
    HeldStore(const HeldStore&) = delete;
    HeldStore& operator=(const HeldStore&) = delete;
    ~HeldStore() {
        sqlite3_exec(_connection, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(_connection);
    }

private:
    sqlite3* _connection = nullptr;
};

void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    // Runs the statements in turn and stops at the first that fails. The message belongs to the
    // connection and is read while that is open.
    if (sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(fmt::format("{}: {}", sql, sqlite3_errmsg(connection)));
    sqlite3_close(connection);
}

/// Damage to the store as a whole: what SQLite reads through, what stands in place of its files, and a lock.
void DamageStore(const fs::path& file, Dice& dice, std::optional<HeldStore>& held) {
    const auto note = [&](const std::string& what) {
        WatchedGame::Note(fmt::format("damage {}: {}", file.string(), what));
    };
    // Cases that edit these bytes break and reach the Replace at the end. Those that change files
    // themselves return, as writing the old bytes back could undo their work.
    std::string bytes = Files::Read(file).value();
    // SQLite stores the page size big-endian at offsets 16 and 17: 0x10 and 0x00 give 4096. The
    // casts keep a char above 0x7F from turning negative.
    const std::size_t written = static_cast<std::size_t>(static_cast<unsigned char>(bytes.at(16)) << 8 |
                                                         static_cast<unsigned char>(bytes.at(17)));
    // The header writes 65536 as 1.
    const std::size_t pageSize = written == 1 ? 65536 : written;
    switch (dice.Below(9)) {
        case 0: {
            // SQLite converts values towards the column's type on INSERT: TEXT turns the number 1
            // into '1', and INTEGER turns the text '12' into 12.
            const char* type = dice.OneOf({"TEXT", "REAL", "INTEGER", "NUMERIC", "BLOB"});
            note(fmt::format("a value column of type {}", type));
            return RunSql(file,
                          fmt::format("CREATE TABLE typed (key TEXT PRIMARY KEY NOT NULL, value {}) WITHOUT "
                                      "ROWID; INSERT INTO typed SELECT key, value FROM prefs; DROP TABLE "
                                      "prefs; ALTER TABLE typed RENAME TO prefs",
                                      type));
        }
        case 1: {
            if (bytes.size() < 2 * pageSize) return note("no page 2");
            // Counted from 0, and the first page with the file's header is left out: of 5 pages it
            // picks 1 to 4. Stopping 64 bytes short of the end keeps the flipped run within the
            // page.
            const std::size_t page = dice.Below(bytes.size() / pageSize - 1) + 1;
            const std::size_t at = page * pageSize + dice.Below(pageSize - 64);
            note(fmt::format("64 bytes flipped at {} in page {}", at, page + 1));
            for (std::size_t i = at; i < at + 64; ++i) bytes[i] = static_cast<char>(~bytes[i]);
            break;
        }
        case 2: {
            // Offset 18 is listed twice and so comes up half the time. New values start at 3, past
            // the versions 1 and 2 that SQLite knows for that byte.
            const std::size_t at = dice.OneOf<std::size_t>({18, 18, 20, 55});
            bytes[at] = static_cast<char>(dice.Between(3, 255));
            note(fmt::format("header byte {} made {}", at, static_cast<unsigned char>(bytes[at])));
            break;
        }
        case 3: {
            if (bytes.size() < 2 * pageSize) return note("no page 2");
            // A leaf's header has 8 bytes, an interior page's 12.
            const std::size_t pointers =
                pageSize + (bytes[pageSize] == 0x02 || bytes[pageSize] == 0x05 ? 12 : 8);
            // The four bytes after the page's header are the pointers to its first two cells, two
            // bytes each; for a leaf and 4096-byte pages, offsets 4104 to 4107. XOR with a number
            // from 1 to 255 is sure to change the byte.
            const std::size_t at = pointers + dice.Below(4);
            bytes[at] = static_cast<char>(bytes[at] ^ dice.Between(1, 255));
            note(fmt::format("cell pointer byte {} of page 2 changed", at - pageSize));
            break;
        }
        case 4: {
            note("a -wal of another database");
            const fs::path other = file.parent_path() / "other.db";
            sqlite3* connection = nullptr;
            sqlite3_open(other.c_str(), &connection);
            sqlite3_exec(
                connection,
                "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE notes (text); "
                "INSERT INTO notes VALUES ('hello')",
                nullptr, nullptr, nullptr);
            // Copied while the connection is open: closing the last one would fold the -wal into
            // its database and delete it.
            Files::Replace(fs::path(file) += "-wal", Files::Read(fs::path(other) += "-wal").value_or(""));
            sqlite3_close(connection);
            fs::remove(other);
            return;
        }
        case 5: {
            const std::string suffix = dice.OneOf<std::string>({"", "-wal", "-journal"});
            const fs::path link = fs::path(file) += suffix;
            const bool loop = dice.OneIn(2);
            note(fmt::format("{} as {}", loop ? "a loop of links" : "a link to nothing",
                             link.filename().string()));
            // create_symlink fails where something exists, so the file goes first. A relative
            // target is resolved from the link's own folder, which makes a link to its own name a
            // loop.
            fs::remove(link);
            fs::create_symlink(loop ? link.filename() : fs::path("gone") / link.filename(), link);
            return;
        }
        case 6: {
            if (bytes.size() < 2 * pageSize) return note("no page 2");
            // Cuts at a page boundary, with the first page kept and at least one lost: of 5 pages,
            // 1 to 4 remain.
            bytes.resize((dice.Below(bytes.size() / pageSize - 1) + 1) * pageSize);
            note(fmt::format("cut short after page {}", bytes.size() / pageSize));
            break;
        }
        case 7: {
            // Another legal size, as 1 stands for 65536.
            const unsigned field = dice.OneOf<unsigned>({1, 512, 1024, 2048, 4096, 8192, 16384, 32768});
            bytes[16] = static_cast<char>(field >> 8);
            bytes[17] = static_cast<char>(field & 0xFF);
            note(fmt::format("page size in the header made {}", field == 1 ? 65536 : field));
            break;
        }
        default:
            note("held by another program");
            // The caller owns the optional, so the lock outlasts this call.
            held.emplace(file);
            return;
    }
    Files::Replace(file, bytes);
}

/// Every parameter that the SDK knows, with a good value.
Json GoodRemoteValues() {
    Json values = Json::parse(kFurtherValues);
    JsonObjectBuilder members(values);
    for (const char* file :
         {"NorvikSDK/SdkRemoteConfigDefault.json", "NorvikSDK/GameRemoteConfigDefault.json"}) {
        for (const Json& parameters : Resources::ReadJson(file)) {
            for (const Json& parameter : parameters)
                members.Set(parameter["Key"].get<std::string>(), parameter["Value"]);
        }
    }
    return values;
}

/// One parameter to a line, with a good value for one variant and often a bad one for the other.
std::string MakeSheet(Dice& dice) {
    // Text goes in as it is and other values as JSON. Quotes are doubled as CSV asks, so a"b
    // becomes "a""b", and commas inside a value do not split the cell.
    const auto cell = [](const Json& value) {
        const std::string text = value.is_string() ? value.get<std::string>() : Damage::Dump(value);
        return '"' + Strings::ReplaceAll(text, "\"", "\"\"") + '"';
    };
    std::string sheet = "Parameter,Good,Bad\r\n";
    const Json values = GoodRemoteValues();
    for (const auto& [key, good] : values.items()) {
        Json bad = good;
        if (dice.OneIn(3)) Damage::Value(bad, dice);
        sheet += fmt::format("{},{},{}\r\n", key, cell(good), cell(bad));
    }
    // Half the sheets stay well formed, so that bad values can get past the parser; in the others
    // the CSV text itself is damaged.
    return dice.OneIn(2) ? sheet : Damage::Bytes(sheet, dice);
}

}  // namespace

void Undamaged(Circumstances circumstances, Dice& dice) {
    WatchedGame game(circumstances);
    SaveAnyGame(dice);
    Exercise(game, dice);
}

// Expects a data folder that an earlier launch has played on: where prefs.db is read whole,
// value() throws if it is missing. No game is saved afresh here, as the records left there are
// what is tested.
void SavedRecords(Circumstances circumstances, Dice& dice) {
    const fs::path file = circumstances.DataFolder() / "prefs.db";
    std::optional<HeldStore> held;
    // Of 32 launches, on average 4 get damaged bytes, 7 a damaged store and 21 damaged
    // preferences, since the second draw is made in the other 7 of 8.
    if (dice.OneIn(8)) {
        WatchedGame::Note("damage " + file.string());
        Files::Replace(file, Damage::Bytes(Files::Read(file).value(), dice));
    } else if (dice.OneIn(4)) {
        DamageStore(file, dice, held);
    } else {
        DamagePreferences(file, dice);
    }
    if (dice.OneIn(3)) {
        const fs::path store = circumstances.DataFolder() / "norvik_sdk_saved_data.data";
        WatchedGame::Note("damage " + store.string());
        const std::string text = Files::Read(store).value_or(R"({"key":1})");
        if (dice.OneIn(4)) {
            // Past the bound of a file read whole, and sparse, so that it takes no room.
            Files::Replace(store, text);
            fs::resize_file(store,
                            Files::kMaxStartBytes + static_cast<std::uintmax_t>(dice.Between(1, 1 << 30)));
        } else {
            Files::Replace(store, Damage::Text(text, dice));
        }
    }
    WatchedGame game(circumstances);
    // Let go after a while of play, which must then be saved.
    game.watcher = [&, frames = 0]() mutable {
        if (held && ++frames == 300) held.reset();
    };
    Exercise(game, dice);
}

void WordList(Circumstances circumstances, Dice& dice) {
    const auto [language, code] = dice.OneOf<std::pair<const char*, const char*>>(
        {{"en_US", "EN"}, {"de", "DE"}, {"ru", "RU"}, {"ja", "JP"}, {"tr", "TR"}});
    // The language has to match the damaged list, or the game would read another one.
    circumstances.language = language;
    DamageResource(fmt::format("Words/words_{}.csv", code), circumstances, dice);
    WatchedGame game(circumstances);
    SaveAnyGame(dice);
    Exercise(game, dice);
}

void LevelFile(Circumstances circumstances, Dice& dice) {
    const std::vector<std::string> levels = Resources::List("Levels/Static/EN");
    const std::size_t index = dice.Below(levels.size());
    circumstances.language = "en_US";
    DamageResource(dice.OneIn(8) ? "Levels/Static/CustomLevelSettings.json" : levels[index], circumstances,
                   dice);
    WatchedGame game(circumstances);
    // Index 0 is level 1, so the save points at the damaged level. This relies on List giving the
    // files in the order of their levels.
    SaveGameAt(static_cast<int>(index) + 1);
    Exercise(game, dice);
}

void RemoteValues(Circumstances circumstances, Dice& dice) {
    Json values = GoodRemoteValues();
    JsonObjectBuilder members(values);
    for (const auto& [key, value] : circumstances.RemoteValues().items()) members.Set(key, value);
    // Falls on the good values with those of the circumstances set over them. Several blows may
    // hit the same value.
    for (int blows = dice.Between(1, 6); blows > 0; --blows) Damage::Value(dice.Among(values), dice);
    circumstances.RemoteValues() = values;
    // An answer nested too deeply or too wide comes from a server, as the tool can hold it only as text.
    std::optional<LoopbackServer> server;
    if (dice.OneIn(3)) {
        const std::string answer = Damage::Swollen(values, dice);
        WatchedGame::Note(fmt::format("damage the remote answer: {}", answer).substr(0, 500));
        server.emplace().Answer({.body = answer});
        circumstances.services["remote_config"]["url"] = server->Address("/config");
    }

    WatchedGame game(circumstances);
    SaveAnyGame(dice);
    if (server) {
        // The answer comes in the frame after the request, so that the round replays.
        game.WaitUntil([] { return Http::InFlight() > 0; });
        Http::WaitForAnswers();
    }
    Exercise(game, dice);
}

void Sheet(Circumstances circumstances, Dice& dice) {
    const std::string sheet = MakeSheet(dice);
    Files::Replace(circumstances.dataDir / "sheet.csv", sheet);
    LoopbackServer server;
    server.Answer({.body = sheet});
    circumstances.services["endpoints"]["spreadsheets"] = server.Address();
    WatchedGame game(circumstances);
    SaveAnyGame(dice);
    if (!game.WaitUntil(NorvikSdk::IsRemoteConfigFetched)) game.Fail("The remote values do not come.");

    RemoteOverrides overrides;
    // The address points at the local server, which the endpoint set before the game was built
    // names too.
    Host::SetClipboard(server.Address("/spreadsheets/d/variants/edit"));
    overrides.LoadVariantsFromClipboard();
    // Without this the number of frames would depend on the network, and the round would not replay.
    Http::WaitForAnswers();
    game.RunFrame();
    if (server.Requests().empty()) game.Fail("The sheet was not asked for.");
    for (const std::string& variant : overrides.AvailableVariants()) overrides.ApplyVariant(variant);
    // Called directly as well, so the raw text goes through the parser whatever the download made
    // of it.
    GoogleSheetAPI::ParseCsvToList(sheet);
    Exercise(game, dice);
}

}  // namespace glimmora::Mutations
