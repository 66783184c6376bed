#include "benchmark/harness/store_watch.h"

#include <memory>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "support/engine_test.h"

namespace glimmora {
namespace {

/// A connection to a store in WAL mode, as the game keeps one.
class Connection {
public:
    explicit Connection(const std::filesystem::path& file) {
        sqlite3* handle = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &handle), SQLITE_OK);
        _handle.reset(handle);
        // The game's store, and SQLite's own mark, would copy the journal whenever it wished.
        Run("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");
    }

    void Run(const char* sql) {
        EXPECT_EQ(sqlite3_exec(_handle.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(_handle.get());
    }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle{nullptr, sqlite3_close};
};

/// A copy counts only once it has taken every page of the journal, which the next commit then writes over
/// from its head. One cut short by a reader, which still needs the pages, does not; nor does a commit.
TEST(StoreWatch, CountsTheJournalsWholeCopiesAndNotItsCommits) {
    const TempFolder folder;
    StoreWatch watch(folder.Path());
    Connection writer(folder.Path() / "prefs.db");
    Connection reader(folder.Path() / "prefs.db");
    writer.Run("CREATE TABLE prefs (value)");

    struct Step {
        const char* reads;
        const char* writes;
        int copies;
    };
    const Step steps[] = {
        {"", "INSERT INTO prefs VALUES (1)", 0},
        {"", "INSERT INTO prefs VALUES (zeroblob(2000000))", 0},
        {"BEGIN; SELECT count(*) FROM prefs", "INSERT INTO prefs VALUES (3)", 0},
        {"", "PRAGMA wal_checkpoint(PASSIVE); INSERT INTO prefs VALUES (4)", 0},
        {"COMMIT", "PRAGMA wal_checkpoint(PASSIVE); INSERT INTO prefs VALUES (5)", 1},
        {"", "INSERT INTO prefs VALUES (6)", 1},
        {"", "PRAGMA wal_checkpoint(TRUNCATE)", 1},
        {"", "INSERT INTO prefs VALUES (7)", 2},
    };
    for (const auto& [reads, writes, copies] : steps) {
        SCOPED_TRACE(fmt::format("{} | {}", reads, writes));
        reader.Run(reads);
        writer.Run(writes);
        watch.Look();
        EXPECT_EQ(watch.JournalCopies(), copies);
    }
    // The journal held the long row beside the store's copy of it, before it was cut short.
    EXPECT_GT(watch.LargestBytes(), StoreWatch::FilesBytes(folder.Path()) + 1'000'000);
}

}  // namespace
}  // namespace glimmora
