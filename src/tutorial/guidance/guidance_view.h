#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "tutorial/guidance/guidance_data.h"

namespace glimmora {

/// Shows one message. It sits on the root of a template, which is anchored to the bottom of its parent.
class AGuidanceView : public Component {
public:
    void SetData(std::shared_ptr<const AGuidanceData> data);
    const AGuidanceData& AData() const { return *_data; }

    virtual void Open() {}
    virtual void Close() { Object().Destroy(); }

protected:
    AGuidanceView() = default;

    /// Follows `SetData`.
    virtual void Initialize() {}

private:
    std::shared_ptr<const AGuidanceData> _data;
};

/// Shows a `DefaultGuidanceData`, leaving out what that lacks, and fades in and out.
class DefaultGuidanceView : public AGuidanceView {
public:
    Ref<Label> title;
    Ref<Label> content;
    /// The invitation to tap, which blinks.
    Ref<CanvasGroup> cta;
    Ref<CanvasGroup> canvasGroup;

    void Open() override;
    void Close() override;

protected:
    void Initialize() override;
};

/// Sizes its object to the text on it, every frame.
class ResizeRectFromText : public Component {
public:
    bool matchWidth = false;
    bool matchHeight = false;

protected:
    void OnStart() override { Resize(); }
    void OnFrame() override { Resize(); }

private:
    void Resize();
};

}  // namespace glimmora
