/*
 * Puts calls to action into `CtaModel`, directly or through tutorial steps, and checks what
 * reaches the screen: highlights counted in the vignette's material, pointers counted as children
 * of `pointers`. The blocker case goes through `UIBlockerModel` instead and asks which points are
 * taken. Changes show only as the engine runs, so the cases advance it between a change and its
 * check.
 */
#include "tutorial/actions/screen_actions.h"
#include "tutorial/cta/cta_model.h"
#include "tutorial/cta/prefab_transforms.h"
#include "tutorial/tutorial_test.h"

namespace glimmora {
namespace {

class CallsToAction : public TutorialTest {
protected:
    static std::shared_ptr<CtaData> Cta(std::shared_ptr<ACtaTargetProvider> provider,
                                        std::shared_ptr<CtaExtraData> extra) {
        return std::make_shared<CtaData>(CtaData{.targetProvider = provider, .extraDatas = {extra}});
    }

    // The view is built by the lambda when the prefab is needed, as a 200 by 200 root with a child
    // "Graphic". `movements` are handed over with it in the `PrefabData`; an empty list gives a
    // pointer without any.
    static auto PointerWith(std::vector<std::shared_ptr<ACtaTransformPrefab>> movements) {
        const auto build = [](SceneObject& parent) -> ACtaPrefabView& {
            SceneObject& root = parent.AddChild("Pointer", RectTransform::Centered({}, {200, 200}));
            auto& view = root.Add<DefaultCtaPrefabView>();
            view.canvasGroup = root.Add<CanvasGroup>();
            view.Cta = root.AddChild("Graphic");
            return view;
        };
        return Make<CtaPrefabData>([&](auto& extra) {
            extra.provider =
                std::make_shared<DefaultProvider<PrefabData>>(PrefabData{build, "Pointer", movements});
        });
    }
};

TEST_F(CallsToAction, AProviderTakesFreeTargetsOfItsTypeUntilItsCallIsRemoved) {
    AddTarget(2, {}, {});
    const std::vector targets{&AddTarget(1, {}, {}), &AddTarget(1, {}, {}), &AddTarget(1, {}, {})};
    const auto holder = OfType(1);
    holder->maxTarget = 2;
    CtaModel::AddCtas(0, {Cta(holder, std::make_shared<CtaVignetteData>())});
    engine.RunFrames();
    EXPECT_EQ(DrawnBy(*vignette), 2);
    // A new provider holds nothing yet, so it shows which target is free: `holder` has the first
    // two of type 1, which leaves the third. The target of type 2 was added first and must not be
    // counted.
    EXPECT_EQ(OfType(1)->GetTarget(), targets[2]);

    CtaModel::ClearCtas();
    engine.RunSeconds(1);
    EXPECT_EQ(DrawnBy(*vignette), 0);
    EXPECT_EQ(OfType(1)->GetTarget(), targets[0]);
}

TEST_F(CallsToAction, OneThatIsClearedOnTheNextStepComesBackWhenAStepAppends) {
    AddTarget(1, {}, {});
    const auto show =
        Make<ShowCtaAction>([](auto& action) { action.ctas = {Cta(OfType(1), PointerWith({}))}; });
    show->ctas[0]->ClearOnNextStep = true;
    const auto replace = Make<ShowCtaAction>([](auto& action) { action.clearPrevious = true; });
    Start({Step({show}), Step({}), Step({}), Step({})});

    const auto shownAfter = [&](const std::function<void()>& change) {
        change();
        engine.RunSeconds(1);
        return pointers.Children().size();
    };
    EXPECT_EQ(shownAfter([] {}), 1u);
    EXPECT_EQ(shownAfter([&] { manager->GoToNextStep().Forget(); }), 0u);
    // Even an empty list added for step 1 brings back the call that the step change had cleared.
    EXPECT_EQ(shownAfter([] { CtaModel::AddCtas(1, {}); }), 1u);
    EXPECT_EQ(shownAfter([&] { replace->Process(false).Forget(); }), 0u);
}

TEST_F(CallsToAction, APointerSweepsItsTargetMirroredAtTheEdgeAndLeavesWithIt) {
    CtaTarget& column = AddTarget(1, {1000, 900}, {400, 50});
    // Turned by -90 degrees, the 400 long side stands upright, from y 1100 down to 700.
    column.Rect().rotation = -90;
    const auto sweep = Make<CtaCoverRectTransformPrefab>([](auto& movement) {
        movement.ease = Ease::Linear;
        movement.mode = CoverMode::Restart;
    });
    CtaModel::AddCtas(0, {Cta(OfType(1), PointerWith({sweep, std::make_shared<FlipTransformPrefab>()}))});
    const Ref<SceneObject> pointer = pointers.Children().at(0);
    engine.RunFrames(16);
    // 1000 is a quarter of the way down from 1100. The pointer is 200 wide, so around x 1000 it
    // would reach 1100, past the 1080 of the screen, and its graphic is mirrored. After 60 more
    // frames the sweep has restarted and is back at about the same height.
    EXPECT_THAT(pointer->ScreenPosition(), IsNear(1000, 1000));
    EXPECT_EQ(pointer->Find("Graphic")->rect.scale.x, -1);
    engine.RunFrames(60);
    EXPECT_NEAR(pointer->ScreenPosition().y, 1000, 8);

    column.Object().Destroy();
    engine.RunSeconds(0.6);
    // The pointer outlives its target for a while, then its `Ref` turns false as the object goes.
    EXPECT_TRUE(pointer);
    engine.RunSeconds(0.3);
    EXPECT_FALSE(pointer);
    CtaModel::ClearCtas();
}

TEST_F(CallsToAction, TheBlockerTakesEveryTouchButThoseInsideAnIgnoredTarget) {
    const auto& blocker = screen.Add<SetActiveBlockClick>();
    CtaTarget& button = AddTarget(1, {500, 300}, {100, 50});
    UIBlockerModel::Block({nullptr, OfType(1)});
    EXPECT_FALSE(blocker.AcceptsPoint({10, 10})) << "no tutorial runs";

    Start({Step({})});
    // The button spans x from 450 up to but not including 550, so 549 passes through to it and 550
    // is blocked. Once the target is disabled, its area is blocked too.
    EXPECT_FALSE(blocker.AcceptsPoint({549, 300}));
    EXPECT_TRUE(blocker.AcceptsPoint({550, 300}));
    button.SetEnabled(false);
    EXPECT_TRUE(blocker.AcceptsPoint({549, 300}));
    UIBlockerModel::Unblock();
    EXPECT_FALSE(blocker.AcceptsPoint({10, 10}));
}

}  // namespace
}  // namespace glimmora
