#include <cstdlib>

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

/// A table that reads well but that saving cannot use, or that loses changes at the next start.
TEST_F(Storage, PrefsTableOfAnotherShapeIsSetAsideAndTheGameStarts) {
    const std::pair<const char*, const char*> shapes[] = {
        {"third column",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value, changed);"
         "INSERT INTO prefs VALUES ('coins', 10, 0)"},
        {"no primary key",
         "CREATE TABLE prefs (key TEXT NOT NULL, value); INSERT INTO prefs VALUES ('coins', 10)"},
        {"view",
         "CREATE TABLE kept (key TEXT PRIMARY KEY, value); INSERT INTO kept VALUES ('coins', 10);"
         "CREATE VIEW prefs AS SELECT key, value FROM kept"},
        {"typed value",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT) WITHOUT ROWID;"
         "INSERT INTO prefs VALUES ('coins', 10)"},
        {"unique value",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value UNIQUE) WITHOUT ROWID;"
         "INSERT INTO prefs VALUES ('coins', 10)"},
    };
    for (const auto& [name, sql] : shapes) {
        SCOPED_TRACE(name);
        const fs::path here = data / name;
        fs::create_directories(here);
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((here / "prefs.db").c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(database);
        sqlite3_close(database);
        const std::optional<std::string> content = Files::Read(here / "prefs.db");
        {
            const TestEngine engine(here);
            EXPECT_EQ(Prefs::GetInt("coins"), 0);
            Prefs::SetInt("coins", 3);
            Prefs::SetInt("level", 3);
        }
        EXPECT_TRUE(Files::Read(here / "prefs.db.damaged") == content) << "It is not kept as it was.";
        EXPECT_TRUE(log.Has((here / "prefs.db.damaged").string()));
        const TestEngine engine(here);
        EXPECT_EQ(Prefs::GetInt("coins"), 3);
        EXPECT_EQ(Prefs::GetInt("level"), 3);
    }
}

/// Opening a pipe would wait for a writer for ever.
TEST_F(Storage, PrefsThatAreNoFileAreSetAsideWithoutWaitingOnThem) {
    const std::pair<const char*, fs::file_type> cases[] = {{"pipe", fs::file_type::fifo},
                                                           {"folder", fs::file_type::directory}};
    for (const auto& [name, type] : cases) {
        const fs::path here = data / name;
        fs::create_directories(here);
        if (type == fs::file_type::fifo) {
            ASSERT_EQ(mkfifo((here / "prefs.db").c_str(), 0600), 0);
        } else {
            fs::create_directory(here / "prefs.db");
        }
        {
            const TestEngine engine(here);
            Prefs::SetInt("coins", 3);
        }
        EXPECT_EQ(fs::symlink_status(here / "prefs.db.damaged").type(), type);
        EXPECT_TRUE(log.Has((here / "prefs.db.damaged").string()));
        const TestEngine engine(here);
        EXPECT_EQ(Prefs::GetInt("coins"), 3);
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

}  // namespace
}  // namespace glimmora
