/*
 * Decides which designs the player's level has earned, and hands out copies from the catalogue.
 */
#include "meta/designs/design_settings.h"

#include <algorithm>

#include "puzzle/state/static_data.h"

namespace glimmora {

bool DesignData::Locked() const {
    // Level minus one is the number of levels completed. Design 2 needs 20: at level 20, 19 / 10
    // gives 1 and it is locked; at level 21, 20 / 10 gives 2 and it opens.
    return (StaticData::playerData.level - 1) / kLevelsPerDesign < id;
}

std::vector<DesignData> DesignSettings::GetAllDesigns() const {
    std::vector<DesignData> ordered = designs;
    std::ranges::stable_sort(ordered, {}, &DesignData::id);
    return ordered;
}

DesignData DesignSettings::GetDesign(int id) const {
    const auto found = std::ranges::find(designs, id, &DesignData::id);
    return found == designs.end() ? DesignData{} : *found;
}

}  // namespace glimmora
