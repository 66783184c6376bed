/*
 * Puts a debugger trigger on screen for each position setting and checks that anchors and pivot
 * share one point, which is what makes the button sit flush. The SDK is created with manual
 * initialisation, since only its settings are needed.
 */
#include "engine/scene/scenes.h"
#include "sdk/debug/norvik_debugger_trigger.h"
#include "sdk/sdk_run.h"

namespace glimmora {
namespace {

using enum DebugTriggerPosition;
using DebuggerTrigger = SdkTest;

TEST_F(DebuggerTrigger, SitsFlushAtThePlaceThatTheSettingsName) {
    const std::pair<DebugTriggerPosition, Vec2> cases[] = {
        {TopLeft, {0, 1}},
        {TopRight, {1, 1}},
        {BottomLeft, {0, 0}},
        {BottomRight, {1, 0}},
        {TopCenter, {0.5, 1}},
        {BottomCenter, {0.5, 0}},
        {LeftCenter, {0, 0.5}},
        {RightCenter, {1, 0.5}},
        {static_cast<DebugTriggerPosition>(8), Anchor::kCenter},
    };
    SdkRun& run = Prepare();
    NorvikSdk& sdk =
        run.Create([](NorvikSdk& created) { created.settings.emplace().INITIALYZE_MANUALLY = true; });
    for (const auto& [position, point] : cases) {
        sdk.settings->DEBUGGER_TRIGGER_POSITION = position;
        SceneObject& button = Scenes::Create("HiddenTrigger");
        button.rect = RectTransform::Centered({30, 40}, {100, 100});
        button.Add<NorvikDebuggerTrigger>();
        run.engine.RunFrames();

        EXPECT_EQ(button.rect.anchorMin, point) << static_cast<int>(position);
        EXPECT_EQ(button.rect.anchorMax, point);
        EXPECT_EQ(button.rect.pivot, point);
        // A named place resets the offset to zero. The number 8 matches no listed place, so the
        // button is centred and keeps its own offset of (30, 40).
        EXPECT_EQ(button.rect.position, point == Anchor::kCenter ? Vec2(30, 40) : Vec2(0, 0));
        button.Destroy();
    }
}

}  // namespace
}  // namespace glimmora
