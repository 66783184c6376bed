/*
 * Turns the engine's object tree into a flat list of what a player can read or press. One pass
 * copies the placements in drawing order; a second asks each for its text and its button state,
 * drops those that have neither and converts the rest to points from the top left. The textual
 * description is built from that same list.
 */
#include "driver/screen_items.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/platform/display.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"

namespace glimmora {
namespace {

std::optional<ScreenItem::Text> VisibleText(const Placement& placement) {
    const auto* label = placement.object->Get<Label>();
    if (!label || !label->IsEnabled() || placement.alpha * label->color.a <= 0) return std::nullopt;

    // Grown a little, because a label may have no extent of its own.
    const Box bounds = placement.toScreen.Bounds(placement.box).Grown({0.5f, 0.5f});
    std::string plain = label->PlainText();
    if (Strings::IsBlank(plain) || bounds.Intersection(placement.clip).IsEmpty()) return std::nullopt;
    return ScreenItem::Text{std::move(plain), label->Overflows(), label->MissingGlyphs()};
}

// No value means that this is not an enabled button component, false that it is one but cannot be
// pressed now.
std::optional<bool> Pressable(const Placement& placement) {
    const auto* button = placement.object->Get<Button>();
    if (!button || !button->IsEnabled()) return std::nullopt;
    // This spares a hit test for most buttons of a long list.
    if (!placement.clip.Contains(placement.toScreen(placement.box.Center()))) return false;
    return button->CurrentState() != Button::State::Disabled && Pointer::Reaches(*button);
}

}  // namespace

// "Menu/DoPlay" is not named "Play", because an "o" and not a slash comes before the match. Equal
// lengths are tested first, which keeps the index from running below zero.
bool ScreenItem::IsNamed(std::string_view name) const {
    return path.ends_with(name) && (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
}

std::vector<ScreenItem> ScreenItems() {
    // Collected first, because a hit test walks the same tree.
    std::vector<Placement> placements;
    VisitInDrawingOrder([&](const Placement& placement) { placements.push_back(placement); });

    std::vector<ScreenItem> items;
    for (const Placement& placement : placements) {
        ScreenItem item{.text = VisibleText(placement), .pressable = Pressable(placement)};
        // A button that cannot be pressed holds false, which is still a value, so it stays in the
        // list.
        if (!item.text && !item.pressable.has_value()) continue;
        const Box bounds = placement.toScreen.Bounds(placement.box);
        item.path = placement.object->Path();
        // Flipping turns the upper edge into the smaller y, so the corners are paired anew. On a
        // screen 100 high, a box from 20 to 30 becomes 70 to 80.
        item.rect = {FlipY({bounds.min.x, bounds.max.y}), FlipY({bounds.max.x, bounds.min.y})};
        items.push_back(std::move(item));
    }
    return items;
}

std::string DescribeScreen() {
    std::string description = fmt::format("The scene \"{}\" shows:", Scenes::ActiveName());
    for (const ScreenItem& item : ScreenItems()) {
        description += "\n  " + item.path;
        if (item.text) description += " \"" + item.text->plain + '"';
        if (item.pressable.has_value())
            description += *item.pressable ? " [button]" : " [button, not pressable]";
    }
    return description;
}

// Its own inverse: on a screen 1000 high, 300 becomes 700 and 700 becomes 300.
Vec2 FlipY(Vec2 point) {
    return {point.x, Display::Size().y - point.y};
}

}  // namespace glimmora
