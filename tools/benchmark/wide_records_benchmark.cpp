// The slowest frame of a start, and of opening a board, when the remote values or the stored user properties
// have a hundred thousand members, as the parameters of that many experiments.

#include <chrono>
#include <stdexcept>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "benchmark/harness/child_process.h"
#include "benchmark/harness/figures.h"
#include "benchmark/harness/returning_player.h"
#include "engine/platform/prefs.h"
#include "sdk/norvik_sdk.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace glimmora {
namespace {

constexpr int kMembers = 100'000;
constexpr double kBudgetMs = 150;

/// A JSON object of `kMembers` members after `first`, written as text: built as a value, it would cost the
/// square of its width.
std::string WideObject(std::string_view first, std::string_view memberFormat) {
    std::string text = fmt::format("{{{}", first);
    for (int i = 0; i < kMembers; ++i) text += fmt::format(fmt::runtime(memberFormat), i);
    return text + '}';
}

/// From the server at the first start, and from the cache at the next.
void WideRemoteAnswer(benchmark::State& state) {
    const TempFolder folder;
    LoopbackServer server;
    server.Answer({.body = WideObject(R"("show_interstitial":false)", R"(,"t{0}":{0})")});
    const ReturningPlayer::Start start{.remoteConfigUrl = server.Address("/config")};
    const auto slowestUpdate = [&](const DriverOptions& options) {
        ReturningPlayer player(folder.Path(), options, start);
        if (!NorvikSdk::IsRemoteConfigFetched()) throw std::runtime_error("The remote values did not come.");
        return player.TakeStats().update.maxMs;
    };
    double served = 0;
    double cached = 0;
    for ([[maybe_unused]] auto _ : state) {
        served = InChildProcess([&] { return slowestUpdate({}); });
        // Within the twelve hours for which an answer serves.
        DriverOptions later;
        later.now += std::chrono::hours(1);
        cached = slowestUpdate(later);
    }
    if (server.Requests().size() != 1) throw std::runtime_error("The second start asked the server again.");
    Figures::Check("slowest update, from the server", served, kBudgetMs, "ms");
    Figures::Check("slowest update, from the cache", cached, kBudgetMs, "ms");
}

void WideUserProperties(benchmark::State& state) {
    const TempFolder folder;
    const std::string stored = WideObject(R"("sdk_version":"0")", R"(,"p{0}":"{0}")");
    // Each event carries the properties, and is still written.
    const ReturningPlayer::Start start{.prepare = [&] { Prefs::SetString("local.user_properties", stored); },
                                       .outboxMaxBytes = 1 << 30};
    double starting = 0;
    double opening = 0;
    for ([[maybe_unused]] auto _ : state) {
        ReturningPlayer player(folder.Path(), {}, start);
        starting = player.TakeStats().update.maxMs;
        player.OpenProBoard();
        player.Wait(1);
        opening = player.TakeStats().update.maxMs;
    }
    Figures::Check("slowest update at the start", starting, kBudgetMs, "ms");
    Figures::Check("slowest update opening a board", opening, kBudgetMs, "ms");
}

BENCHMARK(WideRemoteAnswer)->Iterations(1);
BENCHMARK(WideUserProperties)->Iterations(1);

}  // namespace
}  // namespace glimmora
