#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/math.h"

namespace glimmora {

/// What the game and the driver both take.
struct GameOptions {
    /// The game's files go into a folder inside this one.
    std::filesystem::path dataDir;
    IVec2 screen{1080, 1920};
    /// Merged over the local clients' own settings; may be empty.
    std::filesystem::path servicesFile;

    std::filesystem::path DataFolder() const { return dataDir / "glimmora"; }
};

/// The time and the seed are fixed even when not given, so that the same commands give the same run.
struct DriverOptions : GameOptions {
    LocalTime now =
        std::chrono::local_days(std::chrono::year(2026) / std::chrono::March / 1) + std::chrono::hours(12);
    std::uint64_t seed = 1;
    bool newLayout = false;
    /// Opened after the launch; may be empty.
    std::string scene;
    bool render = false;
    bool window = false;
};

/// Empty when the help or the version was asked for, and has been printed. Throws for a wrong option.
std::optional<GameOptions> ParseGameOptions(int argc, const char* const* argv);
std::optional<DriverOptions> ParseDriverOptions(int argc, const char* const* argv);

}  // namespace glimmora
