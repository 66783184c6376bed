#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace glimmora {

struct Touch {
    enum class Phase { Began, Held, Ended };

    Phase phase = Phase::Began;
    /// Screen pixels from the bottom left.
    Vec2 position{};
};

/// Everything the player did in one frame.
struct InputFrame {
    std::optional<Touch> touch;
    bool back = false;
    /// Notches of the mouse wheel, positive away from the player, and where the mouse is.
    float wheel = 0;
    Vec2 wheelPosition{};
    /// UTF-8, with '\b' for a backspace and '\n' for the enter key.
    std::string typed;
};

/// One finger, the back key, the wheel and the keyboard.
namespace Input {

/// What the game sees this frame: nothing while an `InputCapture` is running.
std::optional<Touch> CurrentTouch();
bool BackPressed();

/// This frame's input whether captured or not, for the controls and for whoever captures it.
const InputFrame& Raw();

/// For the window and the driver. A press and its release never share a frame, however fast they come.
void PressFinger(Vec2 position);
void MoveFinger(Vec2 position);
void ReleaseFinger();
/// Lifts the finger without tapping what it is on.
void CancelFinger();
void PressBack();
void TurnWheel(float notches, Vec2 position);
void Type(std::string_view text);

/// For the frame cycle.
void BeginFrame();

}  // namespace Input

/// Hides the finger and the back key from the game while it runs. A screen that covers the game has one,
/// together with a `TouchBlocker` that keeps touches from the controls below.
class InputCapture : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace glimmora
