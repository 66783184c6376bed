#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/platform/prefs.h"
#include "support/engine_test.h"
#include "support/test_disk.h"

namespace glimmora {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPageBytes = 4096;
/// The journal's file is cut back to this when it begins again, give or take a commit.
constexpr std::uintmax_t kJournalBoundBytes = 2 * 1024 * 1024 + 64 * 1024;

/// Another program with the store open, as a viewer, a backup or a shell would have it.
class OtherProgram {
public:
    explicit OtherProgram(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &_connection), SQLITE_OK);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    ~OtherProgram() {
        sqlite3_exec(_connection, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(_connection);
    }

    void Run(const char* sql) {
        EXPECT_EQ(sqlite3_exec(_connection, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(_connection);
    }

private:
    sqlite3* _connection = nullptr;
};

/// A record of about that many of the journal's pages, which differs from the last in one place.
std::string Record(std::size_t pages, int level) {
    std::string text(pages * kPageBytes, '.');
    for (std::size_t at = 0; at < text.size(); at += 97) text[at] = static_cast<char>('a' + at % 26);
    const std::string mark = fmt::format("<{:06}>", level);
    text.replace(static_cast<std::size_t>(level) * 4000 % (text.size() - mark.size()), mark.size(), mark);
    return text;
}

/// Ends the process here, with the engine and the disk still live, as the system's kill would; where a check
/// has failed, as a failure.
[[noreturn]] void KilledHere() {
    std::fflush(nullptr);
    if (!testing::Test::HasFailure()) raise(SIGKILL);
    std::_Exit(EXIT_FAILURE);
}

std::uintmax_t JournalBytes(const fs::path& data) {
    std::error_code missing;
    const std::uintmax_t bytes = fs::file_size(data / "prefs.db-wal", missing);
    return missing ? 0 : bytes;
}

/// What keeps the journal from being copied or the saves from being written, for a while.
struct Trouble {
    const char* name;
    /// A long value saved as the trouble begins, to take the journal past a mark, in pages.
    std::size_t firstPages;
    std::function<void(TestDisk&, std::optional<OtherProgram>&, const fs::path& file)> begin;
    std::function<void(TestDisk&, std::optional<OtherProgram>&)> end;
    /// Whether the saves go on during it, so that a kill or a quit meanwhile keeps every level.
    bool savesGoOn;
    /// What the log says of it, once; none for no error.
    const char* said;
};

/// Another program's read, held from before a first save of that many pages.
Trouble HeldRead(const char* name, std::size_t firstPages) {
    return {name,
            firstPages,
            [](TestDisk&, std::optional<OtherProgram>& other, const fs::path& file) {
                other.emplace(file);
                other->Run("BEGIN; SELECT count(*) FROM prefs");
            },
            [](TestDisk&, std::optional<OtherProgram>& other) { other.reset(); },
            true,
            "Another program holds"};
}

const Trouble kTroubles[] = {
    HeldRead("a read held past the copy's mark", 300),
    HeldRead("a read held past the mark of beginning again", 600),
    HeldRead("a read held past the cap", 1200),
    {"a write lock held", 0,
     [](TestDisk&, auto& other, const fs::path& file) {
         other.emplace(file);
         other->Run("BEGIN IMMEDIATE");
     },
     [](TestDisk&, auto& other) { other.reset(); }, false, "cannot be saved for now"},
    {"the copy's writes failing", 1200,
     [](TestDisk& disk, auto&, const fs::path&) { disk.FailWritesTo("prefs.db"); },
     [](TestDisk& disk, auto&) { disk.StopFailing(); }, true, "cannot be copied into them"},
    {"a full disk, with the journal's room given back", 0,
     [](TestDisk& disk, auto&, const fs::path&) { disk.SetRoom(96 * 1024); },
     [](TestDisk& disk, auto&) { disk.SetRoom(std::nullopt); }, true, nullptr},
    {"a full disk, with no room to give back", 0,
     [](TestDisk& disk, auto&, const fs::path& file) {
         // The journal is copied in and cut already.
         OtherProgram(file).Run("PRAGMA wal_checkpoint(TRUNCATE)");
         disk.SetRoom(0);
     },
     [](TestDisk& disk, auto&) { disk.SetRoom(std::nullopt); }, false, "cannot be saved for now"},
};

void PrintTo(const Trouble& trouble, std::ostream* out) {
    *out << trouble.name;
}

enum class End { Kill, Quit };

class Journal : public testing::TestWithParam<std::tuple<Trouble, End>> {
protected:
    TempFolder folder;
    fs::path data = folder.Path() / "game";
};

/// Wins a level a frame: the journal's work beside the frames ends after each, and a save that it lets is
/// tried at once.
void WinLevel(TestEngine& engine, int level, std::size_t recordPages) {
    Prefs::SetInt("level", level);
    Prefs::SetString("record", Record(recordPages, level));
    engine.RunFrames();
    Prefs::WaitForJournal();
    engine.RunFrames();
    Prefs::WaitForJournal();
}

/// A player who wins a level a frame, while another program or the disk is in the way and after. Each level
/// that a save reached is kept, by a kill or by a quit, whatever the state of the journal then; and once
/// the trouble ends, the journal is copied and comes back within its bound.
TEST_P(Journal, EveryLevelSavedIsKeptAndTheJournalComesBack) {
    constexpr int kLevelsBefore = 3;
    constexpr int kLevelsDuring = 6;
    constexpr int kLevelsAfter = 4;
    constexpr std::size_t kRecordPages = 100;
    const auto& [trouble, end] = GetParam();
    const auto body = [&] {
        // Played once and let go, so that the record is in the store and the journal is empty.
        {
            TestEngine engine(data);
            Prefs::SetString("record", Record(kRecordPages, 0));
            engine.RunFrames();
        }
        TestDisk disk;
        LogRecorder log;
        std::optional<OtherProgram> other;
        int level = 1;
        {
            TestEngine engine(data);
            for (; level <= kLevelsBefore; ++level) WinLevel(engine, level, kRecordPages);
            trouble.begin(disk, other, data / "prefs.db");
            if (trouble.firstPages > 0) Prefs::SetString("first", Record(trouble.firstPages, 0));
            bool saving = true;
            for (int during = 0; during < kLevelsDuring; ++during, ++level) {
                WinLevel(engine, level, kRecordPages);
                saving = saving && Prefs::IsSaving();
            }
            EXPECT_EQ(saving, trouble.savesGoOn);
            if (trouble.said) {
                EXPECT_EQ(log.Lines(trouble.said).size(), 1u) << trouble.said;
            } else {
                EXPECT_THAT(log.Lines(Log::Level::Error), testing::IsEmpty());
            }
            if (!trouble.savesGoOn) {
                trouble.end(disk, other);
                engine.RunSeconds(3);
                Prefs::WaitForJournal();
                EXPECT_TRUE(Prefs::IsSaving());
            }
            // Killed, or quit, while saves go on in spite of the trouble.
            if (end == End::Kill) KilledHere();
        }
        trouble.end(disk, other);
        TestEngine engine(data);
        for (int after = 0; after < kLevelsAfter; ++after, ++level) WinLevel(engine, level, kRecordPages);
        EXPECT_LE(JournalBytes(data), kJournalBoundBytes);
    };
    int levels = kLevelsBefore + kLevelsDuring;
    if (end == End::Kill) {
        InOwnProcessUntilKilled(body);
    } else {
        InOwnProcess(body);
        levels += kLevelsAfter;
    }
    const TestEngine engine(data);
    EXPECT_EQ(Prefs::GetInt("level"), levels);
    EXPECT_TRUE(Prefs::GetString("record") == Record(kRecordPages, levels));
    if (trouble.firstPages > 0) {
        EXPECT_TRUE(Prefs::GetString("first") == Record(trouble.firstPages, 0));
    }
}

/// A kill while the journal's copy, or its cut on a full disk, is stopped in the middle of its writes: every
/// level whose save reached the journal is kept, and the saves put off while the copy held the store are
/// what a failed save loses.
TEST(JournalKill, AKillInTheMiddleOfTheCopyKeepsEverySavedLevel) {
    struct Case {
        const char* name;
        bool fullDisk;
        int kept;
    };
    const Case cases[] = {{"copying", false, 5}, {"starting again to give back room", true, 3}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TempFolder folder;
        const fs::path data = folder.Path() / "game";
        InOwnProcessUntilKilled([&] {
            TestDisk disk;
            TestEngine engine(data);
            for (int level = 1; level <= 3; ++level) WinLevel(engine, level, 10);
            disk.HoldWritesTo("prefs.db");
            if (test.fullDisk) {
                disk.SetRoom(0);
            } else {
                Prefs::SetString("first", Record(300, 0));
            }
            Prefs::SetInt("level", 4);
            engine.RunFrames();
            // Ended here where nothing is held, as the end of the run would wait for what is.
            if (!disk.WaitForAHeldWrite()) ADD_FAILURE() << "No write of the journal's work is held.";
            if (testing::Test::HasFailure()) KilledHere();
            Prefs::SetInt("level", 5);
            engine.RunFrames();
            EXPECT_EQ(Prefs::IsSaving(), !test.fullDisk);
            KilledHere();
        });
        const TestEngine engine(data);
        EXPECT_EQ(Prefs::GetInt("level"), test.kept);
        if (!test.fullDisk) {
            EXPECT_TRUE(Prefs::GetString("first") == Record(300, 0));
        }
    }
}

/// A quit in the frame after a save that found the disk full: the journal's room is given back, and the
/// save tried again.
TEST(JournalRoom, AQuitOnAFullDiskSavesInTheRoomOfTheJournal) {
    TempFolder folder;
    const fs::path data = folder.Path() / "game";
    InOwnProcess([&] {
        TestDisk disk;
        TestEngine engine(data);
        for (int level = 1; level <= 5; ++level) {
            Prefs::SetInt("level", level);
            Prefs::SetString("record", Record(10, level));
            engine.RunFrames();
        }
        // Room for the store to take in what its journal holds, but not for the next save beside it.
        disk.SetRoom(120 * 1024);
        Prefs::SetInt("level", 6);
        Prefs::SetString("extra", Record(25, 6));
        engine.RunFrames();
        EXPECT_FALSE(Prefs::IsSaving());
    });
    const TestEngine engine(data);
    EXPECT_EQ(Prefs::GetInt("level"), 6);
    EXPECT_TRUE(Prefs::GetString("extra") == Record(25, 6));
}

INSTANTIATE_TEST_SUITE_P(EachTrouble, Journal,
                         testing::Combine(testing::ValuesIn(kTroubles),
                                          testing::Values(End::Kill, End::Quit)),
                         [](const auto& test) {
                             std::string name = std::get<0>(test.param).name;
                             std::erase_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name + (std::get<1>(test.param) == End::Kill ? "ThenAKill" : "ThenAQuit");
                         });

/// What a won level saved reaches the disk for good within the level, with no frame waiting for it: a power
/// cut takes at most the level being played.
TEST(JournalSync, AWonLevelIsOnTheDiskForGoodWithinTheLevel) {
    TempFolder folder;
    const fs::path data = folder.Path() / "game";
    const fs::path afterCut = folder.Path() / "after the cut";
    InOwnProcessUntilKilled([&] {
        TestDisk disk;
        disk.KeepWhatIsSynced();
        TestEngine engine(data);
        for (int level = 1; level <= 3; ++level) {
            Prefs::SetInt("level", level);
            Prefs::SetString("record", Record(2, level));
            engine.RunFrames();
            // Playing on through the level, without a save.
            engine.RunSeconds(5);
        }
        Prefs::WaitForJournal();
        disk.CutPowerInto(afterCut);
        KilledHere();
    });
    const TestEngine engine(afterCut);
    EXPECT_EQ(Prefs::GetInt("level"), 3);
    EXPECT_TRUE(Prefs::GetString("record") == Record(2, 3));
}

}  // namespace
}  // namespace glimmora
