/*
 * Builds small scenes under one root, attaches the widgets to be tested and looks at the resulting
 * colours, positions and active flags. Most widgets here follow something else, such as a button,
 * a toggle or other rectangles. They take on its state in a first frame, so the cases set targets
 * and options before running one. Timed cases count on frames of a sixtieth of a second.
 */
#include <gmock/gmock.h>

#include "core/ui/button_widgets.h"
#include "core/ui/carousel.h"
#include "core/ui/rect_widgets.h"
#include "core/ui/scene_widgets.h"
#include "core/ui/toggle_widgets.h"
#include "engine/platform/display.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

// Gives each case a fresh root, on which the widgets and the controls they follow are placed
// together.
class Widgets : public EngineTest {
protected:
    SceneObject& AddBox(Vec2 position = {}, Vec2 size = {100, 100}) {
        return root.AddChild("Box", RectTransform::Centered(position, size));
    }

    SceneObject& root = Scenes::Create("Root");
};

// The press is reported too, although the button stays interactable. Each change reaches the skin
// first, then subscribers in code, then those of the scene, and the two frames add no repeats.
TEST_F(Widgets, AButtonReportsEveryChangeOfStateAfterItsSkin) {
    auto& button = root.Add<InteractableEventButton>();
    std::string heard;
    button.OnInteractableChanged.Subscribe(root, [&](bool on) { heard += on ? "scene+ " : "scene- "; });
    button.InteractableChanged.Subscribe(root, [&](bool on) { heard += on ? "code+ " : "code- "; });
    button.stateChanged.Subscribe(root, [&](Button::State) { heard += "skin "; });

    button.OnPress();
    button.SetInteractable(false);
    engine.RunFrames(2);
    EXPECT_EQ(heard, "skin code+ scene+ skin code- scene- ");
}

// The button is disabled before the first frame, so the followers must read its state then instead
// of waiting for a change. Later changes show without a frame.
TEST_F(Widgets, FollowersShowWhetherTheButtonIsInteractable) {
    constexpr Color kRed{1, 0, 0, 1};
    auto& button = root.Add<InteractableEventButton>();
    auto& label = AddBox().Add<Label>();
    label.color = kRed;
    // Held by a Ref because a follower without a target removes itself, which empties the Ref.
    const Ref<ColorOnState> withoutTarget = root.Add<ColorOnState>();
    root.Add<ColorOnState>().target = label;
    auto& padlock = root.Add<EnableOnButtonState>();
    padlock.target = AddBox();
    // Reversed, the padlock shows while the button cannot be used.
    padlock.reverse = true;
    button.SetInteractable(false);

    engine.RunFrames();
    EXPECT_FALSE(withoutTarget);
    // The label's own red is remembered, since it returns when the button is enabled again.
    EXPECT_EQ(label.color, kClear);
    EXPECT_TRUE(padlock.target->IsActive());

    button.SetInteractable(true);
    EXPECT_EQ(label.color, kRed);
    EXPECT_FALSE(padlock.target->IsActive());
}

TEST_F(Widgets, FollowersShowTheToggleAndTheLatestSlideWins) {
    auto& toggle = root.Add<Toggle>();
    auto& knob = AddBox();
    auto& tint = root.Add<ColorOnToggle>();
    tint.target = knob.Add<Label>();
    auto& sides = root.Add<EnableOnToggle>();
    sides.enabled = AddBox();
    sides.disabled = AddBox();
    auto& move = root.Add<MoveOnToggle>();
    move.target = knob;
    move.onPosition = {30, 0};
    move.offPosition = {-30, 0};

    // The first frame puts the knob in place without a slide.
    engine.RunFrames();
    EXPECT_EQ(knob.rect.position, move.offPosition);
    EXPECT_EQ(tint.target->color, tint.offColor);
    EXPECT_TRUE(!sides.enabled->IsActive() && sides.disabled->IsActive());

    toggle.SetOn(true);
    // Six frames, a tenth of a second, bring the knob halfway from -30 to 30.
    engine.RunFrames(6);
    EXPECT_NEAR(knob.rect.position.x, 0, 0.1);
    EXPECT_EQ(tint.target->color, tint.onColor);
    EXPECT_TRUE(sides.enabled->IsActive() && !sides.disabled->IsActive());

    // The slide is still running here. With no duration the knob jumps, and the old slide must not
    // move it again.
    move.duration = 0;
    toggle.SetOn(false);
    engine.RunFrames();
    EXPECT_EQ(knob.rect.position, move.offPosition);
}

TEST_F(Widgets, ACarouselPagesInItsOwnUnitsAndAJumpEndsASlide) {
    root.rect.scale = {2, 2};
    auto& strip = AddBox({}, {300, 100});
    auto& carousel = strip.Add<Carousel>();
    for (int i = 0; i < 3; ++i) {
        carousel.elements.emplace_back(strip.AddChild("Page", RectTransform::Centered({0, 7}, {300, 100})));
    }
    engine.RunFrames();
    // Pages stand one strip width apart in local units, so the third is at 2 * 300 whatever the
    // root's scale, and keeps its own y.
    EXPECT_EQ(carousel.elements[2]->rect.position, Vec2(600, 7));

    carousel.FocusOn(2, Ease::Linear);
    // Halfway to -600 after 0.2 s.
    engine.RunFrames(12);
    EXPECT_NEAR(strip.rect.position.x, -300, 0.1);

    // The jump uses the new width, 400. Had the slide gone on during the next second, the strip
    // would have left -400.
    strip.rect.size.x = 400;
    carousel.FocusOn(1);
    engine.RunSeconds(1);
    EXPECT_EQ(strip.rect.position, Vec2(-400, 0));
    EXPECT_EQ(carousel.elements[1]->ScreenPosition().x, root.ScreenPosition().x);
}

// The wrapper takes the outermost edges of its children. Once "High" is gone it shrinks to the low
// box, and with no child left it keeps those last bounds.
TEST_F(Widgets, AWrapperSpansTheObjectsThatRemain) {
    auto& frame = AddBox();
    auto& low = AddBox({-100, -50}, {40, 20});
    auto& high = root.AddChild("High", RectTransform::Pinned(Anchor::kTop, {0, 0}, {60, 60}));
    frame.Add<EncapsulateRectTransform>().children = {low, high};
    engine.RunFrames();
    EXPECT_EQ(frame.ScreenBounds(), (Box{low.ScreenBounds().min, high.ScreenBounds().max}));

    high.Destroy();
    engine.RunFrames(2);
    // Read before Destroy, because the box cannot be asked afterwards.
    const Box last = low.ScreenBounds();
    low.Destroy();
    engine.RunFrames(2);
    EXPECT_EQ(frame.ScreenBounds(), last);
}

// The goal is limited to x 200, half the area's width, and y does not move.
TEST_F(Widgets, AFollowerEasesToTheAreasEdgeAlongTheAxisWithRoom) {
    auto& follow = root.Add<FollowPositionInsideRectTransform>();
    follow.area = AddBox({}, {400, 50});
    follow.target = AddBox();
    follow.damping = 0.5f;
    follow.SetTargetedPosition({5000, 5000});

    engine.RunFrames(30);
    // The numbers are those of a critically damped spring of rate 2 / 0.5 = 4 after 0.5 s: 200 *
    // (1 - 3e^-2) = 118.8, with a speed of 200 * 16 * 0.5 * e^-2 = 216.5.
    EXPECT_NEAR(follow.target->rect.position.x, 118.8, 0.1);
    EXPECT_NEAR(follow.Velocity().x, 216.5, 0.1);
    engine.RunSeconds(5);
    EXPECT_NEAR(follow.target->rect.position.x, 200, 0.01);
    EXPECT_EQ(follow.target->rect.position.y, 0);
}

TEST_F(Widgets, TheScreenSquareOverhangsBothSides) {
    Display::SetSize({1080, 2400});
    auto& square = AddBox();
    square.Add<PreserveAspectRatioFitScreen>();
    // A square as high as the screen, centred on its width: (1080 - 2400) / 2 = -660.
    EXPECT_NEAR(square.ScreenBounds().min.x, -660, 0.01);
    EXPECT_NEAR(Length(square.Extent() - Vec2(2400, 2400)), 0, 0.01);
}

TEST_F(Widgets, TriggersFireOnRealTimeUnlessASceneLoadTookThem) {
    std::vector<std::string> fired;
    const auto addTrigger = [&](const std::string& name, float delay) -> SceneObject& {
        // Covers the whole setup, since a trigger that woke inside Add would have neither its
        // delay nor its action.
        const BuildScope building;
        auto& trigger = Scenes::Create(name).Add<TriggerActionOnAwake>();
        trigger.delay = delay;
        trigger.action.Subscribe(trigger, [&fired, name] { fired.push_back(name); });
        return trigger.Object();
    };
    // Game time stands still, so a trigger that fires after its delay must be counting real time.
    Clock::SetTimeScale(0);
    addTrigger("at once", 0);
    addTrigger("unloaded", 1);
    // Survives the load and fires after one second, while "unloaded" goes with its scene.
    addTrigger("kept", 1).Add<DontDestroyOnLoad>();
    Scenes::Register("Next", [] {});
    Scenes::Load("Next");

    engine.RunSeconds(0.9);
    EXPECT_THAT(fired, testing::ElementsAre("at once"));
    engine.RunSeconds(0.2);
    EXPECT_THAT(fired, testing::ElementsAre("at once", "kept"));
}

}  // namespace
}  // namespace glimmora
