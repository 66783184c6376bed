/*
 * Runs routines, tasks and background jobs on the test engine and checks when each one continues,
 * on which thread, and how it ends. Routines belong to a component and stop with it, while tasks
 * carry a result, an exception or a cancellation to whoever awaits them. Work finished on another
 * thread reaches the main thread in the next frame, so the cases first wait for the thread and
 * then run a frame.
 */
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "engine/async/background.h"
#include "engine/async/delay.h"
#include "engine/scene/pause.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

class Async : public EngineTest {
protected:
    // An empty component, needed because routines are started on one.
    struct Host : Component {};

    // Notes the frame number after each kind of wait, so a case can tell the clocks apart by the
    // gaps.
    Routine Waits() {
        frames.push_back(Clock::Frame());
        co_await NextFrame();
        frames.push_back(Clock::Frame());
        co_await Seconds(1);
        frames.push_back(Clock::Frame());
        co_await RealSeconds(1);
        frames.push_back(Clock::Frame());
        co_await NextFixedStep();
        frames.push_back(Clock::Frame());
    }

    Component& host = Scenes::Create("Host").Add<Host>();
    std::vector<std::int64_t> frames;
};

// The routine runs up to its first wait inside StartRoutine, hence frame 0. At half speed one game
// second takes 120 frames (1 to 121) and one real second takes 60 (121 to 181).
TEST_F(Async, RoutineWaitsFollowTheirOwnClocks) {
    Clock::SetTimeScale(0.5f);
    const RoutineHandle routine = host.StartRoutine(Waits());
    engine.RunSeconds(4);
    EXPECT_THAT(frames, ElementsAre(0, 1, 121, 181, 183));
    EXPECT_FALSE(routine.IsRunning());
}

// NextFrame still continues under a pause, Seconds does not, and Delay runs on real time.
TEST_F(Async, APauseHoldsGameTimeOnly) {
    const Pause pause;
    host.StartRoutine(Waits());
    const Task<> delay = Delay(1);
    engine.RunSeconds(3);
    EXPECT_THAT(frames, ElementsAre(0, 1));
    EXPECT_TRUE(delay.IsDone());
}

// Deactivating ends the routine for good, and one started on an inactive object does not run even
// its first line.
TEST_F(Async, ARoutineEndsWhenItsObjectIsDeactivatedAndDoesNotComeBack) {
    host.StartRoutine(Waits());
    host.Object().SetActive(false);
    EXPECT_FALSE(host.StartRoutine(Waits()).IsRunning());
    host.Object().SetActive(true);
    engine.RunSeconds(1);
    EXPECT_THAT(frames, ElementsAre(0));
}

Routine Throwing() {
    co_await NextFrame();
    throw std::runtime_error("inner");
}

Routine Calling(bool* wentOn) {
    co_await Throwing();
    *wentOn = true;
}

TEST_F(Async, AnInnerRoutinesExceptionEndsTheOuterOneAndIsReportedOnce) {
    bool wentOn = false;
    host.StartRoutine(Calling(&wentOn));
    engine.RunFrames(3);
    EXPECT_FALSE(wentOn);
    expectedExceptions = 1;
}

// Checks the thread after the await, where a continuation could have stayed on the thread that
// completed the input.
Task<int> Doubled(Task<int> input) {
    const int value = co_await input;
    EXPECT_TRUE(MainThread::IsCurrent());
    co_return 2 * value;
}

TEST_F(Async, ATaskCompletedOnAnotherThreadResumesOnTheMainOne) {
    const Completion<int> answer;
    const Task<int> task = Doubled(Doubled(answer.GetTask()));
    // The completion is captured by copy, and copies share one state. The first result counts: 5
    // doubled twice is 20, where 6 would give 24.
    std::thread([answer] {
        answer.Succeed(5);
        answer.Succeed(6);
    }).join();
    EXPECT_FALSE(task.IsDone());
    engine.RunFrames();
    EXPECT_EQ(task.Result(), 20);
}

// Both tasks are forgotten, yet one exception is expected, because a cancellation is not an error
// to report.
TEST_F(Async, FaultsAndCancellationsTravelUpAndOnlyForgottenFaultsAreReported) {
    const Completion<int> failing;
    const Completion<int> cancelled;
    const Task<int> first = Doubled(failing.GetTask());
    const Task<int> second = Doubled(cancelled.GetTask());
    first.Forget();
    second.Forget();
    failing.Fail(std::make_exception_ptr(std::range_error("no")));
    cancelled.Cancel();
    EXPECT_THROW(first.Result(), std::range_error);
    EXPECT_EQ(second.Status(), TaskStatus::Cancelled);
    expectedExceptions = 1;
}

// EndsWithin tells whether the task ended before the limit. The 60th frame completes the second,
// which settles `late` as false, while a cancelled delay ends without a frame.
TEST_F(Async, RacesAndCancelledDelays) {
    const Completion<> never;
    const Cancellation cancellation;
    const Task<bool> late = EndsWithin(never.GetTask(), 1);
    const Task<bool> early = EndsWithin(Delay(0.5), 1);
    const Task<> interrupted = Delay(10, cancellation);

    engine.RunFrames(59);
    EXPECT_TRUE(early.Result());
    EXPECT_FALSE(late.IsDone());
    engine.RunFrames();
    EXPECT_FALSE(late.Result());
    cancellation.Cancel();
    EXPECT_EQ(interrupted.Status(), TaskStatus::Cancelled);
}

/// Waits for ever, with locals that touch their component when they end.
class Waiter : public Component {
public:
    explicit Waiter(std::vector<std::string>& ended) : _ended(ended) {}
    ~Waiter() override { _ended.emplace_back("component"); }

    Routine Idle() {
        const auto local = NoteEnd("routine");
        co_await Seconds(100);
    }
    Task<> Await() {
        const auto local = NoteEnd("task");
        const Task<> never = _never.GetTask();
        co_await never;
    }

private:
    // A shared_ptr calls its deleter even for a null pointer, so this notes the moment the
    // coroutine's local ends. The deleter uses the component, which must therefore still exist.
    std::shared_ptr<void> NoteEnd(const char* name) {
        return {nullptr, [this, name](void*) { _ended.emplace_back(name); }};
    }

    std::vector<std::string>& _ended;
    Completion<> _never;
};

// The order matters: both coroutines must release their locals before the component's destructor
// runs.
TEST_F(Async, ALoadEndsAComponentsCoroutinesBeforeFreeingIt) {
    std::vector<std::string> ended;
    auto& waiter = host.Object().Add<Waiter>(ended);
    waiter.StartRoutine(waiter.Idle());
    const Task<> task = waiter.Await();
    Scenes::Register("Empty", [] {});
    Scenes::Load("Empty");
    engine.RunFrames();
    EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
    EXPECT_THAT(ended, ElementsAre("routine", "task", "component"));
}

// Jobs run one at a time in the order given, so `order` needs no lock, and a job that throws does
// not stop the next.
TEST_F(Async, BackgroundJobsRunInTurnOffTheMainThreadAndEndInTheNextFrame) {
    std::vector<int> order;
    std::vector<Task<int>> tasks;
    for (int job = 0; job < 3; ++job) {
        tasks.push_back(Background::Run<int>([&order, job] {
            if (MainThread::IsCurrent()) throw std::logic_error("on the main thread");
            order.push_back(job);
            if (job == 1) throw std::runtime_error("broken");
            return job * 10;
        }));
    }
    // Makes `order` readable here. The tasks stay unfinished until a frame delivers their results.
    Background::WaitUntilIdle();
    EXPECT_THAT(order, ElementsAre(0, 1, 2));
    EXPECT_FALSE(tasks[0].IsDone());

    engine.RunFrames();
    EXPECT_EQ(tasks[0].Result(), 0);
    EXPECT_THAT([&] { return tasks[1].Result(); }, testing::ThrowsMessage<std::runtime_error>("broken"));
    EXPECT_EQ(tasks[2].Result(), 20);
}

TEST_F(Async, WhatTheMainThreadLetsGoOfLastIsFreedOffIt) {
    struct Freed {
        explicit Freed(std::vector<bool>& onMainThread) : onMainThread(onMainThread) {}
        ~Freed() { onMainThread.push_back(MainThread::IsCurrent()); }
        std::vector<bool>& onMainThread;
    };
    // Only the background thread frees, one job after another, and waiting for it orders what it did.
    std::vector<bool> onMainThread;
    std::shared_ptr<const Freed> held = Background::MakeShared<const Freed>(onMainThread);
    // Drops the last reference on the main thread, but the destructor must note that it ran
    // elsewhere.
    held = nullptr;
    Background::WaitUntilIdle();
    EXPECT_THAT(onMainThread, ElementsAre(false));

    // The task's result, which the frame that ends it lets go of last.
    Background::Run<std::shared_ptr<const Freed>>([&] {
        return Background::MakeShared<const Freed>(onMainThread);
    }).Forget();
    Background::WaitUntilIdle();
    // Ends the task and drops its result, which queues the freeing that the next wait covers.
    engine.RunFrames();
    Background::WaitUntilIdle();
    EXPECT_THAT(onMainThread, ElementsAre(false, false));
}

/// Not a case of the fixture, since its engine ends with it.
TEST(BackgroundTakes, ComeOnceOnTheMainThreadInTheFrameAfterTheJobOrAtTheEnginesEnd) {
    const TempFolder folder;
    // Optional, so that the engine can be ended in the middle of the case.
    std::optional<TestEngine> engine(std::in_place, folder.Path());
    std::vector<int> taken;
    const auto give = [&](int value) {
        Background::RunThenTake<int>(
            [value] {
                if (value < 0) throw std::runtime_error("broken");
                return value;
            },
            [&taken](int result) { taken.push_back(MainThread::IsCurrent() ? result : -result); });
    };
    give(1);
    Background::WaitUntilIdle();
    EXPECT_THAT(taken, testing::IsEmpty());
    engine->RunFrames();
    EXPECT_THAT(taken, ElementsAre(1));

    give(2);
    give(-3);
    give(4);
    // No frame has run since these jobs were given, so ending the engine must finish them and hand
    // over 2 and 4 in order. The job that throws has no take and counts as one logged exception.
    engine.reset();
    EXPECT_THAT(taken, ElementsAre(1, 2, 4));
    EXPECT_EQ(Log::ExceptionCount(), 1);
}

}  // namespace
}  // namespace glimmora
