#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sdk/connectivity/scale_routine.h"

namespace glimmora {

/// The SDK's own button: it shrinks while pressed, springs back, and can grey itself out.
class ButtonAnimated : public Button {
public:
    using ButtonAction = std::function<void()>;

    float scaleFactor = 0.9f;
    float duration = 0.15f;
    Curve pointerClickCurve = EaseInOutCurve();
    bool useGrayScaleMaterial = true;
    Ref<Label> buttonTxtTittle;
    Ref<Label> buttonTxtContent;
    std::shared_ptr<Material> grayMaterial;

    void AddListener(const Owner& owner, ButtonAction action) { clicked.Subscribe(owner, std::move(action)); }
    void RemoveListener(const Owner& owner) { clicked.Unsubscribe(owner); }
    void RemoveAllListeners() { clicked.Clear(); }

    void SetButtonTittle(std::string text);
    void SetButtonContentTxt(std::string text);
    /// Makes the title swell for a moment.
    void PunchText();

    /// True disables it. Throws when it should grey out and has no material to do so.
    void ToggleButon(bool state);
    bool IsDisabled() const { return _isDisabled; }

    void OnPress() override;
    void OnRelease() override;
    void OnTap() override;

private:
    void OnFrame() override;
    void AnimateTo(float scale, const Curve& curve = {});
    Routine Punch();

    bool _isDisabled = false;
    /// A finger came down on it and has neither lifted nor left.
    bool _isHeld = false;
    RoutineHandle _scaling;
    RoutineHandle _punch;
};

}  // namespace glimmora
