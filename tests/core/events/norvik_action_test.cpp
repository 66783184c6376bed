/*
 * Subscribes handlers that each append a letter to one string, so that the string shows which ran
 * and in what order. The event is also changed while it runs, by handlers that throw, unsubscribe,
 * subscribe or clear.
 */
#include "core/events/norvik_action.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct Subscriber : Tracked {};

class NorvikActionTest : public testing::Test {
protected:
    auto Note(char mark, int order = 0) {
        return event.Subscribe(
            Owner::WholeRun(), [this, mark] { calls += mark; }, order);
    }

    LogRecorder log;
    NorvikAction<> event;
    std::string calls;
};

TEST_F(NorvikActionTest, RunsByOrderNumberAndThenBySubscription) {
    Note('d', 5);
    Note('b');
    Note('a', -1);
    // An empty handler is passed over without a warning.
    event.Subscribe(Owner::WholeRun(), nullptr);
    Note('c');
    event.Invoke();
    EXPECT_EQ(calls, "abcd");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(NorvikActionTest, AThrowingHandlerIsLoggedAndStopsNobody) {
    event.Subscribe(Owner::WholeRun(), [] { throw std::runtime_error("broken"); });
    Note('a');
    event.Invoke();
    NorvikAction<int> withValue;
    withValue.Subscribe(Owner::WholeRun(), [](int) { throw std::runtime_error("broken"); });
    withValue.Invoke(1);

    EXPECT_EQ(calls, "a");
    // The two texts differ on purpose: the event without a value has a space before the colon, the
    // one with a value has none.
    EXPECT_THAT(log.Lines(Log::Level::Warning), ElementsAre(StartsWith("Exception raised during Invoke : "),
                                                            StartsWith("Exception raised during Invoke: ")));
}

TEST_F(NorvikActionTest, AHandlerEndsWithItsSubscriptionOrItsOwner) {
    const auto first = Note('a');
    const auto second = Note('a');
    event.Unsubscribe(first);
    // Ending a subscription twice must not touch the other handler.
    event.Unsubscribe(first);
    event.Invoke();
    EXPECT_EQ(calls, "a");
    event.Unsubscribe(second);
    EXPECT_FALSE(event.HasSubscribers());

    // The owner is a temporary that dies at the end of this statement, so its handler is over
    // before the next Invoke.
    event.Subscribe(Subscriber(), [this] { calls += 'x'; });
    event.Invoke();
    EXPECT_EQ(calls, "a");
}

TEST_F(NorvikActionTest, AHandlerMayChangeTheEventThatCallsIt) {
    NorvikAction<>::Subscription self{};
    const auto removed = Note('x', 1);
    // The handler removes itself and then still uses its captured string, so it must stay alive
    // until it returns. The string is long enough to need memory of its own in the common
    // libraries.
    self = event.Subscribe(Owner::WholeRun(), [&, mark = std::string(40, 'a')] {
        event.Unsubscribe(self);
        event.Unsubscribe(removed);
        Note('c', 3);
        calls += mark.back();
    });
    Note('b', 2);
    event.Invoke();
    // "x" was removed before its turn, and "c" was added during the run and waits for the next
    // one.
    EXPECT_EQ(calls, "ab");

    // Runs after "b", which has the same number but subscribed earlier, and before "c" at 3, which
    // the clear therefore silences.
    event.Subscribe(
        Owner::WholeRun(), [&] { event.Clear(); }, 2);
    event.Invoke();
    EXPECT_EQ(calls, "abb");
}

}  // namespace
}  // namespace glimmora
