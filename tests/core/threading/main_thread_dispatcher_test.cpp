/*
 * Sends actions to the main-thread dispatcher from the main thread and from another one, and
 * checks when they run and where their errors go. Actions that cannot run at once share a queue
 * which the next frame empties in order. The last case follows the dispatcher object itself
 * through duplicates, a scene load and its destruction.
 */
#include "core/threading/main_thread_dispatcher.h"

#include <thread>

#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

using MainThreadDispatcherTest = EngineTest;

TEST_F(MainThreadDispatcherTest, RunsAtOnceOnTheMainThreadAndInTheNextFrameFromAnyOther) {
    std::string calls;
    const auto note = [&](char mark) {
        // `mark` is copied because the action may run after `note` has returned. A "?" would show
        // that it ran on the wrong thread.
        MainThreadDispatcher::Enqueue([&, mark] { calls += MainThread::IsCurrent() ? mark : '?'; });
    };
    // No dispatcher exists yet, so even the main thread's action is queued. "a" runs at once and
    // overtakes it, which gives "abc" after the frame.
    note('b');
    MainThreadDispatcher::Instance();
    note('a');
    std::thread([&] {
        // Logged once, without keeping "c" from running; the empty action that follows adds no
        // error.
        MainThreadDispatcher::Enqueue([] { throw std::runtime_error("broken"); });
        MainThreadDispatcher::Enqueue(nullptr);
        note('c');
    }).join();
    EXPECT_EQ(calls, "a");

    engine.RunFrames();
    EXPECT_EQ(calls, "abc");
    EXPECT_EQ(log.Lines("[MainThreadDispatcher] Error: ").size(), 1U);
}

// On the main thread with a dispatcher present the action runs inside the call, so the tasks have
// ended without a frame.
TEST_F(MainThreadDispatcherTest, ATaskEndsWithItsActionsResultOrException) {
    MainThreadDispatcher::Instance();
    EXPECT_EQ(MainThreadDispatcher::EnqueueAsync<int>([] { return 7; }).Result(), 7);
    EXPECT_EQ(MainThreadDispatcher::EnqueueAsync(nullptr).Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(MainThreadDispatcher::EnqueueAsync([] { throw std::runtime_error("broken"); }).IsFaulted());
    EXPECT_TRUE(log.Has("[MainThreadDispatcher] EnqueueAsync Error: "));
}

TEST_F(MainThreadDispatcherTest, TheFirstOneStaysUntilItIsDestroyed) {
    const Ref<MainThreadDispatcher> first = MainThreadDispatcher::Instance();
    const Ref<MainThreadDispatcher> second = Scenes::Create("Second").Add<MainThreadDispatcher>();
    Scenes::Register("Next", [] {});
    engine.RunFrames();
    EXPECT_FALSE(second);

    Scenes::Load("Next");
    engine.RunFrames();
    ASSERT_EQ(first, &MainThreadDispatcher::Instance());

    first->Object().Destroy();
    // Exists does not create a dispatcher, whereas Instance does and returns one that is already
    // running.
    engine.RunFrames();
    EXPECT_FALSE(MainThreadDispatcher::Exists());
    EXPECT_TRUE(MainThreadDispatcher::Instance().IsRunning());
}

}  // namespace
}  // namespace glimmora
