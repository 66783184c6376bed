/*
 * Carries the player, level progress and daily puzzle records between the preferences and the
 * shared fields of `StaticData`, through one slot each. A load parses the stored text; when there
 * is none or it cannot be parsed, the slot answers with nothing and the caller fills in a default.
 * A load has to come before the first save, since a slot refuses to write over a stored record
 * that it has not tried to load.
 */
#include <optional>

#include "engine/base/log.h"
#include "engine/platform/prefs.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"

namespace glimmora::StaticFunction {
namespace {

/// The place of one record in the preferences.
template <class Record>
class Slot {
public:
    constexpr Slot(std::string_view key, std::string_view complaint) : _key(key), _complaint(complaint) {}

    std::optional<Record> Load() {
        // Set before the outcome is known: after a failed load the save in `StartNewPlayer` must
        // still get through, though the key exists.
        _loaded = true;
        if (!Prefs::Has(_key)) return std::nullopt;
        const std::string text = Prefs::GetString(_key);
        try {
            // A record type whose `FromJson` takes a second text can be read in part and reports
            // through it what was cut; any other is read whole or throws.
            if constexpr (requires(std::string cut) { Record::FromJson(text, cut); }) {
                std::string cut;
                Record record = Record::FromJson(text, cut);
                if (!cut.empty()) {
                    Log::Error("The record \"{}\" is read only in part, and its text is kept aside: {}", _key,
                               cut);
                    KeepUnreadable(_key, text);
                }
                return record;
            } else {
                return Record::FromJson(text);
            }
        } catch (const std::exception&) {
            Log::Error(_complaint);
            Log::Error(Log::Describe(std::current_exception()));
            KeepUnreadable(_key, text);
            return std::nullopt;
        }
    }

    bool IsLoaded() const { return _loaded; }

    void Save(const Record& record) const {
        if (!_loaded && Prefs::Has(_key)) return Log::Warning("Not saving \"{}\": it was never loaded", _key);
        Prefs::SetString(_key, record.ToJson());
    }

private:
    std::string_view _key;
    std::string_view _complaint;
    bool _loaded = false;
};

Slot<PlayerData> playerSlot("playerdata", "Error parsing player data, falling back to a new player");
Slot<LevelProgressionData> progressionSlot(
    "levelprogression", "Error parsing level propression, falling back to default level progression");
Slot<DailyPuzzleData> dailySlot("dailypuzzledata",
                                "Error parsing daily puzzle data, falling back to a new day");

void StartNewPlayer() {
    StaticData::shouldShowTutorial = true;
    StaticData::playerData = {.level = 1,
                              .coins = StartCoins,
                              .hints = StartHints,
                              .reveals = StartReveals,
                              .simplify = StartSimplify};
    // Saved at once, so that the next run finds a record and leaves the tutorial flag false.
    SavePlayerData();
}

}  // namespace

void KeepUnreadable(std::string_view key, const std::string& text) {
    std::string spare = fmt::format("{}_unreadable", key);
    // Stops at the first name that is free or already holds this same text, so a repeated load
    // adds no further copy. With another text under "playerdata_unreadable" the next one tried is
    // "playerdata_unreadable_2", then "playerdata_unreadable_3".
    for (int copy = 2; Prefs::Has(spare) && Prefs::GetString(spare) != text; ++copy) {
        spare = fmt::format("{}_unreadable_{}", key, copy);
    }
    Prefs::SetString(spare, text);
}

void LoadPlayerData() {
    if (std::optional<PlayerData> stored = playerSlot.Load()) {
        StaticData::playerData = std::move(*stored);
    } else {
        StartNewPlayer();
    }
    LoadLevelProgression();
}

void LoadPlayerDataOnce() {
    if (!playerSlot.IsLoaded()) LoadPlayerData();
}

void SavePlayerData() {
    playerSlot.Save(StaticData::playerData);
}

void LoadLevelProgression() {
    StaticData::levelProgression = progressionSlot.Load().value_or(LevelProgressionData{});
}

void SaveLevelProgression() {
    progressionSlot.Save(StaticData::levelProgression);
}

void LoadDailyPuzzleData() {
    StaticData::dailyPuzzleData = dailySlot.Load().value_or(DailyPuzzleData{});
}

void SaveDailyPuzzleData() {
    dailySlot.Save(StaticData::dailyPuzzleData);
}

}  // namespace glimmora::StaticFunction
