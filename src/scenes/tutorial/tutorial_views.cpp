/*
 * Builds the views that the tutorial shows: two pointing hands and a text card. A hand is made of
 * an outer object of scaled size, a child that carries the scale, and a graphic inside it drawn in
 * standard units. The card instead multiplies its own measures by the scale, and takes its height
 * from its texts through HeightOfChild. The callers get the view component, with its canvas group
 * already set.
 */
#include "scenes/tutorial/tutorial_views.h"

#include "engine/localization/localized_label.h"
#include "engine/ui/layout/layout_groups.h"
#include "scenes/kit/basics.h"

namespace glimmora {
namespace {

using kit::Place;

constexpr Vec2 kHandSize{112, 140};
/// Within the hand's picture.
constexpr Vec2 kFingertip{0.35f, 0.93f};
constexpr float kHandTilt = 18;
/// How far the hand reaches to the right of its fingertip.
constexpr float kHandReach = 150;

constexpr float kCardMaxWidth = 720;
constexpr float kCardMargin = 20;
constexpr float kCardRadius = 34;
constexpr float kCardLip = 8;
/// A little under the kit's, so that a sentence fits on a line of the narrowest screen.
constexpr float kContentText = 30;

/// An empty pointer. Its graphic goes into `Cta`, in standard units around the point that it marks.
DefaultCtaPrefabView& AddPointer(SceneObject& parent, std::string name, const TutorialLook& look) {
    // The marked point is the centre, so the reach counts on both sides: 2 * 150 = 300 units
    // square at scale 1.
    SceneObject& root =
        parent.AddChild(std::move(name), Place::Centered({}, Vec2(2 * kHandReach * look.scale)));
    // The scale sits on a child, which leaves the root's own scale at its default.
    SceneObject& scaled = root.AddChild("Scaled");
    scaled.rect.scale = Vec2(look.scale);
    auto& view = root.Add<DefaultCtaPrefabView>();
    view.canvasGroup = root.Add<CanvasGroup>();
    view.Cta = scaled.AddChild("Graphic");
    return view;
}

void AddHand(SceneObject& parent, Vec2 fingertip) {
    const auto add = [&](std::string name, Vec2 offset, Color tint) {
        Place place = Place::Centered(fingertip + offset, kHandSize);
        // With the pivot on the fingertip, the place's position is where the finger points, and
        // the tilt turns the hand about that point without moving it.
        place.pivot = kFingertip;
        place.rotation = kHandTilt;
        kit::AddPicture(parent, std::move(name), place, kit::Picture("hand"), tint);
    };
    // First, so that it lies under the hand, shifted 5 right and 7 down.
    add("Shadow", {5, -7}, kBlack.WithAlpha(0.25f));
    add("Hand", {}, kWhite);
}

void AddRing(SceneObject& parent, float diameter, Color fill) {
    const Place place = Place::Centered({}, Vec2(diameter));
    kit::AddPanel(parent, "Touch", place, fill, kit::kRound);
    // The border width makes this an outline, through which the fill below stays visible.
    kit::AddPanel(parent, "Ring", place, kit::kSun, kit::kRound).borderWidth = 6;
}

// Height comes from the wrapped text by way of the ContentFitter, so the label starts without a
// size.
Label& AddLines(SceneObject& stack, std::string name, float size, Color color) {
    auto& label = stack.AddChild(std::move(name), Place::Centered({}, {})).Add<Label>("", size, color);
    label.wrap = true;
    label.Object().Add<ContentFitter>();
    return label;
}

/// Gives its object the height of a child, whose own follows from its content.
class HeightOfChild : public LayoutElement {
public:
    explicit HeightOfChild(SceneObject& child) : _child(child) {}

    // Writes the height only; the width stays as the card was created. The child has to have its
    // size by then, or the card takes an outdated one.
    void Measure() override { Rect().size.y = _child->rect.size.y; }

private:
    Ref<SceneObject> _child;
};

void AddPaper(SceneObject& card, const TutorialLook& look) {
    const float radius = kCardRadius * look.scale;
    // The flat look is plain paper with a thin edge, and its radius alone needs the scale.
    if (look.flat) {
        kit::AddPanel(card, "Paper", Place::Fill(), kWhite, radius);
        kit::AddPanel(card, "Edge", Place::Fill(), kit::kPaperLip, radius).borderWidth = 3;
        return;
    }
    // The negative inset lets the card reach 8 units below its object. This and the sparkles are
    // not scaled, which fits the standard look with its scale of 1.
    kit::AddCard(card, "Paper", Place::Fill({.bottom = -kCardLip}), radius);
    kit::AddPicture(card, "Sparkle", Place::At(Anchor::kTopLeft, {14, -10}, {58, 58}),
                    kit::Picture("sparkle"), kit::kSun);
    kit::AddPicture(card, "Glint", Place::At(Anchor::kBottomRight, {-8, 12}, {36, 36}),
                    kit::Picture("sparkle"), kit::kSun);
}

}  // namespace

ACtaPrefabView& AddDraggingHand(SceneObject& parent, const TutorialLook& look) {
    DefaultCtaPrefabView& view = AddPointer(parent, "DraggingHand", look);
    AddRing(*view.Cta, 78, kit::kSun.WithAlpha(0.3f));
    // Under the letter, so that it can be read.
    AddHand(*view.Cta, {10, -24});
    return view;
}

ACtaPrefabView& AddTappingHand(SceneObject& parent, const TutorialLook& look) {
    DefaultCtaPrefabView& view = AddPointer(parent, "TappingHand", look);
    // No fill, so the button under the ring stays readable.
    AddRing(*view.Cta, 122, kClear);
    AddHand(*view.Cta, {14, -30});
    return view;
}

AGuidanceView& AddGuidanceCard(SceneObject& parent, const TutorialLook& look) {
    const float unit = look.scale;
    // At scale 1, a parent 700 wide gives 700 - 40 = 660, while one of 1000 would give 960 and is
    // held to 720.
    const float width = std::min(parent.Extent().x - 2 * kCardMargin * unit, kCardMaxWidth * unit);
    SceneObject& card = parent.AddChild("Guidance", Place::At(Anchor::kBottom, {}, {width, 0}));
    // Before the texts, so that it lies under them. It fills the card and so follows its height.
    AddPaper(card, look);

    SceneObject& texts = card.AddChild("Texts", Place::Centered({}, {width, 0}));
    auto& stack = texts.Add<StackLayout>(StackLayout::Axis::Vertical, 6 * unit);
    stack.padding = Insets::Symmetric(20 * unit, 20 * unit);
    stack.stretchChildren = true;
    stack.fitContent = true;
    // The card was made with height 0 and gets its real one here, from the stack that fits its
    // labels.
    card.Add<HeightOfChild>(texts);

    auto& view = card.Add<DefaultGuidanceView>();
    view.canvasGroup = card.Add<CanvasGroup>();
    view.title = AddLines(texts, "Title", kit::kButtonText * unit, kit::kViolet);
    view.content = AddLines(texts, "Content", kContentText * unit, kit::kInk);

    Label& invitation = AddLines(texts, "TapToContinue", kit::kSmallText * unit, kit::kMutedInk);
    invitation.Object().Get<ContentFitter>()->padding.y = 10 * unit;
    invitation.Object().Add<LocalizedLabel>(LocalizedString{"Tutorial", "tap_to_continue"});
    // A group of its own lets the invitation fade apart from the card.
    view.cta = invitation.Object().Add<CanvasGroup>();
    return view;
}

}  // namespace glimmora
