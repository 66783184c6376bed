/*
 * Drives the scheduler's static functions on the test engine's clock and reads the order in which
 * actions ran from the string `ran`. The scheduler looks for due actions every ten seconds, so a
 * time is the earliest moment an action may run, not the moment it does.
 */
#include "core/scheduling/local_action_scheduler.h"

#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

using namespace std::chrono_literals;

class Scheduler : public EngineTest {
protected:
    /// The action notes its tag in `ran`, then does `more`.
    void Schedule(
        std::chrono::seconds delay, const std::string& tag, std::function<void()> more = [] {}) {
        const auto action = [this, tag, more] {
            ran += tag;
            more();
        };
        LocalActionScheduler::ScheduleAction(Clock::LocalNow() + delay, action, tag);
    }

    LocalActionScheduler& scheduler = Scenes::Create("Scheduler").Add<LocalActionScheduler>();
    std::string ran;
};

// The first check, at 10 s, finds "b" (due at 3 s) and "a" (overdue from the start), newest first.
// "c" waits for the check at 20 s. Taking an hour off runs "d" inside the call, without a frame.
TEST_F(Scheduler, DueActionsRunOnceAtACheckNewestFirst) {
    Schedule(-5s, "a");
    Schedule(3s, "b");
    Schedule(11s, "c");
    Schedule(1h, "d");
    engine.RunSeconds(9.9);
    EXPECT_EQ(ran, "");
    engine.RunSeconds(10);
    EXPECT_EQ(ran, "ba");
    engine.RunSeconds(0.3);
    EXPECT_EQ(ran, "bac");
    LocalActionScheduler::RemoveTimeForAllAction(1h);
    EXPECT_EQ(ran, "bacd");
}

// "d" runs first and cancels "b" before its turn. "e" and "f" wait for the next check, where "f"
// comes first and cancels "e".
TEST_F(Scheduler, AnActionMayScheduleCancelOrFail) {
    Schedule(0s, "a");
    Schedule(0s, "b");
    Schedule(0s, "c", [] { throw std::runtime_error("failed"); });
    Schedule(0s, "d", [this] {
        LocalActionScheduler::CancelAllActionsByTag("b");
        Schedule(0s, "e");
        Schedule(0s, "f", LocalActionScheduler::CancelAllActions);
    });
    expectedExceptions = 1;

    engine.RunSeconds(11);
    EXPECT_EQ(ran, "dca");
    engine.RunSeconds(20);
    EXPECT_EQ(ran, "dcaf");
}

TEST_F(Scheduler, NothingHappensWithoutOne) {
    scheduler.Destroy();
    engine.RunFrames();
    Schedule(0s, "a");
    LocalActionScheduler::RemoveTimeForAllAction(1h);
    LocalActionScheduler::CancelAllActionsByTag("a");
    LocalActionScheduler::CancelAllActions();
    EXPECT_EQ(ran, "");
}

}  // namespace
}  // namespace glimmora
