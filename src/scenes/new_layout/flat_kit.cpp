/*
 * Wraps the standard kit's makers so that they give the flat look: localized ink text, white cards
 * with a thin edge, pills, switches and popup cards. Each maker calls its `kit` counterpart or
 * `kit::AddPanel` and then adjusts the result, so the adjustments have to follow the call.
 * `AddPopup` combines the others into a closed popup and returns its parts for the caller to fill
 * and wire.
 */
#include "scenes/new_layout/flat_kit.h"

#include "core/ui/toggle_widgets.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/dialog.h"

namespace glimmora::flat {
namespace {

constexpr Color kEdge = Color::Hex(0xBBD6EE);
constexpr float kTitleHeight = 168;

// The edge is a child filling the face, so it follows the face's size; `radius` has to match the
// face's own or the corners part.
void AddEdge(SceneObject& face, float radius) {
    kit::AddPanel(face, "Edge", Place::Fill(), kEdge, radius).borderWidth = 3;
}

}  // namespace

SceneObject& AddCanvas(std::string name) {
    return kit::AddCanvas(std::move(name), kit::kSceneOrder, kCanvasHeight);
}

Sprite DayBackdrop() {
    return kit::Backdrop("day");
}

Label& AddText(SceneObject& parent, std::string name, const Place& place, LocalizedString entry, float size,
               Color color) {
    // The label is made blank and `Localize` gives it its entry. Callers pass `{}` for labels that
    // a controller fills in later.
    return Localize(kit::AddText(parent, std::move(name), place, "", size, color), std::move(entry));
}

Label& AddParagraph(SceneObject& parent, std::string name, const Place& place, LocalizedString entry,
                    float size, Color color) {
    return Localize(kit::AddParagraph(parent, std::move(name), place, "", size, color), std::move(entry));
}

Image& AddCard(SceneObject& parent, std::string name, const Place& place, float radius) {
    Image& card = kit::AddPanel(parent, std::move(name), place, kWhite, radius);
    AddEdge(card.Object(), radius);
    return card;
}

kit::ButtonParts AddButton(SceneObject& parent, std::string name, const Place& place,
                           const ButtonLook& look) {
    kit::ButtonParts parts = kit::AddButton(parent, std::move(name), place,
                                            {.color = look.color,
                                             .textSize = look.textSize,
                                             .hasSubtitle = look.hasSubtitle,
                                             .icon = look.icon,
                                             .flat = true});
    Localize(*parts.label, look.text);
    // A caller that wants a larger subtitle has to set it after this call, as the menu's play
    // button does.
    if (parts.subtitle) parts.subtitle->fontSize = kSmallText;
    // White would vanish on a white card, so it gets the edge. The test is for exactly `kWhite`; a
    // tint close to it gets none.
    if (look.color == kWhite) AddEdge(parts.content, kit::kRound);
    kit::EnsureTouchTarget(parts.button, kTouchTarget);
    return parts;
}

kit::ButtonParts AddRoundButton(SceneObject& parent, std::string name, const Place& place, const Sprite& icon,
                                Color color) {
    kit::ButtonParts parts = kit::AddRoundButton(parent, std::move(name), place, color, icon, true);
    if (color == kWhite) AddEdge(parts.content, kit::kRound);
    // The touch area is asked for apart from the drawn size: a popup's close disc is 84 units
    // across, yet 132 are requested.
    kit::EnsureTouchTarget(parts.button, kTouchTarget);
    return parts;
}

Toggle& AddSwitch(SceneObject& parent, std::string name, const Place& place) {
    Image& track = kit::AddPanel(parent, std::move(name), place, kit::kSlate, kit::kRound);
    SceneObject& object = track.Object();
    // Knob and travel are derived from the track. At 156 by 84 the knob is 84 - 18 = 66 across and
    // moves to x = 36 or -36, which leaves 78 - 36 - 33 = 9 units at the end, the same as above
    // and below it.
    const Vec2 size = object.Extent();
    auto& toggle = object.Add<Toggle>();
    kit::EnsureTouchTarget(toggle, kTouchTarget);

    auto& color = object.Add<ColorOnToggle>();
    color.target = track;
    color.onColor = kit::kGreen;
    color.offColor = kit::kSlate;
    auto& slide = object.Add<MoveOnToggle>();
    slide.target =
        kit::AddPanel(object, "Knob", Place::Centered({}, Vec2(size.y - 18)), kWhite, kit::kRound).Object();
    slide.onPosition = {(size.x - size.y) / 2, 0};
    slide.offPosition = -slide.onPosition;
    return toggle;
}

kit::CoinPillParts AddCoinPill(SceneObject& parent, std::string name, const Place& place) {
    const kit::CoinPillParts pill = kit::AddCoinPill(parent, std::move(name), place);
    // This relies on the pill's root carrying an `Image` of its own, as the pointer is used
    // unchecked.
    pill.root.Get<Image>()->color = kWhite;
    pill.amount.color = kit::kInk;
    AddEdge(pill.root, kit::kRound);
    return pill;
}

PopupParts AddPopup(SceneObject& parent, std::string name, const PopupLook& look) {
    SceneObject& root = parent.AddChild(std::move(name));
    // The popup is closed twice over, by an inactive root and by an alpha of 0, so showing it
    // means undoing both.
    root.SetActive(false);
    root.Add<CanvasGroup>().alpha = 0;
    // Larger than the screen, because it shrinks and rises with the popup.
    kit::AddShade(root, "Shade", kit::kInk.WithAlpha(0.5f)).Rect().size = Vec2(kCanvasHeight);

    // The centre is 148 / 2 - 40 = 34 units above the middle, which gives the banner room below.
    SceneObject& card =
        kit::AddFitted(root, "Card", {0, kBannerHeight / 2 - 40}, look.size, {28, kBannerHeight + 20});
    card.Add<Image>(kWhite, kCardRadius);
    // The band runs from 20 to 152 units below the card's top, leaving 16 before the body starts
    // at 168. Its radius is smaller than the card's because it lies inside it.
    SceneObject& band = kit::AddPanel(card, "Header", Place::TopStrip(20, kTitleHeight - 36, 20),
                                      Tint(look.color), kCardRadius - 16)
                            .Object();
    // The close disc takes 22 to 106 units from the band's right end, so 116 clears it. The inset
    // is the same on the left to keep the title centred.
    const Insets beside = Insets::Symmetric(look.closable ? 116 : 32, 12);
    PopupParts parts{root.Add<Popup>(), card, card.AddChild("Body", Place::Fill({.top = kTitleHeight})),
                     AddText(band, "Title", Place::Fill(beside), look.title, kTitleText)};
    // `close` stays empty when the popup isn't closable, so callers may dereference it only if
    // they asked for one.
    if (look.closable) {
        parts.close = AddRoundButton(band, "Close", Place::At(Anchor::kRight, {-64, 0}, {84, 84}),
                                     kit::Icon("close"), look.color)
                          .button;
    }
    return parts;
}

}  // namespace glimmora::flat
