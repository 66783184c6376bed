/*
 * Picks the seed for the next grid from the current mode. Quest levels use their index, theme
 * grids add up a theme hash, an offset for the difficulty and the wins so far, and the free and
 * daily modes draw at random. The mode, level, theme and wins come from StaticData, so these must
 * be set before a seed is asked for.
 */
#include "puzzle/levels/seeded_level_settings.h"

#include <array>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/platform/resources.h"
#include "puzzle/state/static_data.h"

namespace glimmora {
namespace {

constexpr std::string_view kAssetPath = "Levels/Dynamic/SeededLevelSettings.json";
constexpr int kSeedsPerDifficulty = 100;

SeededLevelSettings Load() {
    Resources::Locate(kAssetPath);  // It has no fields to read yet.
    return {};
}

}  // namespace

const SeededLevelSettings& SeededLevelSettings::Instance() {
    static const SeededLevelSettings settings = Load();
    return settings;
}

int SeededLevelSettings::GetSeed() const {
    switch (StaticData::mode) {
        case Mode::Theme: return GetThemeSeed();
        case Mode::Free:
        case Mode::Daily: return Random::Int(0, std::numeric_limits<int>::max());
        case Mode::Quest:
        case Mode::None: break;
    }
    return QuestIndex(StaticData::Level());
}

int SeededLevelSettings::GetThemeSeed() const {
    const int wins = StaticData::playerData.Wins(StaticData::Theme(), StaticData::difficulty);
    // The enum values are 8, 10, 12 and 14, so Easy starts at 800 and Medium at 1000; changing
    // them would move the saved seeds.
    const int offset = static_cast<int>(StaticData::difficulty) * kSeedsPerDifficulty;
    const std::int32_t hash = ThemeHash(StaticData::Theme());
    Log::Info("victory {}", wins);
    Log::Info("difficulty {}", offset);
    Log::Info("Theme {}", hash);
    // Adding in 64 bits avoids signed overflow; the cast then wraps the sum into 32 bits.
    return static_cast<std::int32_t>(std::int64_t{wins} + hash + offset);
}

std::int32_t SeededLevelSettings::ThemeHash(std::string_view theme) {
    constexpr std::uint32_t kStart = 5381;
    constexpr std::uint32_t kUnitFactor = 33;
    constexpr std::uint32_t kLaneFactor = 1566083941;

    // The units go to the two lanes in turn.
    std::array lanes{kStart, kStart};
    const std::u16string units = Strings::ToUtf16(theme);
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        // Unsigned arithmetic wraps by definition, which keeps the hash the same everywhere. For
        // "a", lane 0 becomes 5381 * 33 ^ 97 = 177604 and lane 1 stays 5381.
        lanes[i % 2] = (lanes[i % 2] * kUnitFactor) ^ units[i];
    }
    return static_cast<std::int32_t>(lanes[0] + lanes[1] * kLaneFactor);
}

}  // namespace glimmora
