#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/base/json.h"

namespace glimmora {

struct RoundOptions {
    std::uint64_t seed = 1;
    /// The games' output goes to the terminal in place of a file.
    bool trace = false;
    bool window = false;
};

/// A stretch of play that depends on nothing but its seed, with an empty folder of its own. A process can run
/// the game only once, so each launch is a child process.
struct Round : RoundOptions {
    std::filesystem::path folder;

    /// Runs `launch` in a child and returns its result. Throws when it throws, crashes, leaks or hangs.
    Json Apart(const std::function<Json()>& launch) const;
    /// For a `launch` that must end by SIGKILL; throws when it ends in any other way.
    void ApartUntilKilled(const std::function<void()>& launch) const;
};

/// Plays `count` rounds with consecutive seeds, and returns whether all passed. One that throws is reported
/// with the command that replays it, which is `command` and its seed, and its folder is kept.
bool PlayRounds(const RoundOptions& options, int count, const std::string& command,
                const std::function<void(const Round&)>& play);

/// For a child: it is taken to hang when it goes for too long without calling this.
void ShowSignOfLife();

}  // namespace glimmora
