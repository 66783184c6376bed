#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <ostream>
#include <tuple>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "engine/platform/prefs_database.h"
#include "engine/platform/prefs_sql.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace glimmora {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class Storage : public testing::Test {
protected:
    void SaveCoins(int coins) const {
        const TestEngine engine(data);
        Prefs::SetInt("coins", coins);
    }

    /// Commits 10 coins and level 1, and dies in the frame that changes both.
    void PlayAndGetKilled() const {
        InOwnProcess([&] {
            TestEngine engine(data);
            Prefs::SetInt("coins", 10);
            Prefs::SetInt("level", 1);
            engine.RunFrames();
            Prefs::SetInt("coins", 0);
            Prefs::SetInt("level", 2);
            std::_Exit(EXIT_SUCCESS);
        });
    }

    void ExpectCoinsWithoutWriteAccess(int coins) {
        constexpr uid_t kNobody = 65534;
        fs::permissions(folder.Path(), fs::perms(0755));
        for (const auto& entry : fs::directory_iterator(data)) fs::permissions(entry, fs::perms(0444));
        fs::permissions(data, fs::perms(0555));
        // Permissions mean nothing to root.
        const bool wasRoot = geteuid() == 0 && seteuid(kNobody) == 0;
        {
            TestEngine engine(data);
            EXPECT_EQ(Prefs::GetInt("coins"), coins);
            EXPECT_FALSE(Prefs::IsSaving());
            Prefs::SetInt("coins", 99);
            engine.RunSeconds(5);
            EXPECT_EQ(Prefs::GetInt("coins"), 99);
        }
        EXPECT_TRUE(!wasRoot || seteuid(0) == 0);
        fs::permissions(data, fs::perms::owner_all);
        EXPECT_THAT(log.Lines(Log::Level::Error),
                    testing::ElementsAre(testing::HasSubstr("cannot be saved")));
    }

    TempFolder folder;
    fs::path data = folder.Path() / "100% odd?name";
    LogRecorder log;
};

/// The length of the pages of the store whose bytes these are, from its header, which writes 65536 as 1.
std::size_t PageBytes(const std::string& store) {
    const auto written = static_cast<std::size_t>(static_cast<unsigned char>(store[16]) << 8 |
                                                  static_cast<unsigned char>(store[17]));
    return written == 1 ? 65536 : written;
}

/// Runs `sql` on the file as another program would.
void Execute(const fs::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_close(database);
}

TEST_F(Storage, PrefsKeepTheirValuesAndTypesOverARestart) {
    const std::string awkward = "'); DROP TABLE prefs; --\0é"s;
    {
        TestEngine engine(data);
        Prefs::SetInt("wiped", 1);
        engine.RunFrames();
        Prefs::DeleteAll();
        Prefs::SetInt("deleted", 1);
        engine.RunFrames();
        Prefs::Delete("deleted");
        Prefs::SetInt("int", -7);
        Prefs::SetFloat("whole real", 2);
        Prefs::SetString("digits", "12");
        Prefs::SetString("empty", "");
        Prefs::SetString(awkward, awkward);
    }
    const TestEngine engine(data);
    EXPECT_FALSE(Prefs::Has("wiped") || Prefs::Has("deleted"));
    EXPECT_EQ(Prefs::Get("int"), Prefs::Value(-7));
    EXPECT_EQ(Prefs::Get("whole real"), Prefs::Value(2.0f));
    EXPECT_EQ(Prefs::Get("empty"), Prefs::Value(""));
    EXPECT_EQ(Prefs::GetString(awkward), awkward);
    EXPECT_EQ(Prefs::Get("digits"), Prefs::Value("12"));
}

/// How a store holds its rows: with rowids or in the tree of their keys, on pages of what size, and whether
/// its long texts are in parts.
struct Form {
    bool withRowids = false;
    int pageBytes = 0;
    bool inParts = false;

    bool operator==(const Form&) const = default;
};

Form FormOf(const fs::path& file) {
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    const auto prepares = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        const bool prepared = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK;
        sqlite3_finalize(statement);
        return prepared;
    };
    Form form{prepares("SELECT rowid FROM prefs"), 0, prepares("SELECT part FROM prefs_parts")};
    sqlite3_stmt* page = nullptr;
    sqlite3_prepare_v2(database, "PRAGMA page_size", -1, &page, nullptr);
    sqlite3_step(page);
    form.pageBytes = sqlite3_column_int(page, 0);
    sqlite3_finalize(page);
    sqlite3_close(database);
    return form;
}

void PrintTo(const Form& form, std::ostream* out) {
    *out << (form.withRowids ? "rowids" : "keyed") << ", " << form.pageBytes << " bytes a page"
         << (form.inParts ? ", in parts" : "");
}

/// Earlier versions kept the rows in the tree of their keys on small pages, or every value whole on pages of
/// 64 KB. Such a store keeps every row and its type, and is carried into the present form, or used as it is
/// while the disk is full.
TEST_F(Storage, AStoreOfAnEarlierFormKeepsEveryRowAndTakesThePresentForm) {
    const std::string record(300'000, 'r');
    const Form present{true, 4096, true};
    std::size_t kept = 0;
    const std::pair<const char*, const char*> forms[] = {
        {"keyed",
         "PRAGMA page_size = 4096; PRAGMA journal_mode = WAL; CREATE TABLE prefs (key TEXT PRIMARY KEY "
         "NOT NULL, value) WITHOUT ROWID"},
        {"whole values on large pages",
         "PRAGMA page_size = 65536; PRAGMA journal_mode = WAL; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT "
         "NULL, value)"},
    };
    for (const auto& [name, schema] : forms) {
        for (const bool diskFull : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", name, diskFull ? "disk full" : "room on the disk"));
            const fs::path here = data / name / (diskFull ? "full" : "free");
            fs::create_directories(here);
            Execute(here / "prefs.db", fmt::format("{}; INSERT INTO prefs VALUES ('int', -7), ('real', 2.5), "
                                                   "('digits', '12'), ('record', '{}')",
                                                   schema, record));
            const Form earlier = FormOf(here / "prefs.db");
            {
                std::optional<FullDisk> full;
                if (diskFull) full.emplace();
                TestEngine engine(here);
                EXPECT_EQ(Prefs::Get("int"), Prefs::Value(-7));
                EXPECT_EQ(Prefs::Get("real"), Prefs::Value(2.5f));
                EXPECT_EQ(Prefs::Get("digits"), Prefs::Value("12"));
                EXPECT_EQ(Prefs::GetString("record"), record);
                Prefs::SetInt("int", 8);
                Prefs::SetString("record", record + "s");
                engine.RunSeconds(3);
                full.reset();
                engine.RunSeconds(3);
                EXPECT_TRUE(Prefs::IsSaving());
            }
            EXPECT_EQ(FormOf(here / "prefs.db"), diskFull ? earlier : present);
            kept += diskFull ? 1 : 0;
            EXPECT_EQ(log.Lines("keep the form of an earlier version").size(), kept);
            {
                const TestEngine engine(here);
                EXPECT_EQ(Prefs::Get("int"), Prefs::Value(8));
                EXPECT_EQ(Prefs::GetString("record"), record + "s");
                EXPECT_EQ(Prefs::Get("digits"), Prefs::Value("12"));
            }
            EXPECT_EQ(FormOf(here / "prefs.db"), present);
        }
    }
}

/// A long text is kept in parts, of which a save writes those that changed. Whatever was done to it, it reads
/// back byte for byte, also where it becomes short, or another type, or goes.
TEST_F(Storage, LongTextsReadBackByteForByteAfterEveryChange) {
    std::string text;
    for (int level = 0; level < 4000; ++level) text += fmt::format("\"{}\":\"é\0ü{}\",", level, level % 9);
    std::vector<std::pair<std::string, std::optional<Prefs::Value>>> steps = {
        {"written", text},
        {"a value changed in the middle", std::string(text).replace(text.size() / 2, 3, "xyz")},
        {"bytes put at the start", "\xC3" + text},
        {"bytes taken from the end", text.substr(0, text.size() - 7000)},
        {"short", std::string("short")},
        {"long again", text},
        {"a number", 17},
        {"long once more", text + text},
        {"gone", std::nullopt},
        {"back", text},
    };
    for (const auto& [name, value] : steps) {
        SCOPED_TRACE(name);
        {
            TestEngine engine(data);
            if (value) {
                std::visit(
                    [&](const auto& held) {
                        using T = std::decay_t<decltype(held)>;
                        if constexpr (std::is_same_v<T, int>) Prefs::SetInt("record", held);
                        if constexpr (std::is_same_v<T, float>) Prefs::SetFloat("record", held);
                        if constexpr (std::is_same_v<T, std::string>) Prefs::SetString("record", held);
                    },
                    *value);
            } else {
                Prefs::Delete("record");
            }
            Prefs::SetString("after", "kept");
            engine.RunFrames();
        }
        const TestEngine engine(data);
        EXPECT_EQ(Prefs::Get("record"), value);
        EXPECT_EQ(Prefs::Get("after"), Prefs::Value("kept"));
    }
    EXPECT_THAT(log.Lines(Log::Level::Error), testing::IsEmpty());
}

/// However quick the saves, the journal stays a few MB: a save that would grow it past its bound waits for
/// the next frame, while its copy catches up. Nothing is lost by it.
TEST_F(Storage, TheJournalStaysSmallHoweverQuickTheSaves) {
    constexpr std::uintmax_t kMostJournalBytes = 4'300'000;
    std::string record;
    for (int level = 0; level < 60'000; ++level) record += fmt::format("\"{}\":{},", level, level % 7);
    std::uintmax_t largest = 0;
    {
        TestEngine engine(data);
        for (int save = 0; save < 3000; ++save) {
            record.replace(record.size() - 20, 3, fmt::format("{:03}", save % 1000));
            record.replace(5000 + save % 7 * 10, 1, std::to_string(save % 10));
            Prefs::SetString("levelprogression", record);
            Prefs::SetInt("coins", save);
            engine.RunFrames();
            std::error_code unknown;
            largest = std::max(largest, fs::file_size(data / "prefs.db-wal", unknown));
        }
    }
    EXPECT_LE(largest, kMostJournalBytes);
    EXPECT_GT(largest, 0u);
    const TestEngine engine(data);
    EXPECT_EQ(Prefs::GetString("levelprogression"), record);
    EXPECT_EQ(Prefs::GetInt("coins"), 2999);
    EXPECT_THAT(log.Lines(Log::Level::Error), testing::IsEmpty());
}

/// A child forked from the game, as to run another program, ends without closing the store that it shares
/// with its parent: a close would fold the parent's journal into the store and delete it, and the commits
/// that the parent made after it would go with a kill.
TEST_F(Storage, AForkedChildLeavesItsParentsStoreAlone) {
    constexpr int kCommits = 40;
    InOwnProcess([&] {
        TestEngine engine(data);
        Prefs::SetInt("coins", 0);
        engine.RunFrames();
        // As a program that the game starts, whose child calls on nothing before it runs the program: a
        // child forked while the journal's thread allocates finds the sanitizer's allocator locked for good.
        Prefs::WaitForJournal();
        const pid_t child = fork();
        if (child == 0) std::exit(EXIT_SUCCESS);
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        for (int coins = 1; coins <= kCommits; ++coins) {
            Prefs::SetInt("coins", coins);
            engine.RunFrames();
        }
        // Killed before the store closes, which would fold the journal in.
        std::_Exit(EXIT_SUCCESS);
    });
    const TestEngine engine(data);
    EXPECT_EQ(Prefs::GetInt("coins"), kCommits);
}

/// A value of another type is taken where it is exactly the one asked for, and said once where it is not.
TEST_F(Storage, GettersTakeWhatIsExactlyTheirValue) {
    struct Case {
        const char* key;
        Prefs::Value stored;
        std::optional<int> whole;
        std::optional<float> real;
        std::string text;
    };
    const Case cases[] = {
        {"int", 5, 5, 5.0f, "5"},
        {"whole real", 2.0f, 2, 2.0f, "2"},
        {"real", 0.5f, {}, 0.5f, "0.5"},
        {"real beyond an int", 3e9f, {}, 3e9f, "3000000000"},
        {"digits", "12", 12, 12.0f, "12"},
        {"negative digits", "-7", -7, -7.0f, "-7"},
        {"digits beyond an int", "1772366400083", {}, 1772366400083.0f, "1772366400083"},
        {"digits with a space", " 12", {}, {}, " 12"},
        {"decimal text", "1.5", {}, 1.5f, "1.5"},
        {"word", "soon", {}, {}, "soon"},
        {"terminal codes", "\x1B[2J\a", {}, {}, "\x1B[2J\a"},
    };
    const TestEngine engine(data);
    for (const auto& [key, stored, whole, real, text] : cases) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int>) Prefs::SetInt(key, value);
                if constexpr (std::is_same_v<T, float>) Prefs::SetFloat(key, value);
                if constexpr (std::is_same_v<T, std::string>) Prefs::SetString(key, value);
            },
            stored);
    }
    for (int reading = 0; reading < 2; ++reading) {
        for (const auto& [key, stored, whole, real, text] : cases) {
            SCOPED_TRACE(key);
            EXPECT_EQ(Prefs::GetInt(key, -99), whole.value_or(-99));
            EXPECT_EQ(Prefs::GetFloat(key, -99), real.value_or(-99));
            EXPECT_EQ(Prefs::GetString(key), text);
            EXPECT_EQ(log.Lines(fmt::format("The preference {} holds", key)).size(), whole && real ? 0u : 1u);
            EXPECT_EQ(Prefs::Get(key), stored);
        }
    }
    // A stored value is quoted as text from outside.
    EXPECT_TRUE(log.Has(R"(holds \x1B[2J\x07, which is no integer)"));
    EXPECT_THAT(log.Lines("\x1B"), testing::IsEmpty());
}

TEST_F(Storage, KilledGameKeepsWholeFramesAndFreesItsFolder) {
    PlayAndGetKilled();
    const TestEngine engine(data);
    EXPECT_EQ(Prefs::GetInt("coins"), 10);
    EXPECT_EQ(Prefs::GetInt("level"), 1);
}

TEST_F(Storage, DamagedPrefsAreSetAsideAndTheGameStarts) {
    SaveCoins(10);
    std::string scribbled = *Files::Read(data / "prefs.db");
    // Over the head of the second page, where the table begins.
    scribbled.replace(PageBytes(scribbled), 64, 64, '\xFF');
    const std::pair<std::string, const char*> damages[] = {
        {"This was never a database, whatever its name says.", "prefs.db.damaged"},
        {scribbled, "prefs.db.damaged-2"},
    };
    for (const auto& [content, aside] : damages) {
        Files::Replace(data / "prefs.db", content);
        SaveCoins(3);
        EXPECT_EQ(Files::Read(data / aside), content);
        EXPECT_TRUE(log.Has(aside));
        const TestEngine engine(data);
        EXPECT_EQ(Prefs::GetInt("coins"), 3);
    }
}

TEST_F(Storage, ADamagedSchemaIsQuotedEscapedInTheLog) {
    SaveCoins(10);
    Execute(
        data / "prefs.db",
        "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE TABLE prefs (key TEXT PRIMARY "
        "KEY NOT NULL, value) WITHOUT ROWID NULL' || x'AC' WHERE name = 'prefs'");
    SaveCoins(3);
    EXPECT_TRUE(log.Has(R"(near "NULL\xAC")"));
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find('\xAC'), std::string::npos) << line;
    const TestEngine engine(data);
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
}

/// A table that reads well but that saving cannot use, or that loses changes at the next start. Its rows go
/// on in a fresh store.
TEST_F(Storage, PrefsTableOfAnotherShapeIsSetAsideAndTheGameStarts) {
    const std::string kPlayer = R"({"level":12,"coins":450})";
    struct Shape {
        const char* name;
        const char* schema;
        /// Where the player's rows are put.
        const char* table = "prefs";
        const char* after = "";
        /// What the start reports as not carried.
        const char* leftBehind = nullptr;
        bool carried = true;
        int session = 5;
    };
    const char* ours = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
    const Shape shapes[] = {
        {"third column", "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value, changed)"},
        {"no primary key", "CREATE TABLE prefs (key TEXT NOT NULL, value)", "prefs",
         "INSERT INTO prefs VALUES ('session', 7)",
         "an earlier value of session, 5, as the one written last is kept: 7", true, 7},
        {"view",
         "CREATE TABLE kept (key TEXT PRIMARY KEY, value); CREATE VIEW prefs AS SELECT key, value FROM kept",
         "kept", "INSERT INTO kept VALUES (NULL, 1)", "a row without a key"},
        {"typed value", "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT) WITHOUT ROWID"},
        {"unique value", "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value UNIQUE) WITHOUT ROWID"},
        {"trigger", ours, "prefs",
         "CREATE TRIGGER lonely AFTER INSERT ON prefs BEGIN DELETE FROM prefs WHERE key != new.key; END"},
        {"another table", ours, "prefs", "CREATE TABLE notes (text)"},
        {"another view", ours, "prefs", "CREATE VIEW everything AS SELECT * FROM prefs"},
        {"another index", ours, "prefs", "CREATE INDEX byValue ON prefs (value)"},
        {"no prefs table", "CREATE TABLE kept (key TEXT PRIMARY KEY, value)", "kept", "",
         "no such table: prefs", false},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const fs::path here = data / shape.name;
        fs::create_directories(here);
        const std::string sql = fmt::format(
            "{}; INSERT INTO {} (key, value) VALUES ('playerdata', '{}'), "
            "('session', 5), ('volume', 0.5); {}",
            shape.schema, shape.table, kPlayer, shape.after);
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((here / "prefs.db").c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(database);
        sqlite3_close(database);
        const std::optional<std::string> content = Files::Read(here / "prefs.db");
        const auto carried = [&](Prefs::Value value) {
            return shape.carried ? std::optional(value) : std::nullopt;
        };
        {
            const TestEngine engine(here);
            EXPECT_EQ(Prefs::Get("playerdata"), carried(kPlayer));
            EXPECT_EQ(Prefs::GetInt("session"), shape.carried ? shape.session : 0);
            EXPECT_EQ(Prefs::GetFloat("volume"), shape.carried ? 0.5f : 0);
            Prefs::SetInt("session", 6);
        }
        EXPECT_TRUE(Files::Read(here / "prefs.db.damaged") == content) << "It is not kept as it was.";
        EXPECT_TRUE(log.Has((here / "prefs.db.damaged").string()));
        if (shape.leftBehind) {
            EXPECT_TRUE(log.Has(shape.leftBehind));
        }
        const TestEngine engine(here);
        EXPECT_EQ(Prefs::Get("playerdata"), carried(kPlayer));
        EXPECT_EQ(Prefs::GetInt("session"), 6);
    }
}

/// Damage that SQLite reads through, in a store of 313 rows that fill several pages: every row goes on in a
/// fresh store, which saves.
TEST_F(Storage, DamageThatReadsThroughKeepsThePlayerAndSavesAgain) {
    const std::string kPlayer = R"({"level":17,"coins":777})";
    constexpr int kRows = 311;
    using Bytes = std::string;
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
        const char* cause;
    };
    const Case cases[] = {
        {"a page without the player",
         [&](Bytes& bytes) {
             // The count of free bytes in a leaf of the table, which holds no row.
             const std::size_t size = PageBytes(bytes);
             for (std::size_t page = 2 * size; page < bytes.size(); page += size) {
                 if (bytes[page] != 0x0A || bytes.substr(page, size).find(kPlayer) != Bytes::npos) continue;
                 bytes[page + 7] ^= 0x1F;
                 return;
             }
             FAIL() << "No leaf without the player";
         },
         "integrity check"},
        {"reserved bytes in the header", [](Bytes& bytes) { bytes[20] = 17; }, "integrity check"},
        {"largest root page in the header", [](Bytes& bytes) { bytes[55] = 7; }, "integrity check"},
        {"cell pointer of page 2", [&](Bytes& bytes) { bytes[PageBytes(bytes) + 12] ^= 0x40; },
         "integrity check"},
        {"write version", [](Bytes& bytes) { bytes[18] = 3; }, "cannot be written"},
        {"WAL of another database", nullptr, "-wal is not its own"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const fs::path here = data / test.name;
        fs::create_directories(here);
        std::string sql =
            "PRAGMA journal_mode = WAL; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT "
            "ROWID; "
            "INSERT INTO prefs VALUES ('playerdata', '" +
            kPlayer + "')";
        for (int row = 0; row < kRows; ++row) sql += fmt::format(", ('filler{:03}', '{:0>200}')", row, row);
        // Wider than the preferences' int, and taken as the nearest, as from a store that reads whole.
        sql += ", ('wide', 1099511627776)";
        Execute(here / "prefs.db", sql);
        if (test.damage) {
            Bytes bytes = *Files::Read(here / "prefs.db");
            test.damage(bytes);
            Files::Replace(here / "prefs.db", bytes);
        } else {
            sqlite3* other = nullptr;
            ASSERT_EQ(sqlite3_open((here / "other.db").c_str(), &other), SQLITE_OK);
            EXPECT_EQ(
                sqlite3_exec(other,
                             "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE notes "
                             "(text); INSERT INTO notes VALUES ('hello')",
                             nullptr, nullptr, nullptr),
                SQLITE_OK);
            Files::Replace(here / "prefs.db-wal", *Files::Read(here / "other.db-wal"));
            sqlite3_close(other);
        }
        {
            const TestEngine engine(here);
            EXPECT_EQ(Prefs::GetString("playerdata"), kPlayer);
            EXPECT_EQ(Prefs::GetString(fmt::format("filler{:03}", kRows - 1)),
                      fmt::format("{:0>200}", kRows - 1));
            EXPECT_EQ(Prefs::Get("wide"), Prefs::Value(INT_MAX));
            EXPECT_TRUE(Prefs::IsSaving());
            Prefs::SetInt("coins", 3);
        }
        EXPECT_TRUE(fs::exists(here / "prefs.db.damaged"));
        EXPECT_THAT(log.Lines(test.cause),
                    testing::Contains(testing::HasSubstr((here / "prefs.db.damaged").string())));
        const TestEngine engine(here);
        EXPECT_EQ(Prefs::GetString("playerdata"), kPlayer);
        EXPECT_EQ(Prefs::GetInt("coins"), 3);
    }
}

/// What SQLite reads of a damaged store, each key on its own: the key's value, or nothing.
std::map<std::string, std::optional<Prefs::Value>> ReadEachKey(const fs::path& file,
                                                               const std::vector<std::string>& keys) {
    std::map<std::string, std::optional<Prefs::Value>> read;
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // As for a file cut short, whose header counts pages that are not there.
    sqlite3_exec(database, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    for (const std::string& key : keys) {
        std::optional<Prefs::Value> value;
        for (const char* sql : {"SELECT value FROM prefs WHERE key = ?",
                                "SELECT part FROM prefs_parts WHERE key = ? ORDER BY place"}) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) continue;
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_STATIC);
            std::string parts;
            int result = 0;
            bool any = false;
            while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
                // The row of a long text only marks it.
                if (sqlite3_column_type(statement, 0) == SQLITE_BLOB &&
                    sqlite3_column_bytes(statement, 0) == 0)
                    continue;
                any = true;
                if (sqlite3_column_type(statement, 0) == SQLITE_INTEGER) {
                    value = static_cast<int>(
                        std::clamp<std::int64_t>(sqlite3_column_int64(statement, 0), INT_MIN, INT_MAX));
                } else {
                    parts.append(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                                 sqlite3_column_bytes(statement, 0));
                }
            }
            if (result != SQLITE_DONE)
                value.reset();
            else if (any && !value)
                value = parts;
            sqlite3_finalize(statement);
            if (value || result != SQLITE_DONE) break;
        }
        read[key] = value;
    }
    sqlite3_close(database);
    return read;
}

/// A damaged store of our own form goes on with every key that SQLite still reads, each as an undamaged
/// store reads it, and names each that it does not.
TEST_F(Storage, DamageKeepsEveryKeyThatStillReadsAndNamesTheOthers) {
    const std::string kPlayer = R"({"level":17,"coins":777})";
    std::vector<std::string> keys = {"playerdata", "wide"};
    std::map<std::string, Prefs::Value> stored = {{"playerdata", kPlayer}, {"wide", INT_MAX}};
    for (int row = 0; row < 300; ++row) {
        keys.push_back(fmt::format("filler{:03}", row));
        stored[keys.back()] = fmt::format("{:0>200}", row);
    }
    for (const char* record : {"levelprogression", "bonusesperlevel"}) {
        std::string text;
        for (int level = 0; level < 20'000; ++level) text += fmt::format("{},", level * 7 % 1000);
        keys.push_back(record);
        stored[record] = text;
    }
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        /// Whether every key reads, or only those that SQLite reads of the damaged file.
        bool whole;
    };
    const Case cases[] = {
        {"cut short in its middle", [](std::string& bytes) { bytes.resize(bytes.size() / 2 / 4096 * 4096); },
         false},
        {"page size in the header", [](std::string& bytes) { bytes[16] = 0x20; }, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const fs::path here = data / test.name;
        {
            // The records last, so that they lie at the end of the file.
            TestEngine engine(here);
            for (const std::string& key : keys) {
                if (key.ends_with("perlevel") || key.ends_with("progression")) engine.RunFrames();
                if (key != "wide") Prefs::SetString(key, std::get<std::string>(stored.at(key)));
            }
        }
        Execute(here / "prefs.db", "INSERT INTO prefs VALUES ('wide', 1099511627776)");
        std::string bytes = *Files::Read(here / "prefs.db");
        test.damage(bytes);
        Files::Replace(here / "prefs.db", bytes);
        const auto readable = ReadEachKey(here / "prefs.db", keys);
        if (!test.whole) {
            ASSERT_TRUE(readable.at("playerdata")) << "The cut should leave the player";
            ASSERT_FALSE(readable.at("bonusesperlevel")) << "The cut should take a record";
        }
        const auto named = [&](const std::string& key) {
            return log.Lines(fmt::format("Not carried into the fresh store: the value of {},", key)).size();
        };
        std::map<std::string, std::size_t> namedBefore;
        for (const std::string& key : keys) namedBefore[key] = named(key);
        const TestEngine engine(here);
        for (const std::string& key : keys) {
            SCOPED_TRACE(key);
            const bool reads = test.whole || readable.at(key).has_value();
            EXPECT_EQ(Prefs::Get(key), reads ? std::optional(stored.at(key)) : std::nullopt);
            EXPECT_EQ(named(key) - namedBefore[key], reads ? 0u : 1u);
        }
        EXPECT_TRUE(Prefs::IsSaving());
    }
}

/// Each table of a store is salvaged on its own: what reads of the values is kept whatever the table of long
/// texts holds or lacks, and each long text whose parts read whole is kept when the values are lost. A long
/// text that cannot be carried is named.
TEST_F(Storage, EachTableIsSalvagedOnItsOwn) {
    std::string record;
    for (int level = 0; level < 8'000; ++level) record += fmt::format("\"{}\":{},", level, level % 7);
    struct Case {
        const char* name;
        const char* sql;
        bool valuesKept;
        bool recordKept;
    };
    const Case cases[] = {
        {"long texts in a table without rowids",
         "CREATE TABLE rebuilt (key TEXT NOT NULL, place INTEGER NOT NULL, part BLOB NOT NULL, PRIMARY KEY "
         "(key, place)) WITHOUT ROWID; INSERT INTO rebuilt SELECT key, place, part FROM prefs_parts; DROP "
         "TABLE prefs_parts; ALTER TABLE rebuilt RENAME TO prefs_parts",
         true, true},
        {"values gone", "DROP TABLE prefs", false, true},
        {"a byte of the values' schema changed",
         "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = substr(sql, 1, length(sql) - 1) || '(' "
         "WHERE name = 'prefs'",
         false, true},
        {"long texts gone", "DROP TABLE prefs_parts", true, false},
        {"long texts emptied", "DELETE FROM prefs_parts", true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const fs::path here = data / test.name;
        {
            TestEngine engine(here);
            Prefs::SetInt("level", 701);
            Prefs::SetInt("coins", 18'320);
            Prefs::SetString("levelprogression", record);
        }
        Execute(here / "prefs.db", test.sql);
        const std::size_t namedBefore = log.Lines("the value of levelprogression").size();
        {
            const TestEngine engine(here);
            EXPECT_EQ(Prefs::GetInt("level"), test.valuesKept ? 701 : 0);
            EXPECT_EQ(Prefs::GetInt("coins"), test.valuesKept ? 18'320 : 0);
            EXPECT_TRUE(Prefs::GetString("levelprogression") == (test.recordKept ? record : ""));
            EXPECT_EQ(log.Lines("the value of levelprogression").size() - namedBefore,
                      test.recordKept ? 0u : 1u);
            EXPECT_TRUE(Prefs::IsSaving());
        }
        // And the fresh store keeps what was carried.
        const TestEngine engine(here);
        EXPECT_EQ(Prefs::GetInt("coins"), test.valuesKept ? 18'320 : 0);
        EXPECT_TRUE(Prefs::GetString("levelprogression") == (test.recordKept ? record : ""));
    }
}

/// A kill in the middle of the carry leaves its rollback journal, which a start without write access applies
/// to a copy of its own: the store beside it holds half of the carry.
TEST_F(Storage, AReadOnlyStartAfterAKillInTheCarryReadsThePlayer) {
    fs::create_directories(data);
    Execute(
        data / "prefs.db",
        fmt::format("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; INSERT INTO "
                    "prefs VALUES ('coins', 7), ('record', '{}')",
                    std::string(200'000, 'r')));
    const pid_t carrier = fork();
    if (carrier == 0) {
        sqlite3* database = nullptr;
        sqlite3_open((data / "prefs.db").c_str(), &database);
        // Few pages in memory, so that the carry writes the store before it commits.
        sqlite3_exec(
            database,
            "PRAGMA cache_size = 2; BEGIN IMMEDIATE; UPDATE prefs SET value = 99 WHERE key = 'coins'; "
            "CREATE TABLE prefs_carried (key TEXT PRIMARY KEY NOT NULL, value); INSERT INTO prefs_carried "
            "SELECT * FROM prefs; DROP TABLE prefs",
            nullptr, nullptr, nullptr);
        std::_Exit(EXIT_SUCCESS);
    }
    int status = -1;
    ASSERT_EQ(waitpid(carrier, &status, 0), carrier);
    ASSERT_GT(fs::file_size(data / "prefs.db-journal"), 0u);
    ExpectCoinsWithoutWriteAccess(7);
    EXPECT_TRUE(fs::exists(data / "prefs.db-journal"));
}

/// A failure is told by its own result, not by the connection's last message, which another call may have
/// left.
TEST_F(Storage, AFailureIsToldByItsOwnResult) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &database), SQLITE_OK);
    sqlite3_extended_result_codes(database, 1);
    EXPECT_NE(sqlite3_exec(database, "SELECT * FROM missing", nullptr, nullptr, nullptr), SQLITE_OK);
    const std::pair<int, const char*> cases[] = {
        {SQLITE_FULL, "database or disk is full"},
        {SQLITE_BUSY, "database is locked"},
        {SQLITE_IOERR_FSYNC, "disk I/O error"},
    };
    for (const auto& [result, message] : cases) {
        try {
            PrefsSql::Check(database, result);
            ADD_FAILURE() << message;
        } catch (const PrefsDatabase::Error& error) {
            EXPECT_STREQ(error.what(), message);
            EXPECT_EQ(error.locked, result == SQLITE_BUSY);
            EXPECT_FALSE(error.damaged);
        }
    }
    try {
        PrefsSql::Execute(database, "SELECT * FROM missing");
    } catch (const PrefsDatabase::Error& error) {
        EXPECT_STREQ(error.what(), "no such table: missing");
    }
    sqlite3_close(database);
}

/// Opening a pipe would wait for a writer for ever, whichever of the store's files it stands in for, and
/// nothing can be made through a link to nothing or a loop. One in place of a journal or its index holds
/// nothing of the store, which is kept.
TEST_F(Storage, PrefsThatAreNoFileAreSetAsideWithoutWaitingOnThem) {
    struct Case {
        const char* name;
        const char* entry;
        fs::file_type type;
        bool stored;
        /// For a link.
        const char* target = nullptr;
    };
    using enum fs::file_type;
    const Case cases[] = {
        {"pipe", "prefs.db", fifo, false},
        {"folder", "prefs.db", directory, false},
        {"journal pipe", "prefs.db-journal", fifo, true},
        {"journal folder", "prefs.db-journal", directory, true},
        {"WAL pipe", "prefs.db-wal", fifo, true},
        {"WAL index pipe", "prefs.db-shm", fifo, true},
        {"WAL pipe of no file", "prefs.db-wal", fifo, false},
        {"link to nothing", "prefs.db", symlink, false, "gone/prefs.db"},
        {"loop", "prefs.db", symlink, false, "prefs.db"},
        {"WAL link to nothing", "prefs.db-wal", symlink, true, "gone/prefs.db-wal"},
        {"journal loop", "prefs.db-journal", symlink, true, "prefs.db-journal"},
    };
    // A start that waits is ended, and so fails the case, rather than holding up the suite.
    constexpr unsigned kWatchdogSeconds = 60;
    InOwnProcess([&] {
        alarm(kWatchdogSeconds);
        for (const auto& [name, entry, type, stored, target] : cases) {
            SCOPED_TRACE(name);
            const fs::path here = data / name;
            fs::create_directories(here);
            if (stored) {
                const TestEngine engine(here);
                Prefs::SetInt("coins", 10);
            }
            if (type == fifo) {
                ASSERT_EQ(mkfifo((here / entry).c_str(), 0600), 0);
            } else if (type == symlink) {
                fs::create_symlink(target, here / entry);
            } else {
                fs::create_directory(here / entry);
            }
            const bool isStore = std::string_view(entry) == "prefs.db";
            {
                const TestEngine engine(here);
                EXPECT_EQ(Prefs::GetInt("coins"), stored ? 10 : 0);
                Prefs::SetInt("coins", 3);
            }
            const fs::path aside = here / (isStore ? "prefs.db.damaged" : std::string(entry) + ".damaged");
            EXPECT_EQ(fs::symlink_status(aside).type(), type);
            EXPECT_EQ(fs::exists(fs::symlink_status(here / "prefs.db.damaged")), isStore);
            EXPECT_TRUE(log.Has(aside.filename().string()));
            const TestEngine engine(here);
            EXPECT_EQ(Prefs::GetInt("coins"), 3);
        }
    });
}

/// The store keeps 64 bits, the preferences an int: a wider value is taken as the nearest and said so,
/// rather than wrapped, and stays on the disk until the game changes it.
TEST_F(Storage, WideIntegersAreTakenAsTheNearestAndKeptAsTheyAre) {
    using Limits = std::numeric_limits<int>;
    const std::tuple<const char*, std::int64_t, int> cases[] = {
        {"used_free_spins_today", std::int64_t{1} << 32, Limits::max()},
        {"session", (std::int64_t{1} << 40) + 7, Limits::max()},
        {"Tutorial_ftue", -(std::int64_t{1} << 40), Limits::min()},
        {"narrowest", Limits::min(), Limits::min()},
    };
    SaveCoins(10);
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((data / "prefs.db").c_str(), &database), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(database, "INSERT INTO prefs VALUES (?, ?)", -1, &statement, nullptr),
              SQLITE_OK);
    for (const auto& [key, stored, taken] : cases) {
        sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
        sqlite3_bind_int64(statement, 2, stored);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);

    for (int start = 0; start < 2; ++start) {
        TestEngine engine(data);
        for (const auto& [key, stored, taken] : cases) {
            SCOPED_TRACE(key);
            EXPECT_EQ(Prefs::Get(key), Prefs::Value(taken));
            Prefs::SetInt(key, Prefs::GetInt(key));
            EXPECT_EQ(log.Lines(key).size(), stored == taken ? 0u : start + 1u);
        }
        engine.RunFrames();
    }

    ASSERT_EQ(sqlite3_open((data / "prefs.db").c_str(), &database), SQLITE_OK);
    for (const auto& [key, stored, taken] : cases) {
        const std::string sql = fmt::format("SELECT value FROM prefs WHERE key = '{}'", key);
        ASSERT_EQ(sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int64(statement, 0), stored) << key;
        sqlite3_finalize(statement);
    }
    sqlite3_close(database);
}

/// Another program that writes to the store for a second, as a shell or a backup might: the start waits.
TEST_F(Storage, ALockHeldForASecondIsWaitedFor) {
    SaveCoins(10);
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        sqlite3* database = nullptr;
        const char held =
            sqlite3_open((data / "prefs.db").c_str(), &database) == SQLITE_OK &&
            sqlite3_exec(database, "BEGIN EXCLUSIVE; UPDATE prefs SET value = 11 WHERE key = 'coins'",
                         nullptr, nullptr, nullptr) == SQLITE_OK;
        if (write(ready[1], &held, 1) == 1) usleep(1'000'000);
        sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(database);
        std::_Exit(EXIT_SUCCESS);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_TRUE(held);
    {
        TestEngine engine(data);
        EXPECT_EQ(Prefs::GetInt("coins"), 11);
        EXPECT_TRUE(Prefs::IsSaving());
        Prefs::SetInt("coins", 12);
    }
    int status = -1;
    EXPECT_EQ(waitpid(holder, &status, 0), holder);
    EXPECT_EQ(status, 0);
    EXPECT_THAT(log.Lines(Log::Level::Error), testing::IsEmpty());
    const TestEngine engine(data);
    EXPECT_EQ(Prefs::GetInt("coins"), 12);
}

/// A lock that outlasts the wait: the game plays on from what it read, and saves all of it once the lock
/// goes, also into a fresh store in place of one of another shape.
TEST_F(Storage, ALockStillHeldIsSaidOnceAndTheSessionSavedWhenItGoes) {
    const std::string kPlayer = R"({"level":17,"coins":777})";
    const std::pair<const char*, const char*> schemas[] = {
        {"ours", "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"},
        {"third column", "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value, changed)"},
    };
    for (const auto& [name, schema] : schemas) {
        SCOPED_TRACE(name);
        const fs::path here = data / name;
        fs::create_directories(here);
        Execute(here / "prefs.db",
                fmt::format("PRAGMA journal_mode = WAL; {}; INSERT INTO prefs (key, value) VALUES "
                            "('playerdata', '{}'), ('session', 4)",
                            schema, kPlayer));
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((here / "prefs.db").c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        {
            TestEngine engine(here);
            EXPECT_EQ(Prefs::GetString("playerdata"), kPlayer);
            EXPECT_FALSE(Prefs::IsSaving());
            Prefs::SetInt("session", 5);
            engine.RunSeconds(5);
            EXPECT_FALSE(Prefs::IsSaving());
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(other);
            engine.RunSeconds(5);
            EXPECT_TRUE(Prefs::IsSaving());
        }
        EXPECT_EQ(log.Lines((here / "prefs.db").string() + " while another program holds it").size(), 1u);
        const TestEngine engine(here);
        EXPECT_EQ(Prefs::GetString("playerdata"), kPlayer);
        EXPECT_EQ(Prefs::GetInt("session"), 5);
    }
}

TEST_F(Storage, FullDiskIsReportedOnceAndSavingCatchesUp) {
    SaveCoins(10);
    std::optional<FullDisk> full(std::in_place);
    {
        TestEngine engine(data);
        Prefs::SetInt("coins", Prefs::GetInt("coins") + 1);
        engine.RunSeconds(10);
        EXPECT_FALSE(Prefs::IsSaving());
        full.reset();
        EXPECT_EQ(log.Lines("cannot be saved").size(), 1u);
        engine.RunSeconds(10);
        EXPECT_TRUE(log.Has("saved again"));
        EXPECT_TRUE(Prefs::IsSaving());
    }
    const TestEngine engine(data);
    EXPECT_EQ(Prefs::GetInt("coins"), 11);
}

TEST_F(Storage, ReadOnlyFolderIsStillRead) {
    SaveCoins(7);
    ExpectCoinsWithoutWriteAccess(7);
}

TEST_F(Storage, ReadOnlyFolderIsReadWithItsJournal) {
    PlayAndGetKilled();
    ExpectCoinsWithoutWriteAccess(10);
}

TEST_F(Storage, FailedReplaceLeavesTheOldFileAndNoDraft) {
    const fs::path file = data / "notes";
    EXPECT_EQ(Files::Read(file), std::nullopt);
    Files::Replace(file, "old");
    {
        const FullDisk full;
        EXPECT_THROW(Files::Replace(file, "new"), std::system_error);
    }
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(data), {}), 1);
}

TEST_F(Storage, AReplacedFileAndEachFolderMadeForItAreSyncedIntoTheFolderThatNamesThem) {
    const fs::path file = data / "cache" / "notes";
    // Each folder synced, and what the file then read.
    std::vector<std::pair<fs::path, std::optional<std::string>>> synced;
    Files::OnFolderSynced([&](const fs::path& at) { synced.emplace_back(at, Files::Read(file)); });
    Files::Replace(file, "old");
    Files::Replace(file, "new");
    Files::OnFolderSynced(nullptr);
    EXPECT_THAT(synced,
                testing::ElementsAre(std::pair(folder.Path(), std::nullopt), std::pair(data, std::nullopt),
                                     std::pair(data / "cache", "old"), std::pair(data / "cache", "new")));
    EXPECT_FALSE(Files::MakeFolder(data));
    EXPECT_THROW(Files::MakeFolder(file), std::system_error);
}

}  // namespace
}  // namespace glimmora
