#pragma once

#include <exception>

#include "app/options.h"
#include "engine/engine.h"

namespace glimmora {

/// The whole game but for its window: the engine, the clients and the scenes. The first frame opens the
/// first scene. A process has one.
class Application {
public:
    /// Throws when the services file cannot be used, or another copy is running on the data folder.
    explicit Application(const GameOptions& options, std::optional<std::uint64_t> seed = {},
                         std::optional<UtcTime> startTime = {});
    ~Application();

    /// Throws the `ResourceError` of a resource that the frame found missing or damaged. Unlike other faults
    /// that one cannot be played past.
    void RunFrame(double seconds);

    Engine& GetEngine() { return _engine; }

private:
    bool TakeOverFatal(const std::exception_ptr& error);

    Engine _engine;
    std::exception_ptr _fatal;
};

}  // namespace glimmora
