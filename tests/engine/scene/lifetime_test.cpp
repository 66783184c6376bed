/*
 * Checks the order of component callbacks and that objects may end at awkward moments. Recorder
 * writes a word into a shared list for each callback, and the Lifecycle tests step the engine by
 * frames and compare that list. Quitter ends its own object from inside a routine, task, tween,
 * sequence, event or click, and a parameterized test counts how often it got to run. The last test
 * needs no engine: it changes and destroys an Event while it is being raised.
 */
#include <gmock/gmock.h>

#include "engine/animation/tweens.h"
#include "engine/async/delay.h"
#include "engine/input/input.h"
#include "engine/scene/pause.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

class Recorder : public Component {
public:
    explicit Recorder(Calls& calls) : _calls(calls) {}

    // Read in OnCreate, so the recorded text shows whether the field was set before creation.
    std::string wired;

protected:
    void OnCreate() override { _calls.push_back("create" + wired); }
    void OnEnable() override { _calls.emplace_back("enable"); }
    void OnStart() override { _calls.emplace_back("start"); }
    void OnFrame() override { _calls.emplace_back("frame"); }
    void OnPause(bool paused) override { _calls.emplace_back(paused ? "pause" : "resume"); }
    void OnFocus(bool) override { _calls.emplace_back("focus"); }
    void OnDisable() override { _calls.emplace_back("disable"); }
    void OnDestroy() override { _calls.emplace_back("destroy"); }

private:
    Calls& _calls;
};

struct WithCalls {
    Calls calls;
};

// The calls come first, so that they outlive the engine's shutdown.
class Lifecycle : protected WithCalls, public EngineTest {};

TEST_F(Lifecycle, CallsComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<SceneObject> object = Scenes::Create("Thing");
    object->Add<Recorder>(calls);
    engine.RunFrames();
    engine.SetFocus(false);
    { const Pause pause; }
    // Destroy is carried out in the next RunFrames. Until then the reference holds, but Find no
    // longer sees the object, and no second "frame" is recorded for it.
    object->Destroy();
    EXPECT_TRUE(object);
    EXPECT_EQ(Scenes::Find("Thing"), nullptr);

    engine.RunFrames();
    EXPECT_FALSE(object);
    EXPECT_THROW(object->SetActive(true), std::logic_error);
    EXPECT_THAT(calls, ElementsAre("create", "enable", "start", "frame", "focus", "pause", "resume",
                                   "disable", "destroy"));
}

TEST_F(Lifecycle, CreationWaitsForTheTemplateAndForTheFirstActivation) {
    const Template<> recipe = [this](SceneObject& parent) -> SceneObject& {
        parent.AddChild("Shown").Add<Recorder>(calls).wired = " shown";
        SceneObject& hidden = parent.AddChild("Hidden");
        // Inside a recipe Add does not create at once: wired is set first, and creation follows
        // when the recipe has returned. The hidden object is inactive by then and waits for
        // SetActive.
        hidden.Add<Recorder>(calls).wired = " hidden";
        hidden.SetActive(false);
        return hidden;
    };
    SceneObject& hidden = Instantiate(recipe, Scenes::Create("Root"));
    EXPECT_THAT(calls, ElementsAre("create shown", "enable"));
    hidden.SetActive(true);
    EXPECT_THAT(calls, ElementsAre("create shown", "enable", "create hidden", "enable"));
}

TEST_F(Lifecycle, AnExceptionInOneCallbackDoesNotStopTheFrame) {
    struct Thrower : Component {
        void OnFrame() override { throw std::runtime_error("broken"); }
    };
    SceneObject& object = Scenes::Create("Thing");
    // Added first, so that it throws before the recorder's turn in the same frame.
    object.Add<Thrower>();
    object.Add<Recorder>(calls);
    engine.RunFrames();
    EXPECT_EQ(calls.back(), "frame");
    EXPECT_TRUE(log.Has("std::runtime_error: broken"));
    expectedExceptions = 1;
}

TEST_F(Lifecycle, ALoadReplacesEverythingButWhatIsKept) {
    Scenes::Register("First", [] {
        Scenes::Create("Passing").AddChild("Child");
        Scenes::Create("Lasting").KeepAcrossLoads();
    });
    Scenes::Register("Second", [this] { Scenes::Create("New").Add<Recorder>(calls); });
    Scenes::Load("First");
    engine.RunFrames();
    Scenes::ActiveChanged().Subscribe(Owner::WholeRun(), [this] { calls.push_back(Scenes::ActiveName()); });

    // Scenes are numbered in the order they were registered, so 1 is Second, and 2 is out of range
    // below.
    const Task<> load = Scenes::LoadAsync(1);
    EXPECT_FALSE(load.IsDone());
    engine.RunFrames();
    EXPECT_TRUE(load.IsDone());
    // The new objects are created and enabled before the change of scene is announced, and they
    // start after it.
    EXPECT_THAT(calls, ElementsAre("create", "enable", "Second", "start", "frame"));
    EXPECT_NE(Scenes::Find("Lasting"), nullptr);
    EXPECT_NE(Scenes::FindComponent<Recorder>(), nullptr);
    // These are Lasting and New; Passing went together with its child.
    EXPECT_EQ(Scenes::ObjectCount(), 2);
    EXPECT_THROW(Scenes::Load("Third"), std::invalid_argument);
    EXPECT_THROW(Scenes::Load(2), std::invalid_argument);
}

enum class Inside { Routine, Task, Tween, Sequence, Event, Click };
enum class Ending { Destroy, LoadScene };

/// Ends its own life from inside one of its callbacks, and has more work pending that must never run.
class Quitter : public Component {
public:
    Quitter(Inside inside, Ending ending, Event<>& event) : _inside(inside), _ending(ending), _event(event) {}

    // Static, so that it can be read once the component is gone.
    static inline int steps = 0;

protected:
    void OnStart() override {
        const auto end = [this] { End(); };
        // Each way would reach End again if it were not cut off: the tween updates for 5 seconds,
        // the sequence has another callback a second later, the routine and the task go on after
        // their next wait, and the event and the click are repeated by the test.
        switch (_inside) {
            case Inside::Routine: StartRoutine(Outer()); break;
            case Inside::Task: Work().Forget(); break;
            case Inside::Tween: Tweens::Scale(Object(), 2, 5).OnUpdate(end); break;
            case Inside::Sequence:
                Sequence(*this).AppendCallback(end).AppendInterval(1).AppendCallback(end);
                break;
            case Inside::Event: _event.Subscribe(*this, end); break;
            case Inside::Click: Object().Add<Button>().clicked.Subscribe(*this, end); break;
        }
    }

private:
    void End() {
        _ending == Ending::Destroy ? Object().Destroy() : Scenes::Load("Empty");
        // Still safe to touch for the rest of the frame.
        Object().name += "!";
        ++steps;
    }
    Routine Inner() {
        co_await NextFrame();
        End();
        co_await NextFrame();
        End();
    }
    Routine Outer() {
        co_await Inner();
        End();
    }
    Task<> Work() {
        co_await DelayOneFrame();
        End();
        co_await DelayOneFrame();
        End();
    }

    Inside _inside;
    Ending _ending;
    Event<>& _event;
};

class EndingMidCall : public EngineTest, public testing::WithParamInterface<std::tuple<Inside, Ending>> {};

TEST_P(EndingMidCall, IsSafeAndNothingRunsAfterwards) {
    Scenes::Register("Empty", [] {});
    Event<> event;
    const Ref<SceneObject> object = Scenes::Create("Quitter");
    object->Add<Canvas>();
    object->Add<Quitter>(std::get<0>(GetParam()), std::get<1>(GetParam()), event);

    // Three rounds, so that a listener still attached would get another click or event, and the
    // sequence's second callback would fall due.
    for (int round = 0; round < 3; ++round) {
        Input::PressFinger({500, 500});
        Input::ReleaseFinger();
        engine.RunSeconds(1);
        event.Raise();
    }
    EXPECT_FALSE(object);
    EXPECT_EQ(Quitter::steps, 1);
}

INSTANTIATE_TEST_SUITE_P(Every, EndingMidCall,
                         testing::Combine(testing::Values(Inside::Routine, Inside::Task, Inside::Tween,
                                                          Inside::Sequence, Inside::Event, Inside::Click),
                                          testing::Values(Ending::Destroy, Ending::LoadScene)));

TEST(Event, MayBeChangedOrDestroyedWhileItIsRaised) {
    struct Listener : Tracked {};
    const Listener first;
    const Listener second;
    // Held by a pointer so that a callback can destroy the event while Raise is still running.
    auto event = std::make_unique<Event<int>>();
    Calls calls;
    event->Subscribe(first, [&](int) {
        calls.emplace_back("first");
        // The callback removes itself and then goes on using its captures, so the event must keep
        // a running callback alive until it returns.
        event->Unsubscribe(first);
        event->Unsubscribe(second);
        event->Subscribe(first, [&](int) {
            calls.emplace_back("added");
            event.reset();
        });
        event->Subscribe(second, [&](int) { calls.emplace_back("after the end"); });
    });
    event->Subscribe(second, [&](int) { calls.emplace_back("removed"); });

    event->Raise(1);
    // The second listener was removed before its turn, and those added meanwhile wait for the next
    // Raise.
    EXPECT_THAT(calls, ElementsAre("first"));
    event->Raise(2);
    // "added" destroyed the event, so the listener behind it is not called.
    EXPECT_THAT(calls, ElementsAre("first", "added"));
}

}  // namespace
}  // namespace glimmora
