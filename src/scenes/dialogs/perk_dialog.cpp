/*
 * Builds the dialog that offers one perk for coins or for a rewarded video. AddPerkDialog lays out
 * the parts with empty amounts, price and icons, then gives them to a BuyPerkPopupOld on the
 * dialog's root. WirePerkPopup reads the buttons back from the popup's view, so it has to run
 * after the view is assigned.
 */
#include "scenes/dialogs/perk_dialog.h"

#include "engine/localization/string_tables.h"
#include "scenes/dialogs/perk_button.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/widgets.h"

namespace glimmora {
namespace {

using kit::Place;

constexpr float kMargin = 32;
constexpr float kButtonHeight = 114;

/// Puts a label's first text back whenever it is shown, over what the last opening wrote there.
class RestoredText : public Component {
public:
    // The text is copied here, once, so the label must already hold the wording that is to come
    // back.
    explicit RestoredText(Label& label) : _label(label), _text(label.text) {}

private:
    // Runs at each activation, so a different text has to be written after the dialog is
    // activated, or it is lost.
    void OnEnable() override { _label->text = _text; }

    Ref<Label> _label;
    std::string _text;
};

struct OfferButton {
    kit::ButtonParts parts;
    Image& icon;
    Label& amount;
};

/// On the left what the player gets; the right is left for what it costs.
OfferButton AddOfferButton(SceneObject& body, std::string name, float top, Color color) {
    const kit::ButtonParts parts =
        kit::AddButton(body, std::move(name), Place::TopStrip(top, kButtonHeight, kMargin), {.color = color});
    // The amount takes the place of the button's own label. The returned parts still carry that
    // label, which must not be used from here on.
    parts.label->Object().Destroy();
    const Color ink = kit::TextColorOn(color);
    Image& icon = kit::AddPicture(parts.content, "Perk", Place::At(Anchor::kLeft, {66, 0}, {72, 72}), {});
    Label& amount =
        kit::AddText(parts.content, "Amount", Place::At(Anchor::kLeft, {150, 0}, {90, 64}), "", 46, ink);
    kit::AddPanel(parts.content, "Divider", Place::Centered({-6, 0}, {4, 56}), ink.WithAlpha(0.25f), 2);
    return {parts, icon, amount};
}

}  // namespace

void WirePerkPopup(ABuyPerkPopup& popup, Button& close) {
    popup.view.buyButton->clicked.Subscribe(popup, &ABuyPerkPopup::BuyPerk);
    popup.view.rewardedButton->clicked.Subscribe(popup, &ABuyPerkPopup::WatchPerkRewarded);
    close.clicked.Subscribe(popup, &ABuyPerkPopup::CloseBuyMorePerks);
}

PerkDialogParts AddPerkDialog(SceneObject& parent, Perk perk) {
    // For Hint the object is "BuyHint", and the entries "Hint" and "HintDescription" of the
    // "Perks" table give the title and the description.
    const std::string name = PerkName(perk);
    const kit::DialogParts dialog = kit::AddDialog(
        parent, "Buy" + name,
        {.size = {500, 600}, .color = PerkColor(perk), .title = LocalizedString{"Perks", name}.Text()});
    dialog.root.SetActive(false);
    SceneObject& body = dialog.body;

    Image& picture =
        kit::AddPicture(body, "Picture", Place::Pinned(Anchor::kTopLeft, {kMargin, -24}, {140, 140}), {});
    Label& description =
        kit::AddParagraph(body, "Description", Place::Pinned(Anchor::kTopRight, {-kMargin, -20}, {280, 148}),
                          LocalizedString{"Perks", name + "Description"}.Text(), 30);
    description.Object().Add<RestoredText>(description);

    const OfferButton buy = AddOfferButton(body, "Buy", 190, kit::kSun);
    kit::AddPicture(buy.parts.content, "Coin", Place::At(Anchor::kRight, {-170, 0}, {56, 56}),
                    kit::Picture("coin"));
    Label& price =
        kit::AddText(buy.parts.content, "Price", Place::At(Anchor::kRight, {-80, 0}, {112, 64}), "", 46);
    // The buy button covers 190 to 304 units from the top, so a start at 320 leaves a gap of 16.
    const OfferButton watch = AddOfferButton(body, "Watch", 320, kit::kGreen);
    kit::AddPicture(watch.parts.content, "Video", Place::At(Anchor::kRight, {-112, 0}, {72, 72}),
                    kit::Icon("video"));

    auto& popup = dialog.root.Add<BuyPerkPopupOld>();
    popup.perk = perk;
    // Filled in by position: the watch button comes before the buy button, and the watch amount
    // before the buy amount.
    popup.view = {watch.parts.button, buy.parts.button, {price}, {watch.amount}, {buy.amount}};
    // These three pictures were made without a sprite; the popup gets them together with the
    // perk's picture.
    popup.rewardIcons = {picture, buy.icon, watch.icon};
    popup.perkIcon = PerkPicture(perk);
    WirePerkPopup(popup, *dialog.close);

    // The coin pill hangs from the root's safe area, not from the card, so it opens and closes
    // with the dialog but does not follow the card.
    return {.popup = popup,
            .card = dialog.card,
            .currentCoins = kit::AddCoinPill(kit::AddSafeArea(dialog.root), "Coins").amount,
            .rewardedButton = watch.parts.Object(),
            .rewardedAmount = watch.amount,
            .buyButton = buy.parts.button,
            .description = description};
}

}  // namespace glimmora
