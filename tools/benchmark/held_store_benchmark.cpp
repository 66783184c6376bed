// What the store does for a new player when it is not alone: beside another program that keeps a read of it
// open the whole time, so that its journal cannot be copied in, and on a disk that fills. Each play wins
// quest levels through the menu, the boards and the results, with no pause but the game's own; the figures
// are the slowest update and the levels that the store kept against those won.

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "benchmark/harness/child_process.h"
#include "benchmark/harness/figures.h"
#include "benchmark/harness/quest_play.h"
#include "benchmark/harness/returning_player.h"
#include "engine/platform/prefs.h"
#include "puzzle/state/player_data.h"
#include "support/engine_test.h"
#include "support/test_disk.h"

namespace glimmora {
namespace {

constexpr int kLevels = 60;
/// Longer than the journal may get while nothing holds the store, so that the first save takes it past.
constexpr std::size_t kLongValueBytes = 4'600'000;
/// Little more than the store of these levels takes, so that the disk fills as it grows.
constexpr std::uint64_t kRoomBytes = 48 * 1024;

enum Figure { kSlowestMs, kWon, kRoomLeft, kFigures };

/// Another program that holds a read of the store from when it is asked until it ends with the game.
class OtherReader {
public:
    explicit OtherReader(const std::filesystem::path& store) {
        if (pipe(_ask) != 0 || pipe(_told) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        _pid = fork();
        if (_pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (_pid == 0) Serve(store);
    }
    OtherReader(const OtherReader&) = delete;
    OtherReader& operator=(const OtherReader&) = delete;
    ~OtherReader() {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
    }

    /// Once it holds its read.
    void Begin() {
        char byte = 1;
        if (write(_ask[1], &byte, 1) != 1 || read(_told[0], &byte, 1) != 1 || byte != 1)
            throw std::runtime_error("The other program does not hold a read of the store.");
    }

private:
    [[noreturn]] void Serve(const std::filesystem::path& store) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        char byte = 0;
        if (read(_ask[0], &byte, 1) != 1) _exit(EXIT_FAILURE);
        sqlite3* connection = nullptr;
        const bool held =
            sqlite3_open_v2(store.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_exec(connection, "BEGIN; SELECT count(*) FROM prefs", nullptr, nullptr, nullptr) ==
                SQLITE_OK;
        byte = held ? 1 : 0;
        if (write(_told[1], &byte, 1) != 1) _exit(EXIT_FAILURE);
        for (;;) pause();
    }

    int _ask[2]{};
    int _told[2]{};
    pid_t _pid = -1;
};

/// The quest levels that the store in that folder holds as won.
double LevelsKept(const std::filesystem::path& dataDir) {
    return InChildProcess([&] {
        const TestEngine engine(dataDir / "glimmora");
        return static_cast<double>(PlayerData::FromJson(Prefs::GetString("playerdata")).level - 1);
    });
}

void CheckPlays(const std::vector<std::vector<double>>& plays, const std::vector<double>& lost) {
    Figures::Check("slowest update", Figures::Median(plays[kSlowestMs]), 16, "ms");
    Figures::Note("levels won", Figures::Median(plays[kWon]));
    Figures::Check("levels lost", Figures::Median(lost), 0);
}

/// The first save takes the journal past its cap while the other program's read keeps it from being copied;
/// the play is killed at its end, with the read still held.
void BesideAReader(benchmark::State& state) {
    std::vector<std::vector<double>> plays(kFigures);
    std::vector<double> lost;
    for ([[maybe_unused]] auto _ : state) {
        const TempFolder folder;
        const std::vector<double> figures = FiguresInChildProcessKilled([&](const ReportFigures& report) {
            OtherReader reader(folder.Path() / "glimmora" / "prefs.db");
            ReturningPlayer player(folder.Path(), {}, NewPlayerStart());
            reader.Begin();
            Prefs::SetString("ballast", std::string(kLongValueBytes, '.'));
            player.Wait(0.5);
            player.TakeStats();
            for (int level = 1; level <= kLevels; ++level) WinLevel(player, level);
            std::vector<double> play(kFigures);
            play[kSlowestMs] = player.TakeStats().update.maxMs;
            play[kWon] = kLevels;
            report(play);
        });
        for (int figure = 0; figure < kFigures; ++figure) plays[figure].push_back(figures.at(figure));
        lost.push_back(figures.at(kWon) - LevelsKept(folder.Path()));
    }
    CheckPlays(plays, lost);
}

/// The disk has room for little more than the store of these levels, and the play ends with a quit.
void OnAFillingDisk(benchmark::State& state) {
    std::vector<std::vector<double>> plays(kFigures);
    std::vector<double> lost;
    for ([[maybe_unused]] auto _ : state) {
        const TempFolder folder;
        const std::vector<double> figures = FiguresInChildProcess([&] {
            TestDisk disk;
            disk.SetRoom(kRoomBytes);
            std::vector<double> play(kFigures);
            {
                ReturningPlayer player(folder.Path(), {}, NewPlayerStart());
                player.TakeStats();
                for (int level = 1; level <= kLevels; ++level) WinLevel(player, level);
                play[kSlowestMs] = player.TakeStats().update.maxMs;
                play[kWon] = kLevels;
            }
            play[kRoomLeft] = static_cast<double>(disk.Room());
            return play;
        });
        for (int figure = 0; figure < kFigures; ++figure) plays[figure].push_back(figures.at(figure));
        lost.push_back(figures.at(kWon) - LevelsKept(folder.Path()));
    }
    CheckPlays(plays, lost);
    Figures::Note("room left at the end", Figures::Median(plays[kRoomLeft]) / 1024, "KB");
}

BENCHMARK(BesideAReader)->Iterations(5);
BENCHMARK(OnAFillingDisk)->Iterations(5);

}  // namespace
}  // namespace glimmora
