/*
 * Gathers the enabled layout elements of a tree once, parents first, and runs every pass over that
 * one list. Sizes travel up from the children and positions travel down from the parents.
 */
#include "engine/ui/layout/layout.h"

#include <limits>

#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

namespace glimmora {
namespace {

/// Parents come before their children.
void Collect(const SceneObject& object, std::vector<LayoutElement*>& elements) {
    object.ForEachInRole<LayoutElement>([&](LayoutElement& element) {
        if (element.IsEnabled()) elements.push_back(&element);
    });
    // An inactive child is left out together with everything below it.
    object.ForEachActiveChild([&](const SceneObject& child) { Collect(child, elements); });
}

}  // namespace

void ContentFitter::Measure() {
    Object().ForEachInRole<Graphic>([this](const Graphic& graphic) {
        // When the width is fitted, no limit is set and the text stays unwrapped; otherwise the
        // present width decides where it wraps, and so how tall it gets.
        const float maxWidth = fitWidth ? std::numeric_limits<float>::infinity() : Object().Extent().x;
        const Vec2 size = graphic.PreferredSize(maxWidth) + padding;
        if (fitWidth) Rect().size.x = size.x;
        if (fitHeight) Rect().size.y = size.y;
    });
}

void Layout::Rebuild(SceneObject& root) {
    std::vector<LayoutElement*> elements;
    Collect(root, elements);
    // Arranged before measuring too, because a text's height depends on the width that it is given.
    for (LayoutElement* element : elements) element->Arrange();
    // Going backwards reaches children before their parents, so a container adds up sizes that are
    // already current.
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) (*element)->Measure();
    for (LayoutElement* element : elements) element->Arrange();
}

void Layout::RebuildAll() {
    for (const auto& root : World::Instance().Roots()) {
        if (root->IsActive()) Rebuild(*root);
    }
}

}  // namespace glimmora
