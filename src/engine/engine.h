#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/base/clock.h"
#include "engine/base/math.h"

namespace glimmora {

class FolderLock;

struct EngineOptions {
    /// The folder of the game's own files.
    std::filesystem::path dataFolder;
    IVec2 screen{1080, 1920};
    /// Set both to make a run repeatable; unset, they come from the computer.
    std::optional<std::uint64_t> seed;
    std::optional<UtcTime> startTime;
};

/// Starts the engine's services, runs the frame cycle and shuts everything down in order. A process has one.
/// It neither waits nor draws: whoever owns it decides when a frame runs and whether it is shown.
class Engine {
public:
    /// Throws when another copy of the game is using the data folder.
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs one frame that covers so much real time.
    void RunFrame(double seconds);
    /// Tells the components that the window gained or lost the focus.
    void SetFocus(bool focused);

private:
    std::unique_ptr<FolderLock> _dataLock;
};

}  // namespace glimmora
