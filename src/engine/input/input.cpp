#include "engine/input/input.h"

#include <deque>
#include <utility>

namespace glimmora {
namespace {

InputFrame current;
/// What has come in for the next frame, but for the finger.
InputFrame next;
/// The finger's changes, of which each frame takes one.
std::deque<Touch> fingerChanges;
bool fingerDown = false;
Vec2 fingerPosition;

int captures = 0;
/// Set for the rest of a frame, so that the key or tap that closes a cover does not reach the game too.
bool captured = false;

}  // namespace

std::optional<Touch> Input::CurrentTouch() {
    return captured ? std::nullopt : current.touch;
}

bool Input::BackPressed() {
    return !captured && current.back;
}

const InputFrame& Input::Raw() {
    return current;
}

void Input::PressFinger(Vec2 position) {
    if (std::exchange(fingerDown, true)) return MoveFinger(position);
    fingerPosition = position;
    fingerChanges.push_back({Touch::Phase::Began, position});
}

void Input::MoveFinger(Vec2 position) {
    if (!fingerDown) return;
    fingerPosition = position;
    if (!fingerChanges.empty() && fingerChanges.back().phase == Touch::Phase::Held) fingerChanges.pop_back();
    fingerChanges.push_back({Touch::Phase::Held, position});
}

void Input::ReleaseFinger() {
    if (std::exchange(fingerDown, false)) fingerChanges.push_back({Touch::Phase::Ended, fingerPosition});
}

void Input::CancelFinger() {
    constexpr Vec2 kOffScreen{-1, -1};
    fingerPosition = kOffScreen;
    ReleaseFinger();
}

void Input::PressBack() {
    next.back = true;
}

void Input::TurnWheel(float notches, Vec2 position) {
    next.wheel += notches;
    next.wheelPosition = position;
}

void Input::Type(std::string_view text) {
    next.typed += text;
}

void Input::BeginFrame() {
    current = std::exchange(next, {});
    captured = captures > 0;
    if (!fingerChanges.empty()) {
        current.touch = fingerChanges.front();
        fingerChanges.pop_front();
    } else if (fingerDown) {
        current.touch = Touch{Touch::Phase::Held, fingerPosition};
    }
}

void InputCapture::OnEnable() {
    ++captures;
    captured = true;
}

void InputCapture::OnDisable() {
    --captures;
}

}  // namespace glimmora
