/*
 * Plays the menu, intro and popup animations on a screen with three children and checks the
 * scales, position and alpha they end on, above all after an interruption. The fixture leaves the
 * screen inactive so that a test can set its component up first; activating the screen or toggling
 * the popup then starts the animation.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "meta/animation/intro_animation.h"
#include "meta/animation/main_menu_animation.h"
#include "meta/popups/popup.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

class ScreenAnimations : public EngineTest {
protected:
    ScreenAnimations() { screen.SetActive(false); }

    SceneObject& screen = Scenes::Create("Screen");
    SceneObject& first = screen.AddChild("First");
    SceneObject& second = screen.AddChild("Second");
    SceneObject& third = screen.AddChild("Third");
};

TEST_F(ScreenAnimations, InterruptedIntroPlaysAgainToTheDesignedScales) {
    auto& intro = screen.Add<MainMenuAnimation>();
    intro.title = first;
    intro.mainButtons = {second};
    intro.lastButtons = {third};
    // A designed scale other than 1 shows that the intro returns to the scale it found and not
    // simply to 1.
    third.rect.scale = Vec2(2);

    screen.SetActive(true);
    // At 0.7 seconds the second child is growing and the third still waits at 0, so the
    // interruption falls in the middle of the sequence.
    engine.RunSeconds(0.7);
    EXPECT_GT(second.rect.scale.x, 0);
    EXPECT_EQ(third.rect.scale.x, 0);
    screen.SetActive(false);
    screen.SetActive(true);
    // No frame has run since the screen came back, so the reset to 0 has to happen on activation
    // itself.
    EXPECT_EQ(first.rect.scale.x, 0);
    engine.RunSeconds(1.3);
    EXPECT_EQ(second.rect.scale.x, 1);
    EXPECT_EQ(third.rect.scale.x, 2);
}

TEST_F(ScreenAnimations, InactiveButtonTakesNoTurn) {
    auto& intro = screen.Add<IntroAnimation>();
    intro.popButtons = {{first}, {second}, {third}};
    second.SetActive(false);

    screen.SetActive(true);
    engine.RunSeconds(0.6);
    EXPECT_EQ(second.rect.scale.x, 0);
    EXPECT_EQ(third.rect.scale.x, 1);
}

TEST_F(ScreenAnimations, PopupOpensCleanlyHoweverItWasLastClosed) {
    const auto& group = screen.Add<CanvasGroup>();
    auto& popup = screen.Add<Popup>();
    const auto expectOpens = [&] {
        EXPECT_TRUE(popup.Toggle());
        engine.RunSeconds(1);
        EXPECT_TRUE(popup.IsOpened() && group.blocksTouches);
        EXPECT_EQ(group.alpha, 1);
        EXPECT_EQ(screen.rect.position, Vec2());
        EXPECT_EQ(screen.rect.scale, Vec2(1));
    };

    EXPECT_TRUE(popup.Toggle());
    EXPECT_FALSE(popup.Toggle());
    engine.RunFrames(3);
    // Opening while the close is still running has no effect: the popup ends up closed, and the
    // next toggle opens it.
    popup.Open();
    engine.RunSeconds(0.3);
    EXPECT_FALSE(popup.IsOpened());
    expectOpens();

    popup.Close();
    engine.RunFrames(3);
    // Deactivating the screen cuts the close off halfway, and the next opening still has to reach
    // full alpha, scale and position.
    screen.SetActive(false);
    expectOpens();
}

}  // namespace
}  // namespace glimmora
