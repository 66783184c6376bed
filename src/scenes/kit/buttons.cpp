/*
 * Builds the kit's buttons and switch from panels and keeps their looks up to date. Each builder
 * makes the objects, adds a control and a skin component, and gives the skin references to the
 * pieces it drives. From then on the skin reads the control's state in its frame step and writes
 * positions, scales, alphas and colours, so values set on those properties from elsewhere are
 * overwritten. A face's colour is the exception: it is read back, and the lip and veil follow it.
 */
#include "scenes/kit/buttons.h"

#include "core/ui/button_widgets.h"
#include "engine/base/clock.h"
#include "engine/ui/canvas.h"

namespace glimmora::kit {
namespace {

constexpr float kCornerRadius = 34;
constexpr float kPressedScale = 0.94f;
constexpr float kDisabledAlpha = 0.8f;
constexpr Color kPaleSlate = Color::Hex(0xB9C4D4);

/// Moves `value` a frame's worth towards `target`, on real time: buttons answer during a pause too.
void Approach(float& value, float target, float perSecond) {
    // Limiting the difference to one step makes the value land on the target without overshooting.
    // At 22 per second and 60 frames a second a step is about 0.37, so a press is complete in the
    // third frame.
    const float step = perSecond * Clock::RealDelta();
    value += std::clamp(target - value, -step, step);
}

/// Shows the state of a button that has a face: sunk onto its lip, or greyed.
class FaceSkin : public Component {
public:
    Ref<Button> button;
    Ref<Image> face;
    Ref<Image> lip;
    Ref<Image> veil;
    Ref<CanvasGroup> content;
    float depth = 0;

protected:
    // Applies the state once at the start, so that a button that begins disabled does not wait for
    // its first frame step.
    void OnStart() override { OnFrame(); }

    void OnFrame() override {
        const Button::State state = button->CurrentState();
        Approach(_press, state == Button::State::Pressed ? 1 : 0, 22);
        // With a depth of 10 the face rests at 5, the middle of its inset area, and sinks to -3.
        // It travels 8 units and leaves 2 of the lip in view.
        face->Rect().position.y = depth / 2 - depth * 0.8f * _press;
        // Without a lip there is nothing to sink onto, so the press shrinks the face instead.
        if (!lip) face->Rect().scale = Vec2(Lerp(1.0f, kPressedScale, _press));

        const bool disabled = state == Button::State::Disabled;
        veil->SetEnabled(disabled);
        // The veil must suit the text on it: pale under ink, dark under white. It takes the face's
        // alpha, so a see-through button stays see-through when disabled.
        veil->color = (TextColorOn(face->color) == kInk ? kPaleSlate : kSlate).WithAlpha(face->color.a);
        content->alpha = disabled ? kDisabledAlpha : 1;
        // A paper face keeps its own lip colour even when disabled. Any other lip is a darker
        // shade of what is visible, the veil or the face.
        if (lip)
            lip->color = face->color == kPaper ? kPaperLip : Darker(disabled ? veil->color : face->color);
    }

private:
    float _press = 0;
};

class PlainSkin : public Component {
public:
    Ref<Button> button;
    Ref<CanvasGroup> content;

protected:
    void OnFrame() override {
        const Button::State state = button->CurrentState();
        Approach(_press, state == Button::State::Pressed ? 1 : 0, 22);
        content->Rect().scale = Vec2(Lerp(1.0f, kPressedScale, _press));
        content->alpha = state == Button::State::Disabled ? 0.5f : 1;
    }

private:
    float _press = 0;
};

// Shows a toggle by one eased value, which drives the knob's position and the track's colour
// together. At 8 per second a full slide takes an eighth of a second.
class SwitchSkin : public Component {
public:
    Ref<Toggle> toggle;
    Ref<Image> track;
    Ref<Image> knob;

protected:
    // Jumps to the toggle's state, so that a switch that is already on does not slide when its
    // screen opens.
    void OnStart() override { Show(toggle->IsOn() ? 1 : 0); }

    void OnFrame() override {
        Approach(_on, toggle->IsOn() ? 1 : 0, 8);
        Show(_on);
    }

private:
    void Show(float on) {
        _on = on;
        const Vec2 size = Object().Extent();
        // The knob's centre stays half a height away from either end. On a track of 120 by 64 it
        // travels 56 units, from -28 to 28.
        knob->Rect().position.x = (on - 0.5f) * (size.x - size.y);
        track->color =
            Lerp(kSlate, kGreen, on).WithAlpha(toggle->CurrentState() == Button::State::Disabled ? 0.5f : 1);
    }

    float _on = 0;
};

/// The lip, face and content that both kinds of button have. `depth` is the lip's, or 0 for none.
ButtonParts AddFacedButton(SceneObject& parent, std::string name, const Place& place, Color color,
                           float radius, float depth) {
    SceneObject& object = parent.AddChild(std::move(name), place);
    auto& button = object.Add<InteractableEventButton>();
    EnsureTouchTarget(button);

    const Ref<Image> lip =
        depth > 0 ? &AddPanel(object, "Lip", Place::Fill({.top = depth}), color, radius) : nullptr;
    Image& face = AddPanel(object, "Face", Place::Fill({.bottom = depth}), color, radius);
    // As a child of the face the veil sinks with it, and being made before the content it stays
    // under the text and icon.
    Image& veil = AddPanel(face.Object(), "Veil", Place::Fill(), kSlate, radius);
    SceneObject& content = face.Object().AddChild("Content");

    auto& skin = object.Add<FaceSkin>();
    skin.button = button;
    skin.face = face;
    skin.lip = lip;
    skin.veil = veil;
    skin.content = content.Add<CanvasGroup>();
    skin.depth = depth;
    return {button, face, content};
}

void AddGloss(SceneObject& content) {
    // Covers the upper 44 per cent of the content, less 8 units at the top. The corner radius is
    // smaller by the same 8.
    Place place = Place::Fill({.left = 12, .right = 12, .top = 8});
    place.anchorMin.y = 0.56f;
    AddPanel(content, "Gloss", place, kWhite.WithAlpha(0.15f), kCornerRadius - 8);
}

/// The part of the parent between two fractions of its height, less a margin at each side.
Place Band(float from, float to, float margin) {
    // The anchors span the parent's full width and the size is added to that span, so a margin of
    // 24 gives -48.
    return {.size = {-2 * margin, 0}, .anchorMin = {0, from}, .anchorMax = {1, to}};
}

}  // namespace

ButtonParts AddButton(SceneObject& parent, std::string name, const Place& place, const ButtonLook& look) {
    ButtonParts parts = AddFacedButton(parent, std::move(name), place, look.color,
                                       look.flat ? kRound : kCornerRadius, look.flat ? 0 : 10);
    if (!look.flat) AddGloss(parts.content);

    // The ink is chosen once, from the colour at building time. Changing the face's colour later
    // does not change the text and icon.
    const Color ink = TextColorOn(look.color);
    const Vec2 size = parts.content.Extent();
    float margin = 24;
    if (look.icon) {
        // For content of 400 by 110 units the icon is 57.2 wide, its centre is at 56, the smaller
        // of 66 and 56, and the margin becomes 92.6. The margin applies to both sides, which keeps
        // the label centred on the button.
        const float side = std::min(size.y * 0.52f, 68.0f);
        const float x = std::min(size.y * 0.6f, size.x * 0.14f);
        parts.icon =
            AddPicture(parts.content, "Icon", Place::At(Anchor::kLeft, {x, 0}, Vec2(side)), look.icon, ink);
        margin = x + side / 2 + 8;
    }
    const Place line = look.hasSubtitle ? Band(0.38f, 0.92f, margin) : Band(0.06f, 0.94f, margin);
    parts.label = AddText(parts.content, "Label", line, look.text, look.textSize, ink);
    if (look.hasSubtitle) {
        parts.subtitle = AddText(parts.content, "Subtitle", Band(0.1f, 0.42f, margin), "", kSmallText, ink);
    }
    return parts;
}

ButtonParts AddRoundButton(SceneObject& parent, std::string name, const Place& place, Color color,
                           const Sprite& icon, bool flat) {
    // Needs a place with a fixed height, as the lip is 6 per cent of it. A button of 100 units
    // gets a lip of 6 and an object 106 high, so that the face itself remains a circle.
    const float depth = flat || color.a < 1 ? 0 : place.size.y * 0.06f;
    Place withLip = place;
    withLip.size.y += depth;
    ButtonParts parts = AddFacedButton(parent, std::move(name), withLip, color, kRound, depth);
    parts.icon =
        AddPicture(parts.content, "Icon", Place::Centered({}, place.size * 0.62f), icon, TextColorOn(color));
    return parts;
}

PlainButtonParts AddPlainButton(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = parent.AddChild(std::move(name), place);
    SceneObject& content = object.AddChild("Content");
    auto& skin = object.Add<PlainSkin>();
    skin.button = object.Add<Button>();
    skin.content = content.Add<CanvasGroup>();
    EnsureTouchTarget(*skin.button);
    return {*skin.button, content};
}

Toggle& AddSwitch(SceneObject& parent, std::string name, const Place& place) {
    Image& track = AddPanel(parent, std::move(name), place, kSlate, kRound);
    SceneObject& object = track.Object();
    auto& skin = object.Add<SwitchSkin>();
    skin.toggle = object.Add<Toggle>();
    skin.track = track;
    // Leaves a rim of 7 units around the knob: 50 across on a track 64 high.
    skin.knob = AddPanel(object, "Knob", Place::Centered({}, Vec2(object.Extent().y - 14)), kWhite, kRound);
    EnsureTouchTarget(*skin.toggle);
    return *skin.toggle;
}

// Measures the control once, so call it again after a resize. A side of 64 with a least of 96 gets
// 16 units at each end, and a side that is long enough gets none.
void EnsureTouchTarget(PointerHandler& control, float least) {
    // A side of zero is one that a layout group will set.
    const auto lack = [least](float side) { return side > 0 ? std::max(least - side, 0.0f) / 2 : 0; };
    const Vec2 size = control.Object().Extent();
    control.touchMargin = {lack(size.x), lack(size.y)};
}

}  // namespace glimmora::kit
