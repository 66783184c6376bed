#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/scroll_view.h"

namespace glimmora {

/// Passes the drags that start on a row's control to the nearest scroll view above it, past anything between
/// the two that would take them.
class ForwardScrollEvents : public Component, public DragHandler {
public:
    void OnBeginDrag(Vec2 position) override { _scrollRect->OnBeginDrag(position); }
    void OnDrag(Vec2 position) override { _scrollRect->OnDrag(position); }
    void OnEndDrag() override { _scrollRect->OnEndDrag(); }
    void OnWheel(float notches) override { _scrollRect->OnWheel(notches); }

private:
    void OnCreate() override { _scrollRect = Object().GetInParents<ScrollView>(); }

    Ref<ScrollView> _scrollRect;
};

}  // namespace glimmora
