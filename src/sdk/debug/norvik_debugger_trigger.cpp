/*
 * Counts quick presses and, at stepCount, tries to open the console. A device with a saved
 * permission, or the editor, goes straight to AuthCallback, while others go through
 * DebugApiChecker, whose answer may come many frames later. OnFrame drops the count when the pause
 * after a press exceeds maxDelay.
 */
#include "sdk/debug/norvik_debugger_trigger.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/host.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene_object.h"
#include "sdk/debug/debug_api_checker.h"
#include "sdk/debug/norvik_debugger_manager.h"
#include "sdk/norvik_sdk.h"

namespace glimmora {

void NorvikDebuggerTrigger::OnCreate() {
    _isAuthenticated = Prefs::GetInt(k_AuthenticatedPrefKey) != 0;
    Object().KeepAcrossLoads();
    clicked.Subscribe(*this, &NorvikDebuggerTrigger::OnTriggerPressed);
}

void NorvikDebuggerTrigger::OnStart() {
    const NorvikSdk* sdk = NorvikSdk::Instance();
    if (sdk && sdk->settings) PositionButton(Rect(), sdk->settings->DEBUGGER_TRIGGER_POSITION);
}

void NorvikDebuggerTrigger::OnFrame() {
    Button::OnFrame();
    if (Clock::GameTime() - _lastTouchTime > maxDelay) ResetCombo();
}

void NorvikDebuggerTrigger::PositionButton(RectTransform& target, DebugTriggerPosition position) {
    // The enum's number picks the entry, so this order must match DebugTriggerPosition: 0 is the
    // top left corner and 4 the middle of the top edge. A number past the end leaves the target as
    // it was.
    constexpr std::array kPoints{Anchor::kTopLeft,     Anchor::kTopRight, Anchor::kBottomLeft,
                                 Anchor::kBottomRight, Anchor::kTop,      Anchor::kBottom,
                                 Anchor::kLeft,        Anchor::kRight};
    const auto index = static_cast<std::size_t>(position);
    if (index >= kPoints.size()) return;
    // Anchors and pivot share one point, so a zero offset puts the button flush against it.
    target.anchorMin = target.anchorMax = target.pivot = kPoints[index];
    target.position = {};
}

void NorvikDebuggerTrigger::OnTriggerPressed() {
    Log::Info("Touch sequence: {}", ++_currentStep);
    if (_currentStep >= stepCount) {
        if (_isAuthenticated || Host::IsEditor()) {
            AuthCallback(true);
        } else {
            DebugApiChecker::CheckDeviceAuthentication(*this,
                                                       [this](bool allowed) { AuthCallback(allowed); });
        }
        // The count starts over whatever the outcome, so with a stepCount of 5 another attempt
        // takes five more presses.
        ResetCombo();
    }
    // Stamped after ResetCombo, which sets the time to zero.
    _lastTouchTime = Clock::GameTime();
}

// A refusal changes nothing. Permission is saved, so later presses and later runs skip the
// endpoint.
void NorvikDebuggerTrigger::AuthCallback(bool allowed) {
    if (!allowed) return;
    _isAuthenticated = true;
    Log::SetVerbose(true);
    Prefs::SetInt(k_AuthenticatedPrefKey, 1);
    Log::Info("🚀 Debug Console Unlocked!");
    if (NorvikDebuggerManager::Instance) NorvikDebuggerManager::Instance->Open();
}

bool NorvikDebuggerTrigger::AcceptsPoint(Vec2 position) const {
    if (_isLookingUnder) return false;
    // The hit test below can ask this button again. The flag makes that inner call refuse, so the
    // test finds what lies underneath. The touch is then accepted unless that is a Button; where
    // nothing lies there, the cast of null gives null and the touch is accepted.
    _isLookingUnder = true;
    const PointerHandler* under = Pointer::HitTest(position);
    _isLookingUnder = false;
    return dynamic_cast<const Button*>(under) == nullptr;
}

void NorvikDebuggerTrigger::ResetCombo() {
    // OnFrame keeps calling this while the trigger is idle, and without the check it would log on
    // each of those frames.
    if (_currentStep > 0) Log::Info("Touch sequence reset.");
    _currentStep = 0;
    _lastTouchTime = 0;
}

}  // namespace glimmora
