#include "engine/render/letterbox.h"

#include "engine/platform/display.h"

namespace glimmora {

Box Letterbox(IVec2 windowSize) {
    const Vec2 screen = Display::Size();
    const Vec2 room = Vec2(windowSize) / screen;
    const Vec2 fitted = screen * std::min(room.x, room.y);
    const IVec2 size{std::max(RoundToInt(fitted.x), 1), std::max(RoundToInt(fitted.y), 1)};
    const IVec2 corner = (windowSize - size) / 2;
    return {corner, corner + size};
}

Vec2 WindowToScreen(Vec2 point, IVec2 windowSize) {
    const Box view = Letterbox(windowSize);
    const Vec2 fromBottom{point.x, static_cast<float>(windowSize.y) - point.y};
    return (fromBottom - view.min) * Display::Size() / view.Size();
}

}  // namespace glimmora
