/*
 * Sets up what the tutorial cases share: a manager, a screen with the three highlight controllers
 * and their displayers, and helpers that build steps, targets and providers. A case adds its
 * targets, hands its steps to `Start`, runs the engine and reads the outcome from the models or
 * the materials. The manager and the controllers are held as `Ref`, while `screen` and `pointers`
 * are plain references into the scene.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"
#include "tutorial/cta/cta_displayers.h"
#include "tutorial/flow/tutorial_manager.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {

using Actions = std::vector<std::shared_ptr<TutorialAction>>;

/// A `T` that `setUp` has had its way with.
template <class T, class SetUp>
std::shared_ptr<T> Make(SetUp setUp) {
    // The caller gets a pointer to a mutable object, so a case can still change it after it was
    // built.
    auto made = std::make_shared<T>();
    setUp(*made);
    return made;
}

/// A manager, and a screen of 1080 by 1920 pixels with the highlights on it.
class TutorialTest : public EngineTest {
protected:
    TutorialTest() {
        {
            const BuildScope scope;
            manager = Scenes::Create("Manager").Add<TutorialManager>();
            screen.Add<Canvas>();
            mask = AddEffect<MultipleInvertedMaskController>();
            vignette = AddEffect<MultipleVignetteController>();
            bands = screen.Add<MultipleInvertedMaskBandDrawer>();
            // Bands have no image of their own: they draw through the mask and so share its
            // entries with single holes.
            bands->brain = mask;
            auto& masks = screen.Add<ShowCtaMask>();
            masks.controller = mask;
            masks.multipleInvertedMaskBandDrawer = bands;
            screen.Add<ShowCtaVignette>().controller = vignette;
            screen.Add<ShowCtaPrefab>().container = pointers;
            screen.Add<ShowCtas>();
        }
        // Lets a first frame pass, so that the components are running before the case begins.
        engine.RunFrames();
    }

    static TutorialStep Step(const Actions& actions, bool isTrigger = false, bool isCheckpoint = false) {
        TutorialStep step{.IsCheckpoint = isCheckpoint, .IsStepTrigger = isTrigger};
        // Creates the list even when `actions` is empty, so that the step has a list without
        // entries rather than none.
        step.actions.emplace();
        for (const auto& action : actions) step.actions->push_back({.name = "action", .action = action});
        return step;
    }

    /// As the tutorial "ftue", of the sequence "lessons".
    void Start(std::vector<TutorialStep> steps) {
        // Replaces the settings on each call, so a case may start again with other steps.
        manager->SetSettings(Make<TutorialSettings>([&](auto& settings) {
            TutorialSequence lessons{"lessons", std::move(steps)};
            settings.tutorials = {{"ftue", std::make_shared<TutorialSequence>(std::move(lessons))}};
        }));
        // Actions that complete at once have already run when this returns. A failed start does
        // not throw here; the cases look for it in the log.
        manager->StartTutorial("ftue").Forget();
    }

    /// `center` is in pixels from the bottom left.
    CtaTarget& AddTarget(int type, Vec2 center, Vec2 size) {
        const BuildScope scope;
        SceneObject& object =
            screen.AddChild("Element", RectTransform::At(Anchor::kBottomLeft, center, size));
        object.Add<Target>();
        auto& target = object.Add<CtaTarget>();
        target.Type = {type};
        return target;
    }

    // A new provider each time, which holds no target yet; keep the pointer to ask the same one
    // again.
    static std::shared_ptr<EnumCtaTargetProvider> OfType(int type) {
        return std::make_shared<EnumCtaTargetProvider>(DynamicEnum{type});
    }

    static const Material& MaterialOf(const UIShaderEffectController& effect) {
        return *effect.background->material;
    }
    // The count the shader draws, which can be lower than the number of entries taken while a
    // target is inactive.
    static int DrawnBy(const UIShaderEffectController& effect) {
        return static_cast<int>(MaterialOf(effect).GetFloat("_NTarget"));
    }

    // Has to stay above `pointers`, which is created as its child: members are initialised in the
    // order of their declaration.
    SceneObject& screen = Scenes::Create("Screen");
    SceneObject& pointers = screen.AddChild("Pointers");
    Ref<TutorialManager> manager;
    Ref<MultipleInvertedMaskController> mask;
    Ref<MultipleInvertedMaskBandDrawer> bands;
    Ref<MultipleVignetteController> vignette;

private:
    template <class Controller>
    Controller& AddEffect() {
        auto& image = screen.AddChild("Effect").Add<Image>(kBlack);
        // Each controller gets a material of its own; with a shared one, the mask and the vignette
        // would overwrite each other's arrays.
        image.material = std::make_shared<Material>("unused");
        auto& controller = image.Object().template Add<Controller>();
        controller.background = image;
        return controller;
    }
};

// Compares the first two elements and ignores the rest. The tolerance is a thousandth of the
// expected value, but not less than 0.001: 1000 allows a difference of 1, and 0.05 one of 0.001.
MATCHER_P2(IsNear, x, y, "") {
    return std::abs(arg[0] - x) < 1e-3 * std::max(1.0, std::abs(1.0 * x)) &&
           std::abs(arg[1] - y) < 1e-3 * std::max(1.0, std::abs(1.0 * y));
}

}  // namespace glimmora
