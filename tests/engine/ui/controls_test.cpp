/*
 * Drives the UI with simulated fingers and keys on a 1080 by 1920 screen and checks places, clicks
 * and scrolling. The fixture makes a canvas, AddButton adds buttons that write their names into
 * clicks, and Drag and Tap move a finger while frames run. Tests then compare clicks, in order,
 * with the presses that should have come through.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/canvas_scaler.h"
#include "engine/ui/layout/layout_groups.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using Place = RectTransform;

constexpr Vec2 kMiddle{540, 960};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return Length(arg - Vec2(x, y)) < 0.01f;
}

class Controls : public EngineTest {
protected:
    Controls() { canvas.Add<Canvas>(); }

    Button& AddButton(SceneObject& parent, const std::string& name,
                      const Place& place = Place::Centered({}, {200, 200})) {
        auto& button = parent.AddChild(name, place).Add<Button>();
        // The name is copied, as the caller may pass a temporary string that is gone before a
        // click comes.
        button.clicked.Subscribe(button, [this, name] { clicks.push_back(name); });
        return button;
    }

    void Drag(Vec2 from, Vec2 to) {
        Input::PressFinger(from);
        for (int step = 0; step <= 10; ++step) {
            Input::MoveFinger(Lerp(from, to, static_cast<float>(step) / 10));
            engine.RunFrames();
        }
        Input::ReleaseFinger();
        engine.RunFrames(2);
    }
    void Tap(Vec2 position = kMiddle) { Drag(position, position); }

    SceneObject& canvas = Scenes::Create("Canvas");
    std::vector<std::string> clicks;
};

TEST_F(Controls, RectanglesFollowAnchorsScaleAndRotation) {
    canvas.Add<CanvasScaler>(Vec2(540, 960), 1.0f).Arrange();
    SceneObject& panel = canvas.AddChild("Panel", Place::Fill({.left = 40, .top = 60}));
    SceneObject& corner = panel.AddChild("Corner", Place::Pinned(Anchor::kTopLeft, {10, -10}, {100, 50}));
    EXPECT_THAT(panel.Extent(), IsAt(500, 900));
    // The scaler doubles everything, as the screen is twice 540 by 960. The left side is at (40 +
    // 10) * 2 = 100 and the top at (960 - 60 - 10) * 2 = 1780. Corners go clockwise from the lower
    // left.
    EXPECT_THAT(corner.ScreenCorners(),
                ElementsAre(IsAt(100, 1680), IsAt(100, 1780), IsAt(300, 1780), IsAt(300, 1680)));

    panel.rect.rotation = 90;
    corner.SetScreenPosition({7, 9});
    corner.SetParentInPlace(canvas);
    // The corner turned with the panel about its own upper left, now at 7, 9, and keeps that place
    // and turn under its new parent.
    EXPECT_THAT(corner.ScreenCorners(), ElementsAre(IsAt(107, 9), IsAt(7, 9), IsAt(7, 209), IsAt(107, 209)));
    EXPECT_THROW(canvas.SetParent(panel), std::invalid_argument);
}

TEST_F(Controls, TheFrontmostHandlerThatAcceptsATouchGetsIt) {
    struct Filter : TouchBlocker {
        bool AcceptsPoint(Vec2 position) const override { return position.x > kMiddle.x; }
    };
    Button& lifted = AddButton(canvas, "lifted");
    AddButton(canvas, "front");
    auto& group = canvas.Find("front")->Add<CanvasGroup>();
    Tap();
    group.interactable = false;
    Tap();
    group.blocksTouches = false;
    Tap();
    // The second tap counts for neither button: a group that is not interactable still takes the
    // touch. Only when it no longer blocks touches does the lower button get one.
    EXPECT_THAT(clicks, ElementsAre("front", "lifted"));

    clicks.clear();
    canvas.AddChild("Blocker").Add<Filter>();
    Tap(kMiddle + Vec2(50, 0));
    EXPECT_THAT(clicks, ElementsAre());
    Tap(kMiddle - Vec2(50, 0));
    // A canvas of a higher order lifts the button above the blocker.
    lifted.Object().Add<Canvas>(1);
    Tap(kMiddle + Vec2(50, 0));
    Drag(kMiddle, kMiddle + Vec2(0, 400));
    Input::PressFinger(kMiddle);
    Input::CancelFinger();
    engine.RunFrames(2);
    // The drag ended outside the button and the last press was cancelled, so neither clicked.
    EXPECT_THAT(clicks, ElementsAre("lifted", "lifted"));
}

TEST_F(Controls, ADragScrollsAListWithoutPressingItsRowsAndComesToRestInside) {
    SceneObject& view = canvas.AddChild("View", Place::Centered({}, {400, 600}));
    view.Add<Clip>();
    auto& scroll = view.Add<ScrollView>();
    scroll.content = view.AddChild("Content", Place::Pinned(Anchor::kTop, {}, {400, 0}));
    auto& stack = scroll.content->Add<StackLayout>(StackLayout::Axis::Vertical, 10.0f);
    stack.fitContent = true;
    for (int row = 0; row < 10; ++row) AddButton(*scroll.content, std::to_string(row));
    engine.RunFrames();
    // Ten rows of 200 and nine gaps of 10 make 2090, less the view's 600.
    EXPECT_FLOAT_EQ(scroll.MaxOffset(), 1490);

    Tap();
    // This point is over row 3 but outside the clip, so nothing is pressed.
    Tap(kMiddle - Vec2(0, 450));
    Drag(kMiddle, kMiddle + Vec2(0, 700));
    const float released = scroll.Offset();
    engine.RunSeconds(3);
    EXPECT_LT(released, 1000);
    EXPECT_FLOAT_EQ(scroll.Offset(), 1490);
    Tap();
    EXPECT_THAT(clicks, ElementsAre("1", "8"));

    Input::TurnWheel(100, kMiddle);
    engine.RunFrames();
    EXPECT_EQ(scroll.Offset(), 0);

    // A finger stops a gliding list, also when it lands on a row, and does not press that row.
    Drag(kMiddle, kMiddle + Vec2(0, 200));
    const float caught = scroll.Offset();
    // Makes sure the finger will not land on the scroll view itself.
    ASSERT_NE(Pointer::HitTest(kMiddle), &scroll);
    Input::PressFinger(kMiddle);
    engine.RunFrames(10);
    EXPECT_EQ(scroll.Offset(), caught);
    Input::ReleaseFinger();
    engine.RunFrames();
    EXPECT_THAT(clicks, ElementsAre("1", "8"));
}

TEST_F(Controls, AGridPlacesItsActiveChildrenInRows) {
    SceneObject& grid = canvas.AddChild("Grid", Place::Centered({}, {400, 0}));
    auto& layout = grid.Add<GridLayout>();
    layout.columns = 2;
    layout.spacing = {20, 10};
    for (const char* name : {"a", "hidden", "b", "c"})
        grid.AddChild(name).SetActive(std::string(name) != "hidden");
    Layout::Rebuild(grid);
    // Cells of 100 with a gap of 20 lie 60 to either side of the middle. The hidden child takes no
    // cell, so "b" ends the first row and "c" starts the second.
    EXPECT_THAT(grid.Find("b")->ScreenPosition() - kMiddle, IsAt(60, 55));
    EXPECT_THAT(grid.Find("c")->ScreenPosition() - kMiddle, IsAt(-60, -55));
}

TEST_F(Controls, AGroupKeepsOneToggleOn) {
    auto& group = canvas.Add<ToggleGroup>();
    auto& left = canvas.AddChild("Left", Place::Centered({-200, 0}, {200, 200})).Add<Toggle>();
    auto& middle = canvas.AddChild("Middle", Place::Centered({}, {200, 200})).Add<Toggle>();
    group.Add(left);
    group.Add(middle);
    left.SetOn(true);
    Tap();
    // The first tap turned Middle on and Left off; a second must not turn off the one that is on.
    Tap();
    EXPECT_FALSE(left.IsOn());
    EXPECT_TRUE(middle.IsOn());
}

TEST_F(Controls, TypingReplacesAFieldsTextAndATouchElsewhereEndsTheEdit) {
    auto& field = canvas.AddChild("Field", Place::Centered({}, {200, 100})).Add<TextField>();
    field.SetText("old");
    field.editEnded.Subscribe(field, [this](const std::string& text) { clicks.push_back(text); });
    Tap();
    // The backspace removes the whole ñ, though it is two bytes in UTF-8.
    Input::Type("añ\b1");
    engine.RunFrames();
    Tap({5, 5});
    EXPECT_THAT(clicks, ElementsAre("a1"));
    EXPECT_EQ(TextField::Focused(), nullptr);
}

TEST_F(Controls, ACaptureHidesInputFromTheGameUntilTheFrameAfterItEnds) {
    auto& capture = canvas.Add<InputCapture>();
    Input::PressBack();
    Input::PressFinger(kMiddle);
    engine.RunFrames();
    capture.SetEnabled(false);
    // The capture has ended, yet the game sees the touch only from the next frame; Raw is not held
    // back.
    EXPECT_FALSE(Input::BackPressed() || Input::CurrentTouch());
    EXPECT_TRUE(Input::Raw().back);
    engine.RunFrames();
    EXPECT_TRUE(Input::CurrentTouch());
}

}  // namespace
}  // namespace glimmora
