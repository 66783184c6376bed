/*
 * Builds two lists of designs that differ just in the picture at id 0; the ids after it share the
 * numbered backdrops.
 */
#include "scenes/dialogs/design_catalogue.h"

#include "scenes/kit/basics.h"

namespace glimmora {
namespace {

constexpr int kLastDesign = 61;

DesignSettings DesignsAfter(const Sprite& defaultPicture) {
    DesignSettings settings{{{0, defaultPicture}}};
    // Id 7, for example, gets Backgrounds/7.svg.
    for (int id = 1; id <= kLastDesign; ++id)
        settings.designs.push_back({id, kit::Backdrop(std::to_string(id))});
    return settings;
}

}  // namespace

DesignSettings StandardDesigns() {
    return DesignsAfter(kit::Backdrop());
}

DesignSettings NewLayoutDesigns() {
    return DesignsAfter(kit::Backdrop("day"));
}

}  // namespace glimmora
