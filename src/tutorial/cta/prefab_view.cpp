/*
 * Runs a pointer's movements while its target has a rectangle, then closes it.
 */
#include "tutorial/cta/prefab_view.h"

#include "tutorial/cta/prefab_transforms.h"
#include "tutorial/flow/view_fade.h"

namespace glimmora {

void ACtaPrefabView::DestroyView() {
    _target = nullptr;
    Object().Destroy();
}

void ACtaPrefabView::OnFrame() {
    // A closing view must neither move nor ask to close again.
    if (_isClosing) return;
    const std::optional<ScreenRect> rect = _target ? _target->TryGetScreenRect() : std::nullopt;
    if (!rect) {
        Close();
        return;
    }
    for (const auto& movement : _data.Value().transformProviders) {
        movement->Transform(*this, *_target->target, *rect);
    }
}

void DefaultCtaPrefabView::Open() {
    ViewFade::In(*canvasGroup);
}

void DefaultCtaPrefabView::Close() {
    // Both a lost rectangle and the displayer's removal can call this; a second pass would start
    // another fade and destroy the view twice.
    if (IsClosing()) return;
    ACtaPrefabView::Close();
    ViewFade::Out(*canvasGroup).OnComplete([this] { DestroyView(); });
}

}  // namespace glimmora
