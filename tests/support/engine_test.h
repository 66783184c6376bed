#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace glimmora {

/// A fresh folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Keeps what is logged during its life.
class LogRecorder {
public:
    /// The lines that contain `fragment`.
    std::vector<std::string> Lines(std::string_view fragment = {}) const;
    std::vector<std::string> Lines(Log::Level level) const;
    bool Has(std::string_view fragment) const { return !Lines(fragment).empty(); }

private:
    void Record(Log::Level level, std::string_view text);

    mutable std::mutex _mutex;
    std::vector<std::pair<Log::Level, std::string>> _lines;
    Log::Listener _listener{[this](Log::Level level, std::string_view text) { Record(level, text); }};
};

/// An engine with no scene on a virtual clock of 60 frames a second, from noon UTC on 1 March 2026. Each
/// frame waits first for the background jobs, which so end in the frame after the one that gave them.
class TestEngine : public Engine {
public:
    explicit TestEngine(const std::filesystem::path& dataFolder);

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until `done` holds; false when it still does not after `limit` virtual seconds.
    bool RunUntil(const std::function<bool()>& done, double limit = 30);
};

/// A case with a running engine. It fails when an exception reaches the engine that it did not expect.
class EngineTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(Log::ExceptionCount(), expectedExceptions); }

    TempFolder folder;
    LogRecorder log;
    TestEngine engine{folder.Path()};
    int expectedExceptions = 0;
};

/// Runs `body` in a child process, with fresh static state: this is how a case restarts the game. A failed
/// check or a crash in there fails the case. The case itself must not have started an engine or a thread.
void InOwnProcess(const std::function<void()>& body);
/// The same, but the child is killed with SIGKILL once `body` has returned, as a phone's system ends an app:
/// nothing of the end of a run happens, and only what has reached the disk is left.
void InOwnProcessUntilKilled(const std::function<void()>& body);

}  // namespace glimmora
