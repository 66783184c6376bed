#pragma once

#include <cstdint>
#include <string_view>

namespace glimmora {

/// Says which seed the current grid has. Found words are saved under it, so a quest level or a theme grid
/// keeps its seed until it is won.
class SeededLevelSettings {
public:
    /// The asset, loaded on first use.
    static const SeededLevelSettings& Instance();

    /// In the free and daily modes every call draws a new seed.
    int GetSeed() const;
    /// Moves on by one with every win of the current theme at the current difficulty.
    int GetThemeSeed() const;

    /// A hash that is the same on every device and in every version.
    static std::int32_t ThemeHash(std::string_view theme);
};

}  // namespace glimmora
