#include <cstdint>
#include <cstdlib>
#include <limits>
#include <tuple>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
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
    EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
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
    scribbled.replace(scribbled.size() / 2, 64, 64, '\xFF');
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
    };
    const char* ours = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
    const Shape shapes[] = {
        {"third column", "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value, changed)"},
        {"no primary key", "CREATE TABLE prefs (key TEXT NOT NULL, value)", "prefs",
         "INSERT INTO prefs VALUES ('session', 7)", "a second value of session"},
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
            EXPECT_EQ(Prefs::Get("session"), carried(5));
            EXPECT_EQ(Prefs::Get("volume"), carried(0.5f));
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

/// Opening a pipe would wait for a writer for ever, whichever of the store's files it stands in for. One in
/// place of a journal or its index holds nothing of the store, which is kept.
TEST_F(Storage, PrefsThatAreNoFileAreSetAsideWithoutWaitingOnThem) {
    struct Case {
        const char* name;
        const char* entry;
        fs::file_type type;
        bool stored;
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
    };
    // A start that waits is ended, and so fails the case, rather than holding up the suite.
    constexpr unsigned kWatchdogSeconds = 60;
    InOwnProcess([&] {
        alarm(kWatchdogSeconds);
        for (const auto& [name, entry, type, stored] : cases) {
            SCOPED_TRACE(name);
            const fs::path here = data / name;
            fs::create_directories(here);
            if (stored) {
                const TestEngine engine(here);
                Prefs::SetInt("coins", 10);
            }
            if (type == fifo) {
                ASSERT_EQ(mkfifo((here / entry).c_str(), 0600), 0);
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
            EXPECT_EQ(fs::exists(here / "prefs.db.damaged"), isStore);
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

}  // namespace
}  // namespace glimmora
