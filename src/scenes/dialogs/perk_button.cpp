/*
 * Gives each perk its name, colour and picture, and builds its round button from them. The
 * lower-case name selects the files, so Hint uses Pictures/perk_hint.svg and
 * Pictures/Icons/hint.svg. A ButtonPerk on the button holds the badge's label and receives the
 * clicks.
 */
#include "scenes/dialogs/perk_button.h"

#include "engine/base/strings.h"
#include "meta/perks/button_perk.h"
#include "scenes/kit/widgets.h"

namespace glimmora {

std::string PerkName(Perk perk) {
    // A value other than Hint or Reveal comes out as Simplify.
    return perk == Perk::Hint ? "Hint" : perk == Perk::Reveal ? "Reveal" : "Simplify";
}

Color PerkColor(Perk perk) {
    return ByPerk(perk, kit::kOrange, kit::kViolet, kit::kPink);
}

Sprite PerkPicture(Perk perk) {
    return kit::Picture("perk_" + Strings::ToLowerAscii(PerkName(perk)));
}

kit::ButtonParts AddPerkButton(SceneObject& parent, Perk perk, const kit::Place& place, bool flat) {
    const std::string name = PerkName(perk);
    kit::ButtonParts parts = kit::AddRoundButton(parent, name + "Button", place, PerkColor(perk),
                                                 kit::Icon(Strings::ToLowerAscii(name)), flat);
    auto& counter = parts.Object().Add<ButtonPerk>();
    counter.perk = perk;
    counter.nPerkLabel = kit::AddBadge(parts.Object(), "Count", place.size.x / 2);

    // The label's parent is the badge itself. The marker must fill that to cover the number.
    SceneObject& badge = *counter.nPerkLabel->Object().Parent();
    counter.infiniteMarker =
        kit::AddPanel(badge, "Infinite", kit::Place::Fill(), kWhite, kit::kRound).Object();
    kit::AddPicture(*counter.infiniteMarker, "Icon", kit::Place::Fill(Insets::All(4)), kit::Icon("infinite"),
                    kit::kInk);
    parts.button.clicked.Subscribe(counter, &ButtonPerk::ButtonCallback);
    return parts;
}

}  // namespace glimmora
