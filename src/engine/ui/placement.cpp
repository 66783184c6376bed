/*
 * Walks the active scene tree and works out for each object what it inherits: position on screen,
 * clip, opacity and touch settings. Objects outside a canvas are passed through without a visit,
 * though what they hand down still counts. A canvas is not entered when it is found, but queued
 * with its placement, and the queue is then worked off by rising order. Within one canvas, parents
 * are visited before their children.
 */
#include "engine/ui/placement.h"

#include <map>

#include "engine/platform/display.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace glimmora {
namespace {

const Canvas* CanvasOf(const SceneObject& object) {
    // If an object has several, the last one found counts.
    const Canvas* found = nullptr;
    object.ForEachInRole<Canvas>([&](const Canvas& canvas) { found = &canvas; });
    return found;
}

Placement Place(SceneObject& object, const Placement& parent) {
    Placement placement = parent;
    placement.object = &object;
    placement.box = object.rect.BoxIn(parent.box);
    placement.toScreen = parent.toScreen * object.rect.ToParent(parent.box);
    // Opacity multiplies down the tree, so 0.5 inside 0.5 gives 0.25. The two flags can be
    // switched off but not on again further down.
    object.ForEachInRole<CanvasGroup>([&](const CanvasGroup& group) {
        if (!group.IsEnabled()) return;
        placement.alpha *= Clamp01(group.alpha);
        placement.interactable &= group.interactable;
        placement.blocksTouches &= group.blocksTouches;
    });
    // A clip can narrow what the parent allows, but not widen it.
    object.ForEachInRole<Clip>([&](const Clip& clip) {
        if (clip.IsEnabled())
            placement.clip = parent.clip.Intersection(placement.toScreen.Bounds(placement.box));
    });
    return placement;
}

/// Walks the tree, putting each canvas aside until its order comes up.
class Walk {
public:
    explicit Walk(const std::function<void(const Placement&)>& visit) : _visit(visit) {}

    // Canvases inside a canvas are queued while that one is being visited. One of order 1 inside
    // one of order 5 therefore still follows it, but goes ahead of a waiting order 7. Equal orders
    // keep the sequence in which they were found.
    void Run() {
        const Placement screen{.box = Display::Bounds(), .clip = Display::Bounds()};
        for (const auto& root : World::Instance().Roots()) {
            if (root->IsActive()) Enter(*root, screen, false);
        }
        while (!_canvases.empty()) Descend(_canvases.extract(_canvases.begin()).mapped(), true);
    }

private:
    void Enter(SceneObject& object, const Placement& parent, bool onCanvas) {
        const Placement placement = Place(object, parent);
        // Leaves out everything below as well, since children inherit the flat map.
        if (placement.toScreen.IsFlat()) return;
        if (const Canvas* canvas = CanvasOf(object); !canvas) {
            Descend(placement, onCanvas);
        } else if (canvas->IsEnabled()) {
            // A disabled canvas falls through both branches, which hides its whole subtree.
            _canvases.emplace(canvas->order, placement);
        }
    }

    void Descend(const Placement& placement, bool onCanvas) {
        if (onCanvas) _visit(placement);
        placement.object->ForEachActiveChild([&](SceneObject& child) { Enter(child, placement, onCanvas); });
    }

    // Held by reference, so the function must outlive the walk.
    const std::function<void(const Placement&)>& _visit;
    std::multimap<int, Placement> _canvases;
};

}  // namespace

void VisitInDrawingOrder(const std::function<void(const Placement&)>& visit) {
    Walk(visit).Run();
}

}  // namespace glimmora
