/*
 * Works out where a message's view is centred from the heights of the view and its parent, so the
 * view needs a parent and its final size beforehand.
 */
#include "tutorial/guidance/guidance_data.h"

namespace glimmora {
namespace {

/// The screen's height in the units that the view is placed in.
float ScreenHeightFor(const SceneObject& view) {
    return view.Parent()->Extent().y;
}

}  // namespace

Vec2 GuidanceDefaultPositionProvider::GetPosition(const SceneObject& view) const {
    const auto gap = static_cast<float>(padding);
    // With a view 200 high and a padding of 50 this is 150, which leaves 50 clear at the edge.
    const float fromEdge = view.Extent().y / 2 + gap;
    if (position == GuidanceDefaultPosition::Bottom) return {0, fromEdge};
    if (position == GuidanceDefaultPosition::Top) return {0, ScreenHeightFor(view) - fromEdge};
    return {0, ScreenHeightFor(view) / 2 + gap};
}

Vec2 AGuidanceData::GetPosition(const SceneObject& view) const {
    return positionProvider ? positionProvider->GetPosition(view) : Vec2(0, ScreenHeightFor(view) / 2);
}

}  // namespace glimmora
