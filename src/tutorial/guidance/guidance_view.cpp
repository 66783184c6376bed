/*
 * Fills a message's view and runs its fades. `SetData` stores the message before `Initialize`
 * reads it back, and `Open` then starts the animations. On closing, the object is destroyed only
 * when the fade has completed.
 */
#include "tutorial/guidance/guidance_view.h"

#include "engine/ui/layout/layout.h"
#include "tutorial/flow/view_fade.h"

namespace glimmora {
namespace {

constexpr float kBlinkFade = 0.75f;
constexpr float kBlinkOutAt = 2;

void ShowOrHide(Label& label, std::string text) {
    label.Object().SetActive(!text.empty());
    label.text = std::move(text);
}

}  // namespace

void AGuidanceView::SetData(std::shared_ptr<const AGuidanceData> data) {
    _data = std::move(data);
    Initialize();
}

void DefaultGuidanceView::Initialize() {
    // Throws `std::bad_cast` when the message is of another kind than this view shows.
    const auto& data = dynamic_cast<const DefaultGuidanceData&>(AData());
    ShowOrHide(*title, data.GetTitle());
    ShowOrHide(*content, data.GetContent());
    cta->Object().SetActive(data.ShowCta);
    // The text's parent is laid out before the whole view, and the position comes last because it
    // is computed from the view's height.
    Layout::Rebuild(*content->Object().Parent());
    Layout::Rebuild(Object());
    Rect().position = data.GetPosition(Object());
}

void DefaultGuidanceView::Open() {
    ViewFade::In(*canvasGroup);
    cta->alpha = 0;
    // Fades in from 0 to 0.75 s and out from 2 to 2.75 s, then starts over.
    Sequence(*this)
        .Insert(0, Tweens::Fade(*cta, 1, kBlinkFade))
        .Insert(kBlinkOutAt, Tweens::Fade(*cta, 0, kBlinkFade))
        .Repeated(-1);
}

void DefaultGuidanceView::Close() {
    cta->SetEnabled(false);
    ViewFade::Out(*canvasGroup).OnComplete([this] { AGuidanceView::Close(); });
}

void ResizeRectFromText::Resize() {
    const Label* text = Object().Get<Label>();
    if (!text) return;
    const Vec2 bounds = text->RenderedSize();
    if (matchWidth) Rect().size.x = bounds.x;
    if (matchHeight) Rect().size.y = bounds.y;
}

}  // namespace glimmora
