#pragma once

#include "engine/ui/canvas.h"
#include "tutorial/cta/cta_data.h"

namespace glimmora {

/// A pointer over a target. Every frame it runs the movements of its data, and it closes by itself when the
/// target leaves the screen.
class ACtaPrefabView : public Component {
public:
    /// The graphic inside the view, which may be mirrored.
    Ref<SceneObject> Cta;

    void SetData(const CtaPrefabData& data) { _data = data; }
    void SetTarget(CtaTarget& target) { _target = target; }
    virtual void Open() {}
    /// From now on it stays where it is.
    virtual void Close() { _isClosing = true; }
    void DestroyView();

    bool IsClosing() const { return _isClosing; }

protected:
    ACtaPrefabView() = default;

    void OnFrame() override;

private:
    CtaPrefabData _data;
    Ref<CtaTarget> _target;
    bool _isClosing = false;
};

/// Fades in, and fades out before it destroys itself.
class DefaultCtaPrefabView : public ACtaPrefabView {
public:
    Ref<CanvasGroup> canvasGroup;

    void Open() override;
    void Close() override;
};

}  // namespace glimmora
