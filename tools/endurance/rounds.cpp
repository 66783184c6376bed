/*
 * Plays seeded rounds and judges each launch of the game by the way its child process ends. The
 * play function launches through Apart or ApartUntilKilled; both fork in RunChild, let BeChild run
 * the launch, and check the wait status. A wrong end becomes an exception in the parent, which
 * PlayRounds reports before it goes on to the next seed. Log and result come back through files in
 * the round's folder, since the processes share no memory after the fork.
 */
#include "endurance/rounds.h"

#include <csignal>
#include <cstring>
#include <span>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <sys/time.h>
#include <sys/wait.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/descriptor.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

// With these a hang prints its stack, and a runaway allocation does not take the computer with it.
extern "C" const char* __asan_default_options() {  // NOLINT
    return "handle_abort=1:hard_rss_limit_mb=3000";
}

namespace glimmora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLogName = "log.txt";
constexpr const char* kResultName = "result.json";
constexpr std::size_t kLinesShown = 40;
/// After so many, the rest would mostly repeat them.
constexpr int kMostFailures = 20;

/// A loop is caught by the processor time it uses, which a busy computer does not stretch. A deadlock uses
/// none.
constexpr int kHangProcessorSeconds = 20;
constexpr int kHangRealSeconds = 300;

// A signal may arrive in the middle of an allocation or a print, so this uses write, which is
// allowed in a handler, and not fmt. The abort then brings out the stack through handle_abort.
void AbortAsHung(int /*signal*/) {
    constexpr std::string_view kMessage = "The game hangs.\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, kMessage.data(), kMessage.size());
    std::abort();
}

// Every path must end the process here: a child that returned would go on with the parent's
// rounds.
[[noreturn]] void BeChild(const Round& round, const std::function<void()>& launch) {
    if (!round.trace) {
        const Descriptor log(round.folder / kLogName, O_WRONLY | O_CREAT | O_APPEND);
        dup2(log.Number(), STDERR_FILENO);
    }
    // The handlers come before the timers that ShowSignOfLife starts, because either signal would
    // by default end the child without a message.
    std::signal(SIGPROF, AbortAsHung);
    std::signal(SIGALRM, AbortAsHung);
    ShowSignOfLife();
    try {
        launch();
    } catch (...) {
        fmt::print(stderr, "{}\n", Log::Describe(std::current_exception()));
        std::_Exit(EXIT_FAILURE);
    }
    // A full exit, so that the leak checker has its say.
    std::exit(EXIT_SUCCESS);
}

/// The child's wait status.
int RunChild(const Round& round, const std::function<void()>& launch) {
    // Text still in the buffers would be copied by the fork and printed a second time at the
    // child's exit.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) BeChild(round, launch);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        throw std::system_error(errno, std::generic_category(), "Starting the game");
    }
    return status;
}

[[noreturn]] void ThrowForEnd(int status) {
    throw std::runtime_error(WIFSIGNALED(status)
                                 ? fmt::format("The game died: {}.", strsignal(WTERMSIG(status)))
                                 : fmt::format("The game ended with status {}.", WEXITSTATUS(status)));
}

void Report(const Round& round, const std::string& command, const std::exception& error) {
    // Read before the rename takes this path away. A traced round has written no log here, which
    // counts as empty.
    const std::string log = Files::Read(round.folder / kLogName).value_or("");
    const std::vector<std::string_view> lines = Strings::Split(log, '\n');
    const fs::path kept = round.folder.string() + "-failed";
    fs::rename(round.folder, kept);
    fmt::print("{}\nFAILED: {} Its files are in {}\nReplay: glimmora-endure {} --seed {}\n\n",
               fmt::join(std::span(lines).last(std::min(lines.size(), kLinesShown)), "\n"), error.what(),
               kept.string(), command, round.seed);
}

}  // namespace

Json Round::Apart(const std::function<Json()>& launch) const {
    const int status = RunChild(*this, [&] { Files::Replace(folder / kResultName, launch().dump()); });
    if (status != 0) ThrowForEnd(status);
    return Json::parse(Files::Read(folder / kResultName).value());
}

void Round::ApartUntilKilled(const std::function<void()>& launch) const {
    const int status = RunChild(*this, launch);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) ThrowForEnd(status);
}

bool PlayRounds(const RoundOptions& options, int count, const std::string& command,
                const std::function<void(const Round&)>& play) {
    int played = 0;
    int failures = 0;
    for (; played < count && failures < kMostFailures; ++played) {
        const TempFolder folder;
        Round round{options, folder.Path()};
        // Starting from seed 7, the third round has played at 2 and gets seed 9, which also
        // replays it alone.
        round.seed += played;
        try {
            play(round);
        } catch (const std::exception& error) {
            Report(round, command, error);
            ++failures;
        }
    }
    fmt::print("Seeds {} to {}: {} of {} rounds failed.\n", options.seed, options.seed + played - 1, failures,
               played);
    return failures == 0;
}

void ShowSignOfLife() {
    // No interval is set, so each timer fires once unless the next call starts it afresh. A fork
    // does not pass timers on, so the child must call this itself.
    const itimerval limit{.it_value = {.tv_sec = kHangProcessorSeconds}};
    setitimer(ITIMER_PROF, &limit, nullptr);
    alarm(kHangRealSeconds);
}

}  // namespace glimmora
