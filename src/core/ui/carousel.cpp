/*
 * Places page n at n widths and moves the whole strip by the opposite amount, measuring the width
 * anew before each move.
 */
#include "core/ui/carousel.h"

#include "engine/animation/tweens.h"
#include "engine/ui/layout/layout.h"

namespace glimmora {

void Carousel::FocusOn(int index, std::optional<Ease> ease) {
    Resize();
    // A slide still running would go on moving the object away from the new position.
    _slide.Kill();
    const Vec2 position{-PageOffset(index), 0};
    if (ease) {
        _slide = Tweens::Move(Object(), position, moveDuration).Eased(*ease);
    } else {
        Rect().position = position;
    }
}

void Carousel::Resize() {
    Layout::Rebuild(Object());
    for (int index = 0; const auto& element : elements) {
        // An empty element still takes up its page.
        if (element) element->rect.position.x = PageOffset(index);
        ++index;
    }
}

float Carousel::PageOffset(int index) const {
    return Object().Extent().x * static_cast<float>(index);
}

}  // namespace glimmora
