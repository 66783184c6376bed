/*
 * Assembles a dialog from a shade, a fitted frame, a paper card and a header, and can make the
 * card pop in. The frame does the fitting to the screen while the pop scales the card inside it,
 * so the two scales do not disturb each other.
 */
#include "scenes/kit/dialog.h"

#include "engine/animation/tweens.h"

namespace glimmora::kit {
namespace {

constexpr float kRadius = 44;
constexpr float kCloseSide = 76;
/// The close button hangs over the card's corner.
constexpr Vec2 kCloseOffset{-12, -10};
constexpr Vec2 kScreenMargin{34, kBannerHeight / 2 + 40};

class PopIn : public Component {
protected:
    // Runs at each activation, so reopening the dialog replays the pop. It uses unscaled time in
    // order to play during a pause as well.
    void OnEnable() override {
        Rect().scale = Vec2(0.7f);
        _pop = Tweens::Scale(Object(), 1, 0.25f).Eased(Ease::OutBack).Unscaled();
    }
    // Finishes the tween, so that a dialog hidden halfway is not left at a partial scale.
    void OnDisable() override { _pop.Complete(); }

private:
    Tween _pop;
};

}  // namespace

Image& AddShade(SceneObject& parent, std::string name, Color color) {
    Image& shade = AddPanel(parent, std::move(name), Place::Fill(), color);
    shade.Object().Add<TouchBlocker>();
    return shade;
}

DialogParts AddDialog(SceneObject& parent, std::string name, const DialogLook& look) {
    SceneObject& root = parent.AddChild(std::move(name));
    Image& shade = AddShade(root, "Shade");
    SceneObject& frame = AddFitted(root, "Frame", {0, kBannerHeight / 2 - 20}, look.size, kScreenMargin);
    SceneObject& paper = AddCard(frame, "Card", Place::Centered({}, look.size), kRadius).Object();

    // Round at the top and square at the bottom. It overlaps the paper a little, so that no white rim shows.
    const float headerHeight = look.hasSubtitle ? 160 : 124;
    SceneObject& header =
        AddPanel(paper, "Header", Place::TopStrip(-1, headerHeight, -0.5f), look.color, kRadius).Object();
    // Fills in the header's two rounded lower corners; its height is the corner radius for that
    // reason.
    AddPanel(header, "Foot", Place::BottomStrip(0, kRadius), look.color);

    const Color ink = TextColorOn(look.color);
    Label& title = AddText(header, "Title", Place::TopStrip(20, 84, 56), look.title, kTitleText, ink);
    // The card handed out is the paper's parent. The close button is added to it too, so it scales
    // along with the paper.
    DialogParts parts{root, shade, *paper.Parent(),
                      paper.AddChild("Body", Place::Fill({.top = headerHeight})), title};
    if (look.hasSubtitle) {
        parts.subtitle = AddText(header, "Subtitle", Place::TopStrip(96, 46, 28), "", kSmallText, ink);
    }
    if (look.closable) {
        const Place corner = Place::At(Anchor::kTopRight, kCloseOffset, Vec2(kCloseSide));
        const ButtonParts close =
            AddRoundButton(parts.card, "Close", corner, Color::Hex(0x123C78), Icon("close"));
        // Brings the icon from 62 per cent of the button's side to about 53, or 40 units of 76.
        close.icon->Rect().size *= 0.85f;
        parts.close = close.button;
    }
    return parts;
}

void PopOnShow(const DialogParts& dialog) {
    dialog.card.Add<PopIn>();
}

}  // namespace glimmora::kit
