/*
 * Shows guidance messages through tutorial steps and closes them by simulated taps, reading the
 * visible texts from the views under `views`. `Shown` moves time on by a second, so it is both the
 * wait for fades and the check, while `Tap` acts at once. The later cases need no running
 * tutorial: they check placement, the filling of placeholders in texts and the resizing of a box
 * to its text.
 */
#include "tutorial/actions/screen_actions.h"
#include "tutorial/guidance/show_guidances.h"
#include "tutorial/tutorial_test.h"
#include "tutorial/words/word_tutorial_model.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

// Stands in for a translated text: the base class takes the raw string from here and fills in its
// placeholders.
class FixedText : public ALocalizationProvider {
public:
    explicit FixedText(std::string text) : _text(std::move(text)) {}

private:
    std::string GetRawString() const override { return _text; }

    std::string _text;
};

// Serves as the `Prefab` of the messages and is also called directly. The view is 600 by 200 and
// anchored to the bottom of its parent, so its position counts from there.
AGuidanceView& AddView(SceneObject& parent) {
    SceneObject& root = parent.AddChild("View", RectTransform::At(Anchor::kBottom, {}, {600, 200}));
    auto& view = root.Add<DefaultGuidanceView>();
    view.canvasGroup = root.Add<CanvasGroup>();
    view.title = root.AddChild("Title").Add<Label>();
    view.content = root.AddChild("Content").Add<Label>();
    view.cta = root.AddChild("Cta").Add<CanvasGroup>();
    return view;
}

class Guidances : public TutorialTest {
protected:
    Guidances() {
        const BuildScope scope;
        auto& guidances = screen.Add<ShowGuidances>();
        guidances.modal = screen.AddChild("Modal").Add<Image>();
        guidances.modalButton = guidances.modal->Object().Add<Button>();
        // `views` is declared further down but is ready here, as member initialisers run before
        // the constructor's body.
        guidances.container = views;
    }

    static std::shared_ptr<DefaultGuidanceData> Message(const std::string& text) {
        return Make<DefaultGuidanceData>([&](auto& guidance) {
            guidance.Prefab = AddView;
            guidance.content = std::make_shared<FixedText>(text);
        });
    }
    static auto Show(const GuidanceList& messages, bool closePrevious = true) {
        return Make<ShowGuidanceAction>([&](auto& action) {
            action.guidances = messages;
            action.closePrevious = closePrevious;
        });
    }

    /// Once the fades are over.
    std::vector<std::string> Shown() {
        engine.RunSeconds(1);
        std::vector<std::string> texts;
        for (SceneObject* view : views.Children())
            texts.push_back(view->Get<DefaultGuidanceView>()->content->text);
        return texts;
    }

    /// False when the touch goes through.
    static bool Tap() {
        // Whatever handler lies topmost at this point gets the tap; with none there, the touch
        // would reach the game.
        PointerHandler* handler = Pointer::HitTest({500, 500});
        if (handler) handler->OnTap();
        return handler != nullptr;
    }

    SceneObject& views = screen.AddChild("Views");
};

// The first tap brings up the second message. The next one empties the queue, which satisfies the
// wait and leads to step 1. The message there does not close on click, so the tap goes through and
// only the next step takes it away.
TEST_F(Guidances, TapsLeadThroughTheQueueAndOnToTheNextStep) {
    const auto wait = Make<WaitForGuidanceClosedAction>([](auto& action) { action.checkInstant = false; });
    const auto passive = Message("three");
    passive->CloseOnClick = false;
    Start({Step({Show({Message("one"), Message("two")}), wait}), Step({Show({passive})}), Step({})});
    EXPECT_THAT(Shown(), ElementsAre("one"));
    EXPECT_TRUE(Tap());
    EXPECT_THAT(Shown(), ElementsAre("two"));
    EXPECT_TRUE(Tap());
    EXPECT_THAT(Shown(), ElementsAre("three"));
    EXPECT_FALSE(Tap());

    manager->GoToNextStep().Forget();
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(Guidances, AppendingLeavesNoViewBehind) {
    Start({Step({Show({Message("one")}), Show({Message("two")}, false)})});
    EXPECT_THAT(Shown(), ElementsAre("one"));
    // Two taps with no time between them, so the second comes before the fades are over. Both
    // messages must still be gone, and nothing may be left to catch touches.
    Tap();
    Tap();
    EXPECT_THAT(Shown(), ElementsAre());
    EXPECT_FALSE(Tap());
}

TEST_F(Guidances, ArePlacedInTheUnitsOfTheirParent) {
    views.rect = RectTransform::Centered({}, {700, 1400});
    const SceneObject& view = AddView(views).Object();
    using enum GuidanceDefaultPosition;
    // The view reaches 100 to either side of its centre. At 150 its lower edge is 50 above the
    // parent's bottom, and at 1250 its upper edge is 50 below 1400. `Center` is 50 above the
    // middle, 700, and `None` gives the same. Measured on the 1920 high screen, `Top` would be
    // 1770.
    for (const auto& [position, y] : {std::pair{Bottom, 150}, {Top, 1250}, {Center, 750}, {None, 750}}) {
        GuidanceDefaultPositionProvider provider;
        provider.position = position;
        EXPECT_THAT(provider.GetPosition(view), IsNear(0, y));
    }
}

TEST_F(Guidances, TextsGetTheWordAndTheFirstColourOfAKey) {
    FixedText text("<color={[COLOR]}>{[WORD]}</color>");
    const auto red = Make<LocalizationColorProvider>(
        [](auto& value) { value.color = std::make_shared<DefaultProvider<Color>>(Color::Hex(0xE0503F)); });
    // The order matters: both colours claim the key `{[COLOR]}`, and the first keeps it. The
    // second, with no colour set, offers #FF00FF and is turned down with a log line.
    text.dynamicValueProvider = {red, std::make_shared<LocalizationColorProvider>(),
                                 std::make_shared<WordLocalizationDynamicValueProvider>()};
    // With no targeted word yet, the placeholder becomes empty text rather than staying visible.
    EXPECT_EQ(text.GetLocalizedString(), "<color=#E0503F></color>");
    EXPECT_TRUE(log.Has("Dynamic value: #FF00FF was not added because it shares the same key : {[COLOR]}"));
    WordTutorialModel::SetTargetedWord({.word = "FÊTE"}, true);
    EXPECT_EQ(text.GetLocalizedString(), "<color=#E0503F>FÊTE</color>");
}

TEST_F(Guidances, ABoxFollowsTheHeightOfItsTextAndKeepsItsWidth) {
    SceneObject& box = screen.AddChild("Box", RectTransform::Centered({}, {300, 10}));
    auto& label = box.Add<Label>("One line");
    label.wrap = true;
    box.Add<ResizeRectFromText>().matchHeight = true;
    engine.RunFrames();
    const float oneLine = box.rect.size.y;
    EXPECT_GT(oneLine, 10);

    label.text = "One line\nand another";
    engine.RunFrames();
    // A quarter of a line is allowed either way, as the spacing between lines need not equal the
    // height of one.
    EXPECT_NEAR(box.rect.size.y, 2 * oneLine, oneLine / 4);
    EXPECT_EQ(box.rect.size.x, 300);
}

}  // namespace
}  // namespace glimmora
