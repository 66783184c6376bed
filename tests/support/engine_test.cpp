/*
 * Gives the cases a temporary folder, a recorded log, an engine on a virtual clock and child
 * processes to run in. Time passes in fixed steps on the calling thread, and each step first lets
 * the background jobs go idle, so how long a job really takes does not decide the frame it ends
 * in. A child is a fork of the test program: its checks are turned into an exit status or a
 * signal, which the parent then checks.
 */
#include "support/engine_test.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/async/background.h"

namespace glimmora {
namespace {

constexpr int kFramesPerSecond = 60;

EngineOptions TestOptions(const std::filesystem::path& dataFolder) {
    using namespace std::chrono;
    return {.dataFolder = dataFolder, .seed = 1, .startTime = sys_days(2026y / March / 1) + 12h};
}

}  // namespace

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "glimmora-test-XXXXXX";
    // `mkdtemp` fills in the six X's in place, so the string must be writable and holds the real
    // path afterwards.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    _path = name;
}

TempFolder::~TempFolder() {
    // With an error code the removal reports a failure instead of throwing, which would end the
    // program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::vector<std::string> LogRecorder::Lines(std::string_view fragment) const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> lines;
    for (const auto& [level, text] : _lines) {
        // An empty fragment is found in every text, so the default argument gives all lines.
        if (text.find(fragment) != std::string::npos) lines.push_back(text);
    }
    return lines;
}

std::vector<std::string> LogRecorder::Lines(Log::Level level) const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> lines;
    for (const auto& [lineLevel, text] : _lines) {
        if (lineLevel == level) lines.push_back(text);
    }
    return lines;
}

void LogRecorder::Record(Log::Level level, std::string_view text) {
    const std::lock_guard lock(_mutex);
    _lines.emplace_back(level, text);
}

TestEngine::TestEngine(const std::filesystem::path& dataFolder) : Engine(TestOptions(dataFolder)) {}

void TestEngine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Background::WaitUntilIdle();
        RunFrame(1.0 / kFramesPerSecond);
    }
}

void TestEngine::RunSeconds(double seconds) {
    // Half a second is 30 frames.
    RunFrames(RoundToInt(seconds * kFramesPerSecond));
}

bool TestEngine::RunUntil(const std::function<bool()>& done, double limit) {
    // The default limit of 30 seconds allows 1800 frames. `done` is asked before each of them and
    // once more after the last, so a condition met by the final frame still counts.
    for (int frames = RoundToInt(limit * kFramesPerSecond); frames > 0 && !done(); --frames) RunFrames();
    return done();
}

namespace {

int FailedChecks() {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int i = 0; i < result.total_part_count(); ++i) failed += result.GetTestPartResult(i).failed();
    return failed;
}

void RunChild(const std::function<void()>& body, bool killed) {
    // Text still in the buffers would be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1) << std::strerror(errno);
    if (child == 0) {
        // The child also inherits the failures from before the fork; counting from here keeps them
        // out of the choice to kill.
        const int failedBefore = FailedChecks();
        try {
            body();
        } catch (...) {
            ADD_FAILURE() << Log::Describe(std::current_exception());
        }
        // SIGKILL leaves no time to flush, so the messages of the body go out first.
        std::fflush(nullptr);
        // A failed check must reach the parent as a failed exit.
        if (killed && FailedChecks() == failedBefore) raise(SIGKILL);
        // A full exit, so that the leak checker has its say.
        std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (killed) {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "The child process failed or crashed; see its output above.";
    } else {
        EXPECT_EQ(status, 0) << "The child process failed or crashed; see its output above.";
    }
}

}  // namespace

void InOwnProcess(const std::function<void()>& body) {
    RunChild(body, false);
}

void InOwnProcessUntilKilled(const std::function<void()>& body) {
    RunChild(body, true);
}

}  // namespace glimmora
