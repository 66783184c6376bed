/*
 * Small makers that the scene builders share: they create an object, set up its component and
 * return a reference for the caller to adjust further. They build on one another, AddParagraph and
 * AddCaption on AddText, and AddCard on AddPanel, so a change to a basic maker reaches the others.
 * Sprites are named by a path made from a fixed folder and a short name.
 */
#include "scenes/kit/basics.h"

#include <fmt/core.h>

#include "core/ui/safe_area_fitter.h"
#include "engine/localization/localized_label.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/canvas_scaler.h"

namespace glimmora::kit {
namespace {

constexpr float kSmallestShrink = 0.5f;
constexpr float kCardLip = 10;

}  // namespace

// The reference size has a ratio of 9 to 16, so a height of 1920 goes with a width of 1080. The
// height is what holds on other screens, while the width there can differ.
SceneObject& AddCanvas(std::string name, int order, float height) {
    SceneObject& root = Scenes::Create(std::move(name));
    root.Add<Canvas>(order);
    // Arranged at once, so that the builder can measure the canvas.
    root.Add<CanvasScaler>(Vec2(height * 9 / 16, height), 1.0f).Arrange();
    return root;
}

SceneObject& AddSafeArea(SceneObject& parent) {
    SceneObject& area = parent.AddChild("SafeArea");
    area.Add<SafeAreaFitter>();
    return area;
}

SceneObject& AddFitted(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Vec2 margin) {
    // The scale is worked out once, from the parent's present extent. In a parent of 600 by 1000,
    // a size of 640 by 800 with margins of 16 gives 568 / 640 = 0.8875 across and 1.21 down, and
    // the smaller one wins. The cap of 1 keeps it from growing on a large screen.
    const Vec2 room = (parent.Extent() - 2.0f * margin) / size;
    SceneObject& fitted = parent.AddChild(std::move(name), Place::Centered(position, size));
    fitted.rect.scale = Vec2(std::min({room.x, room.y, 1.0f}));
    return fitted;
}

Sprite Picture(std::string_view name) {
    return Sprite(fmt::format("Pictures/{}.svg", name));
}

Sprite Icon(std::string_view name) {
    return Sprite(fmt::format("Pictures/Icons/{}.svg", name));
}

Sprite Backdrop(std::string_view name) {
    return Sprite(fmt::format("Backgrounds/{}.svg", name));
}

Image& AddBackdrop(SceneObject& parent, const Sprite& picture) {
    auto& image = parent.AddChild("Backdrop").Add<Image>(picture);
    // Cover keeps the proportions and crops what sticks out, so no edge of the parent stays bare.
    image.fit = Image::Fit::Cover;
    return image;
}

Image& AddPicture(SceneObject& parent, std::string name, const Place& place, const Sprite& picture,
                  Color tint) {
    auto& image = parent.AddChild(std::move(name), place).Add<Image>(picture, tint);
    image.fit = Image::Fit::Contain;
    return image;
}

Image& AddPanel(SceneObject& parent, std::string name, const Place& place, Color color, float radius) {
    return parent.AddChild(std::move(name), place).Add<Image>(color, radius);
}

Image& AddCard(SceneObject& parent, std::string name, const Place& place, float radius, Color color) {
    SceneObject& card = parent.AddChild(std::move(name), place);
    // Lip and face are equally high, with the lip shifted down by 10 units, so just its lower edge
    // shows. Paper has a lip colour of its own; other colours get a darker shade of themselves.
    AddPanel(card, "Lip", Place::Fill({.top = kCardLip}), color == kPaper ? kPaperLip : Darker(color),
             radius);
    // To move or hide the whole card, use the face's parent, because the lip is not part of the
    // face.
    return AddPanel(card, "Face", Place::Fill({.bottom = kCardLip}), color, radius);
}

Label& AddText(SceneObject& parent, std::string name, const Place& place, std::string text, float size,
               Color color) {
    auto& label = parent.AddChild(std::move(name), place).Add<Label>(std::move(text), size, color);
    // Text of size 46 may shrink to 23 and no further.
    label.minFontSize = size * kSmallestShrink;
    return label;
}

Label& AddParagraph(SceneObject& parent, std::string name, const Place& place, std::string text, float size,
                    Color color) {
    Label& label = AddText(parent, std::move(name), place, std::move(text), size, color);
    label.wrap = true;
    return label;
}

Label& AddCaption(SceneObject& parent, std::string name, const Place& place, std::string text, float size) {
    Label& label = AddText(parent, std::move(name), place, std::move(text), size, kWhite);
    // The shadow falls 2 units down for sizes up to 36, and in proportion above that: 4 units at
    // 72.
    label.shadow = {.color = kInk.WithAlpha(0.5f), .offset = {0, -std::max(2.0f, size / 18)}};
    return label;
}

Label& Localize(Label& label, LocalizedString entry) {
    // Without a key no component is added, so the label keeps the text it has.
    if (!entry.key.empty()) label.Object().Add<LocalizedLabel>(std::move(entry));
    return label;
}

ParticleEmitter& AddSparkles(SceneObject& parent, std::string name, const Place& place) {
    auto& sparkles = parent.AddChild(std::move(name), place).Add<ParticleEmitter>();
    sparkles.sprite = Picture("sparkle");
    sparkles.colors = {kSun, kWhite, Color::Hex(0xFFE29A)};
    sparkles.size = {22, 46};
    return sparkles;
}

}  // namespace glimmora::kit
