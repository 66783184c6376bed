/*
 * Builds the shop popup that sells a perk, with one offer for coins and one for watching a video.
 * `AddShop` makes the whole layout and gathers the controls in a `PerkOfferView`, which a
 * component on the popup then receives. `AddPerkPopup` uses a `BuyPerkPopup` and wires it
 * completely; `AddHintPopup` uses a `BuyHintPopup` and returns the buttons unwired. The structs
 * here hold references into the scene, so they can be dropped once the popup is set up.
 */
#include "scenes/new_layout/perk_popups.h"

#include "core/ui/button_widgets.h"
#include "scenes/dialogs/perk_button.h"
#include "scenes/dialogs/perk_dialog.h"

namespace glimmora::flat {
namespace {

constexpr Vec2 kTileSize{324, 430};

/// One of the two offers: what the player gets, over the button that gets it.
struct OfferTile {
    Image& picture;
    Label& amount;
    kit::ButtonParts button;
};

// `side` is -1 for the left tile and 1 for the right one. The centres lie 324 / 2 + 12 = 174 units
// from the middle, which leaves 24 between the tiles. They run from 150 to 580 units below the
// body's top, under the description that ends at 132.
OfferTile AddOfferTile(SceneObject& body, const std::string& name, float side, Perk perk, Color buttonColor) {
    const Place place =
        Place::At(Anchor::kTop, {side * (kTileSize.x / 2 + 12), -150 - kTileSize.y / 2}, kTileSize);
    SceneObject& tile = kit::AddPanel(body, name + "Offer", place, Tint(kit::kSky), 40).Object();
    OfferTile offer{kit::AddPicture(tile, "Picture", Place::TopStrip(28, 164), PerkPicture(perk)),
                    AddText(tile, "Amount", Place::TopStrip(194, 84, 24), {}, kTitleText),
                    AddButton(tile, name, Place::BottomStrip(20, 120, 20), {.color = buttonColor})};
    // The component sits on the button but colours the picture, so the offer pales as a whole when
    // its button is disabled.
    auto& fade = offer.button.Object().Add<ColorOnState>();
    fade.target = offer.picture;
    fade.disabledColor = kWhite.WithAlpha(0.4f);
    return offer;
}

struct Shop {
    PopupParts frame;
    Label& description;
    OfferTile bought;
    OfferTile rewarded;
    PerkOfferView view;
};

Shop AddShop(SceneObject& parent, Perk perk) {
    // The name also builds the keys: "Hint" gives the popup "BuyHint" and the entries "Hint" and
    // "HintDescription", so a perk needs both entries in the "Perks" table.
    const std::string name = PerkName(perk);
    const PopupParts frame =
        AddPopup(parent, "Buy" + name,
                 {.size = {kContentWidth, 840}, .color = PerkColor(perk), .title = {"Perks", name}});
    Label& description =
        AddParagraph(frame.body, "Description", Place::TopStrip(4, 128, 44), {"Perks", name + "Description"});

    const OfferTile bought = AddOfferTile(frame.body, "Buy", -1, perk, kit::kSun);
    kit::AddPicture(bought.button.content, "Coin", Place::At(Anchor::kLeft, {72, 0}, {72, 72}),
                    kit::Picture("coin"));
    // The coin covers 36 to 108 units from the left, so the label is moved to start at 112.
    bought.button.label->Rect() = Place::Fill({.left = 112, .right = 32});
    auto& shortage = bought.button.Object().Add<EnableOnButtonState>();
    shortage.target = AddText(frame.body, "NotEnough", Place::BottomStrip(20, 56, 44),
                              {"Menu", "not_enough_coins"}, kSmallText, kit::Darker(kit::kCoral))
                          .Object();
    // Reversed, so the message about missing coins shows while the buy button is disabled and
    // hides while it can be pressed.
    shortage.reverse = true;

    const OfferTile rewarded = AddOfferTile(frame.body, "Watch", 1, perk, kit::kGreen);
    kit::AddPicture(rewarded.button.content, "Video", Place::Centered({}, {88, 88}), kit::Icon("video"));
    // The view is filled by position and takes the rewarded button before the bought one, unlike
    // the struct around it. Swapping them would still compile. The price is the buy button's own
    // label.
    return {frame,
            description,
            bought,
            rewarded,
            {rewarded.button.button,
             bought.button.button,
             {bought.button.label},
             {rewarded.amount},
             {bought.amount}}};
}

}  // namespace

Popup& AddPerkPopup(SceneObject& parent, Perk perk, SceneObject& coinContainer) {
    const Shop shop = AddShop(parent, perk);
    auto& seller = shop.frame.Object().Add<BuyPerkPopup>();
    seller.perk = perk;
    seller.view = shop.view;
    seller.coinContainer = coinContainer;
    seller.perkIcon = {PerkPicture(perk), PerkPicture(perk)};
    seller.softCurrencyIcons = {shop.bought.picture};
    seller.rewardedIcons = {shop.rewarded.picture};
    // Comes last, when the seller has its perk, view and icons.
    WirePerkPopup(seller, *shop.frame.close);
    return shop.frame.popup;
}

HintPopupParts AddHintPopup(SceneObject& parent) {
    const Shop shop = AddShop(parent, Perk::Hint);
    shop.frame.Object().Add<BuyHintPopup>().view = shop.view;
    // Filled by position too: buy, watch, close. The three are all buttons, so a wrong order would
    // go unnoticed by the compiler.
    return {shop.frame.popup,  shop.bought.button.button, shop.rewarded.button.button,
            *shop.frame.close, shop.frame.card,           shop.description};
}

}  // namespace glimmora::flat
