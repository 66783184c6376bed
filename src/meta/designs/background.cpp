/*
 * Holds the design catalogue and the current design. The sprite is looked up when a design is set,
 * so the catalogue has to be installed before that; installing another one later does not change
 * the sprite.
 */
#include "meta/designs/background.h"

#include "engine/platform/prefs.h"

namespace glimmora::Background {
namespace {

constexpr std::string_view kChosenKey = "bg";

DesignSettings catalogue;

}  // namespace

void SetSettings(DesignSettings settings) {
    catalogue = std::move(settings);
}

Sprite GetSprite(int id) {
    return catalogue.GetDesign(id).mini;
}

void SetBgSprite(int id) {
    idx = id;
    sprite = GetSprite(id);
}

void Choose(int id) {
    SetBgSprite(id);
    Prefs::SetInt(kChosenKey, id);
}

void Restore() {
    if (Prefs::Has(kChosenKey)) SetBgSprite(Prefs::GetInt(kChosenKey));
}

}  // namespace glimmora::Background
