/*
 * Runs whole tutorials through the manager and checks the order of events, the saved progress and
 * the state left behind. Actions and the observer write to one `journal`, so their order relative
 * to each other can be compared. Steps move on through a trigger flag, a wait or a direct call.
 * Progress lives in `Prefs`, which some cases fill beforehand to start as a resumed run.
 */
#include "engine/platform/prefs.h"
#include "tutorial/actions/word_actions.h"
#include "tutorial/flow/flag_switches.h"
#include "tutorial/tutorial_test.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

std::vector<std::string> journal;

class Note : public TutorialAction {
public:
    explicit Note(std::string text) : _text(std::move(text)) {}

    // Completes at once, so a step made of such notes runs through without a frame passing.
    Task<> Process(bool isReplay) override {
        journal.push_back(isReplay ? "replay " + _text : _text);
        return CompletedTask();
    }

private:
    std::string _text;
};

class Reporter : public TutorialObserver {
    void TutorialStartedEvent() override { journal.emplace_back("started"); }
    void TutorialStepEvent(int step) override { journal.push_back("progressed " + std::to_string(step)); }
    void TutorialCompletedEvent() override { journal.emplace_back("completed"); }
};

class TutorialFlow : public TutorialTest {
protected:
    TutorialFlow() { TutorialManager::Observer = std::make_shared<Reporter>(); }

    static auto Say(std::string text) { return std::make_shared<Note>(std::move(text)); }
    // With `checkInstant` the wait counts as satisfied as soon as it is run, without any rotation;
    // otherwise it needs `TriggerGridRotated`.
    static auto AwaitTurn(bool checkInstant = false) {
        return Make<WaitForClickOnRotate>([&](auto& wait) { wait.checkInstant = checkInstant; });
    }
    static auto HideHint() {
        return Make<SetTutorialFlagAction>([](auto& action) {
            action.enabled = true;
            action.flags = {TutorialFlags::HideHint};
        });
    }
    static auto HalfSecond() {
        return Make<WaitForSeconds>([](auto& wait) { wait.seconds = 0.5f; });
    }
};

TEST_F(TutorialFlow, RunsItsStepsToTheEndAndNeverAgain) {
    std::vector steps{Step({Say("a"), Say("off"), HalfSecond(), Say("b")}, true),
                      Step({AwaitTurn(), Say("c")}, false, true), Step({Say("d")}, true)};
    // `steps` stays with the case and is passed by value, so this has to come before `Start`. The
    // disabled action never shows up in the journal.
    steps[0].actions->at(1).enabled = false;
    Start(steps);
    engine.RunSeconds(0.4);
    // `completed` is expected ahead of the first action that runs live, not after the last step.
    EXPECT_THAT(journal, ElementsAre("started", "completed", "a"));

    engine.RunSeconds(0.2);
    // The half second is over, so the trigger flag has led on to step 1, whose checkpoint is saved
    // under the name of the sequence.
    EXPECT_EQ(Prefs::GetInt("TutorialCheckpoint_lessons"), 1);
    EXPECT_TRUE(TutorialModel::IsInTutorial());

    AGameManager::TriggerGridRotated();
    // The turn leads to step 2, which is a trigger and so runs off the end at once: the index
    // becomes 3, one past the last step, and the tutorial is saved as finished under its own name.
    EXPECT_FALSE(TutorialModel::IsInTutorial());
    EXPECT_EQ(Prefs::GetInt("Tutorial_ftue"), 1);
    EXPECT_FALSE(manager->GoToNextStep().Result());
    EXPECT_EQ(TutorialModel::CurrentStepIndex(), 3);

    // A finished tutorial does not start again, so the journal stays as it was.
    Start(steps);
    EXPECT_THAT(journal, ElementsAre("started", "completed", "a", "b", "c", "d"));
}

TEST_F(TutorialFlow, ResumesByReplayingWhatLaterStepsRelyOn) {
    Prefs::SetInt("TutorialCheckpoint_lessons", 2);
    const auto block = Make<SetBlockClickAction>([](auto& action) { action.enabled = true; });
    // Fails when run live without a board, as a later case shows; here it lies before the
    // checkpoint and must not stop the replay.
    const auto needsABoard = std::make_shared<SetTargetedWordAction>();
    Start(
        {Step({Say("a"), HideHint(), block}, true), Step({needsABoard, AwaitTurn(true)}), Step({Say("c")})});

    // Steps 0 and 1 are replayed and reported one by one, then step 2 runs live. The flag and the
    // blocker set in step 0 must be in force again, since later steps count on them.
    EXPECT_THAT(journal,
                ElementsAre("started", "progressed 0", "replay a", "progressed 1", "completed", "c"));
    EXPECT_EQ(TutorialModel::CurrentStepIndex(), 2);
    EXPECT_TRUE(TutorialModel::GetFlag(TutorialFlags::HideHint));
    EXPECT_TRUE(UIBlockerModel::IsBlocking());
}

TEST_F(TutorialFlow, ATriggerWithASatisfiedWaitAdvancesTwiceAndTheSkippedWaitIsDeaf) {
    // The satisfied wait and the trigger flag each move on once, from 0 to 1 to 2. If the wait of
    // step 1, which was passed over, still heard the rotation, the index would be 3.
    Start({Step({AwaitTurn(true)}, true), Step({AwaitTurn()}), Step({}), Step({})});
    AGameManager::TriggerGridRotated();
    EXPECT_EQ(TutorialModel::CurrentStepIndex(), 2);
}

TEST_F(TutorialFlow, WaitsForOneOfItsScenesAndRemembersTheLast) {
    for (const char* name : {"Elsewhere", "There"}) Scenes::Register(name, [] {});
    const auto wait = Make<WaitForSceneTransition>([](auto& action) { action.values = {"Here", "There"}; });
    Start({Step({wait}), Step({})});
    // "Elsewhere" is not among the awaited scenes, so the step stays at 0, but it is still saved
    // as the last scene.
    for (const auto& [scene, step] : {std::pair{"Elsewhere", 0}, {"There", 1}}) {
        Scenes::Load(scene);
        engine.RunFrames();
        EXPECT_EQ(TutorialModel::CurrentStepIndex(), step);
        EXPECT_EQ(Prefs::GetString("Tutorial_LastScene_lessons"), scene);
    }
}

TEST_F(TutorialFlow, ACheckpointPastTheEndFinishesIt) {
    // With a single step, index 1 is already past the end, so the tutorial counts as finished
    // instead of being stuck.
    Prefs::SetInt("TutorialCheckpoint_lessons", 1);
    Start({Step({HideHint()})});
    EXPECT_FALSE(TutorialModel::IsInTutorial());
    EXPECT_TRUE(TutorialModel::IsTutorialFinished(kFtue));
}

TEST_F(TutorialFlow, AStartThatFailsIsLoggedAndLeavesNoTutorialRunning) {
    // Has to come before `Start`, which sets the settings. The unknown name below in turn relies
    // on settings being there.
    manager->StartTutorial("ftue").Forget();
    EXPECT_TRUE(log.Has("Tutorial settings not set."));
    Start({});
    EXPECT_TRUE(log.Has("There are no past tutorial steps available."));
    manager->StartTutorial("other").Forget();
    EXPECT_TRUE(log.Has("No Tutorial found with name other"));

    EXPECT_FALSE(TutorialModel::IsInTutorial());
    EXPECT_FALSE(TutorialModel::IsTutorialFinished(kFtue));
}

TEST_F(TutorialFlow, AFailingActionEndsItForThisRunAndClearsTheScreen) {
    CtaTarget& button = AddTarget(1, {500, 500}, {100, 100});
    SceneObject& hint = screen.AddChild("Hint");
    auto& hide = hint.Add<SetActiveOnTutorialFlag>();
    hide.flag = TutorialFlags::HideHint;
    hide.revert = true;
    const auto highlight = Make<ShowCtaAction>([&](auto& action) {
        action.ctas = {std::make_shared<CtaData>(
            CtaData{OfType(button.Type.id), false, 0, {std::make_shared<CtaVignetteData>()}})};
    });
    const auto needsABoard = std::make_shared<SetTargetedWordAction>();
    // After half a second the satisfied wait leads to step 1, where the first action fails.
    // Neither note may be written: not the one behind the failure, nor the one left over in step
    // 0.
    Start({Step({HideHint(), highlight, HalfSecond(), AwaitTurn(true), Say("after the wait")}),
           Step({needsABoard, Say("after the failure")}, true), Step({})});
    engine.RunSeconds(0.2);
    EXPECT_FALSE(hint.IsActive());
    EXPECT_EQ(DrawnBy(*vignette), 1);

    engine.RunSeconds(1);
    EXPECT_TRUE(log.Has("stops at step 1"));
    EXPECT_THAT(journal, ElementsAre("started", "completed"));
    EXPECT_FALSE(TutorialModel::IsInTutorial());
    // Not marked as finished, so a later run may try again. The flag and the highlight are taken
    // back, which shows the hint again.
    EXPECT_FALSE(TutorialModel::IsTutorialFinished(kFtue));
    EXPECT_TRUE(hint.IsActive());
    EXPECT_EQ(DrawnBy(*vignette), 0);
}

}  // namespace
}  // namespace glimmora
