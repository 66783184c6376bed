// The slowest frame of a start, and of opening a board, when the remote values or the stored user properties
// are as wide or as long as their caps let them be.

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "benchmark/harness/child_process.h"
#include "benchmark/harness/figures.h"
#include "benchmark/harness/returning_player.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/prefs.h"
#include "sdk/norvik_sdk.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace glimmora {
namespace {

constexpr double kBudgetMs = 16;
constexpr double kOpeningBudgetMs = 150;
/// Each figure is the median of so many plays.
constexpr int kPlays = 5;
/// What the answer must hold for the returning player.
constexpr std::string_view kFirstMember = R"("show_interstitial":false)";

/// A JSON object of `members` members after `first`, written as text: built as a value, it would cost the
/// square of its width.
std::string WideObject(std::string_view first, std::string_view memberFormat, int members) {
    std::string text = fmt::format("{{{}", first);
    for (int i = 0; i < members; ++i) text += fmt::format(fmt::runtime(memberFormat), i, i % 10);
    return text + '}';
}

/// As the parameters of a hundred thousand experiments.
std::string HundredThousandKeys() {
    return WideObject(kFirstMember, R"(,"t{0}":{0})", 100'000);
}

/// Members so short that nearly as many as can be pass the cap on an answer's length.
std::string SevenHundredThousandKeys() {
    return WideObject(kFirstMember, R"(,"t{0}":{1})", 700'000);
}

/// One text that fills the answer up to its cap.
std::string LongString() {
    const std::string start = fmt::format(R"({{{},"s":")", kFirstMember);
    return start + std::string(HttpRequest{}.maxBodyBytes - start.size() - 2, 'x') + "\"}";
}

std::string FourMillionNumbers() {
    std::string text = fmt::format(R"({{{},"a":[0)", kFirstMember);
    for (int i = 1; i < 4'000'000; ++i) text += fmt::format(",{}", i % 10);
    return text + "]}";
}

/// The slowest update of a start in a process of its own, which the remote values must reach.
double SlowestStart(const std::filesystem::path& folder, const DriverOptions& options,
                    const ReturningPlayer::Start& start) {
    return InChildProcess([&] {
        ReturningPlayer player(folder, options, start);
        if (!NorvikSdk::IsRemoteConfigFetched()) throw std::runtime_error("The remote values did not come.");
        return player.TakeStats().update.maxMs;
    });
}

/// From the server at a first start, and from the cache at the next, each in a process of its own.
void WideRemoteAnswer(benchmark::State& state, std::string (*makeAnswer)()) {
    const std::string answer = makeAnswer();
    if (answer.size() > HttpRequest{}.maxBodyBytes) throw std::logic_error("The answer passes the cap.");
    std::vector<double> served;
    std::vector<double> cached;
    for ([[maybe_unused]] auto _ : state) {
        for (int play = 0; play < kPlays; ++play) {
            const TempFolder folder;
            LoopbackServer server;
            server.Answer({.body = answer});
            const ReturningPlayer::Start start{.remoteConfigUrl = server.Address("/config")};
            const auto slowestUpdate = [&](const DriverOptions& options) {
                return SlowestStart(folder.Path(), options, start);
            };
            served.push_back(slowestUpdate({}));
            // Within the twelve hours for which an answer serves.
            DriverOptions later;
            later.now += std::chrono::hours(1);
            cached.push_back(slowestUpdate(later));
            if (server.Requests().size() != 1)
                throw std::runtime_error("The second start asked the server again.");
        }
    }
    Figures::Check("slowest update, from the server", Figures::Median(served), kBudgetMs, "ms");
    Figures::Check("slowest update, from the cache", Figures::Median(cached), kBudgetMs, "ms");
}

/// Activated values of 700,000 keys that give way at the next start: to a kept answer that was fetched but
/// not yet activated, and to the server's.
void WideActiveValuesGiveWay(benchmark::State& state) {
    const std::string wide = SevenHundredThousandKeys();
    const std::string narrow = fmt::format("{{{},\"capping\":30}}", kFirstMember);
    std::vector<double> fromCache;
    std::vector<double> fromServer;
    for ([[maybe_unused]] auto _ : state) {
        for (int play = 0; play < kPlays; ++play) {
            for (const bool kept : {true, false}) {
                const TempFolder folder;
                LoopbackServer server;
                server.Answer({.body = narrow});
                const ReturningPlayer::Start start{.remoteConfigUrl = server.Address("/config")};
                DriverOptions first;
                first.dataDir = folder.Path();
                const std::filesystem::path files = first.DataFolder() / "remote_config";
                const auto slowestUpdate = [&](const DriverOptions& options) {
                    return SlowestStart(folder.Path(), options, start);
                };
                slowestUpdate(first);
                Files::Replace(files / "active.json", wide);
                if (!kept) std::filesystem::remove(files / "fetched.json");
                DriverOptions later;
                later.now += std::chrono::hours(1);
                (kept ? fromCache : fromServer).push_back(slowestUpdate(later));
                if (Files::Read(files / "active.json") != narrow)
                    throw std::runtime_error("The wide values did not give way.");
                if (server.Requests().size() != (kept ? 1U : 2U))
                    throw std::runtime_error("The server was asked when it should not be, or not asked.");
            }
        }
    }
    Figures::Check("slowest update, to a kept answer", Figures::Median(fromCache), kBudgetMs, "ms");
    Figures::Check("slowest update, to the server's", Figures::Median(fromServer), kBudgetMs, "ms");
}

void WideUserProperties(benchmark::State& state) {
    const std::string stored = WideObject(R"("sdk_version":"0")", R"(,"p{0}":"{0}")", 100'000);
    // Each event carries the properties, and is still written.
    const ReturningPlayer::Start start{.outboxMaxBytes = 1 << 30};
    std::vector<double> starting;
    std::vector<double> opening;
    for ([[maybe_unused]] auto _ : state) {
        for (int play = 0; play < kPlays; ++play) {
            const TempFolder folder;
            // Stored by an earlier run, so that the start measured reads them rather than writes them.
            InChildProcess([&] {
                ReturningPlayer player(folder.Path(), {}, start);
                Prefs::SetString("local.user_properties", stored);
                player.Wait(1);
                return 0.0;
            });
            const std::vector<double> figures = FiguresInChildProcess([&] {
                ReturningPlayer player(folder.Path(), {}, start);
                const double atStart = player.TakeStats().update.maxMs;
                player.OpenProBoard();
                player.Wait(1);
                return std::vector{atStart, player.TakeStats().update.maxMs};
            });
            starting.push_back(figures.at(0));
            opening.push_back(figures.at(1));
        }
    }
    Figures::Check("slowest update at the start", Figures::Median(starting), kBudgetMs, "ms");
    Figures::Check("slowest update opening a board", Figures::Median(opening), kOpeningBudgetMs, "ms");
}

BENCHMARK_CAPTURE(WideRemoteAnswer, keys_100k, HundredThousandKeys)->Iterations(1);
BENCHMARK_CAPTURE(WideRemoteAnswer, keys_700k, SevenHundredThousandKeys)->Iterations(1);
BENCHMARK_CAPTURE(WideRemoteAnswer, string_8MiB, LongString)->Iterations(1);
BENCHMARK_CAPTURE(WideRemoteAnswer, numbers_4M, FourMillionNumbers)->Iterations(1);
BENCHMARK(WideActiveValuesGiveWay)->Iterations(1);
BENCHMARK(WideUserProperties)->Iterations(1);

}  // namespace
}  // namespace glimmora
