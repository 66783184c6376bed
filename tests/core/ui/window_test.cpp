/*
 * Takes windows through their states and checks the canvas, the canvas group and the history of
 * status changes after each step. A window must be initialised before it opens, and its opening
 * and closing may finish later than the call that began them. Two further cases check how the
 * canvas scaler and a safe-area object adapt to the screen.
 */
#include <gmock/gmock.h>

#include "core/ui/safe_area_fitter.h"
#include "core/ui/window_impl.h"
#include "engine/platform/display.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout/canvas_scaler.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

using enum WindowVisibilityStatus;
using testing::ElementsAre;

// Leaves both transitions unfinished and makes the calls that end them public, so a case can stop
// between Opening and Opened.
struct AnimatedWindow : WindowImpl {
    using WindowImpl::WindowClosed;
    using WindowImpl::WindowOpened;

    void OpenInternal(bool) override {}
    void CloseInternal() override {}
};

// Uses the inherited transitions, which finish inside Open and Close.
struct InstantWindow : WindowImpl {};

class Window : public EngineTest {
protected:
    template <class T>
    T& Make() {
        T& window = object.Add<T>();
        // Subscribed before Init, so that the Closed status which Init reports is part of the
        // history.
        window.OnVisibilityStatusChanged.Subscribe(
            object, [this](IWindow& changed) { history.push_back(changed.VisibilityStatus()); });
        return window;
    }

    SceneObject& object = Scenes::Create("Console");
    Canvas& canvas = object.Add<Canvas>();
    CanvasScaler& scaler = object.Add<CanvasScaler>(Vec2(1080, 1920), 0.5f);
    CanvasGroup& group = object.AddChild("Content").Add<CanvasGroup>();
    std::vector<WindowVisibilityStatus> history;
};

// The calls before Init leave no trace, and repeated calls add no status.
TEST_F(Window, OpensAndClosesOnceAndOnlyAfterInit) {
    auto& window = Make<InstantWindow>();
    window.Open();
    window.Close();
    window.Init();
    EXPECT_FALSE(canvas.IsEnabled());

    window.Open();
    window.Open();
    EXPECT_TRUE(canvas.IsEnabled() && group.interactable && group.blocksTouches);
    window.ToggleLock(true);
    EXPECT_FALSE(group.interactable);

    window.Close();
    window.Close();
    EXPECT_FALSE(canvas.IsEnabled() || group.blocksTouches);
    EXPECT_THAT(history, ElementsAre(Closed, Opening, Opened, Closing, Closed));

    // The earlier lock does not outlast a new Init and Open.
    window.Init();
    window.Open();
    EXPECT_TRUE(group.interactable);
}

// Close may interrupt an opening, but Open is ignored until WindowClosed ends the closing, and the
// canvas stays enabled up to then.
TEST_F(Window, CanCloseWhileOpeningButNotOpenWhileClosing) {
    // Set before Init: a group that was not interactable to begin with stays so when opened,
    // though it does block touches.
    group.interactable = false;
    auto& window = Make<AnimatedWindow>();
    window.Init();
    window.Open();
    window.Close();
    window.Open();
    EXPECT_TRUE(canvas.IsEnabled());
    EXPECT_THAT(history, ElementsAre(Closed, Opening, Closing));

    window.WindowClosed();
    window.Open();
    window.WindowOpened();
    EXPECT_TRUE(group.blocksTouches);
    EXPECT_FALSE(group.interactable);
}

TEST_F(Window, MatchesTheAxisOnWhichTheReferenceFits) {
    auto& window = Make<InstantWindow>();
    window.updateCanvasScalerModeWithResolution = true;
    // Compared with 1080:1920, the first screen is narrower and matches width (0), the second is
    // wider and matches height (1). The third has the same ratio, and the tie goes to height.
    const std::pair<IVec2, float> cases[] = {{{1080, 2400}, 0}, {{1600, 1200}, 1}, {{540, 960}, 1}};
    for (const auto& [screen, match] : cases) {
        Display::SetSize(screen);
        window.Init();
        EXPECT_EQ(scaler.match, match);
    }
}

TEST_F(Window, AFittedObjectFollowsTheSafeAreaOnAScaledCanvas) {
    // Half the reference size, so a canvas unit is half a pixel and an inset taken over unscaled
    // would come out half as large.
    Display::SetSize({540, 960});
    SceneObject& fitted = object.AddChild("Safe");
    fitted.Add<SafeAreaFitter>();

    for (const Box& safe : {Box{{40, 30}, {500, 900}}, Box{{100, 0}, {540, 930}}}) {
        Display::SetSafeArea(safe);
        engine.RunFrames();
        EXPECT_LT(Length(fitted.ScreenBounds().min - safe.min), 0.01f);
        EXPECT_LT(Length(fitted.ScreenBounds().max - safe.max), 0.01f);
    }
}

}  // namespace
}  // namespace glimmora
