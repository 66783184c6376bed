/*
 * Checks the connection service against a local HTTP server whose answers the tests choose, and
 * then the animated button. The fixture points the probe address at that server and gathers the
 * service's events into one string, so a test compares order and number together. Initialize must
 * come after the address is set, because probing starts from there.
 */
#include <gmock/gmock.h>

#include "clients/clients.h"
#include "engine/input/input.h"
#include "engine/platform/http.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "sdk/connectivity/button_animated.h"
#include "sdk/connectivity/coroutine_runner.h"
#include "sdk/connectivity/internet_connection_monitor.h"
#include "sdk/connectivity/internet_connection_service.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace glimmora {
namespace {

namespace Service = InternetConnectionService;

class ConnectivityTest : public EngineTest {
protected:
    ConnectivityTest() {
        Clients::Installed().endpoints.probe = server.Address();
        Service::OnConnectionStatusChanged.Subscribe(Owner::WholeRun(),
                                                     [this](bool up) { events += up ? "up " : "down "; });
        Service::OnDisconnectionConfirmed.Subscribe(Owner::WholeRun(), [this] { events += "confirmed "; });
        Service::OnReconnected.Subscribe(Owner::WholeRun(), [this] { events += "reconnected "; });
    }

    /// Runs with the host answering `status`, and gives the events of that time.
    std::string Run(int status, double seconds) {
        server.Answer({.status = status});
        // Pending answers are waited for as the engine runs, so a slow real reply is not mistaken
        // for a missing one in engine time.
        engine.RunUntil([] { return !Http::WaitForAnswers(); }, seconds);
        return std::exchange(events, "");
    }

    LoopbackServer server;
    std::string events;
};

// The first outage ends before it is confirmed, so its end brings no "reconnected". The second
// lasts long enough for one confirmation, and its end brings both events. The runs add up to 47
// seconds: one probe at the start and one every 5 seconds make 10 requests.
TEST_F(ConnectivityTest, AnOutageIsConfirmedOnceAndOnlyWhenItHasLasted) {
    Service::Initialize(5, 10);
    EXPECT_EQ(Run(200, 2), "");
    EXPECT_EQ(Run(503, 10), "down ");
    EXPECT_EQ(Run(200, 5), "up ");
    EXPECT_EQ(Run(503, 10), "down ");
    EXPECT_EQ(Run(503, 15), "confirmed ");
    EXPECT_EQ(Run(200, 5), "up reconnected ");
    EXPECT_EQ(server.Requests().size(), 10U);
    EXPECT_EQ(server.Requests().front().method, "HEAD");
}

TEST_F(ConnectivityTest, WithNoIntervalAPauseStopsTheProbesAndNotTheGame) {
    Service::Initialize(0, 0);
    Service::Pause();
    Run(200, 1);
    // Only the probe that Initialize started has gone out during the paused second. With a zero
    // interval, unpaused polling would have sent more.
    EXPECT_EQ(server.Requests().size(), 1U);
    Service::Resume();
    EXPECT_EQ(Run(503, 1), "down confirmed ");
}

TEST_F(ConnectivityTest, PollingOutlastsAHandlersExceptionAndEndsWithItsRunner) {
    // This handler stands beside the recording one of the fixture. Its exception must reach the
    // log without keeping the confirmation, which comes later, from being raised.
    Service::OnConnectionStatusChanged.Subscribe(Owner::WholeRun(),
                                                 [](bool) { throw std::runtime_error("bad handler"); });
    server.Answer({.status = 503});
    Service::Initialize(1, 1);
    EXPECT_EQ(Run(503, 2.5), "down confirmed ");
    EXPECT_TRUE(log.Has("[InternetConnectionMonitor] Error: bad handler"));

    // Polling lives on the runner's object, so destroying it ends the probes and leaves the
    // service uninitialised; a host that answers again then raises nothing.
    CoroutineRunner::Instance().Object().Destroy();
    EXPECT_EQ(Run(200, 5), "");
    EXPECT_FALSE(Service::IsInitialized());
}

TEST_F(ConnectivityTest, AProbeFollowsNoRedirectToPlainHttpOnAnotherHost) {
    server.Answer({.status = 302, .headers = {{"Location", "http://localhost.invalid/"}}});
    const Task<bool> probe = InternetConnectionMonitor::CheckNow();
    Http::WaitForAnswers();
    // The answer has arrived by now, but the task needs frames to resume before its result can be
    // read.
    engine.RunFrames(2);
    EXPECT_FALSE(probe.Result());
    EXPECT_TRUE(log.Has("The probe failed: A redirect to http://localhost.invalid/ is refused"));
}

TEST_F(ConnectivityTest, WithoutAProbeAddressThePlayerIsNotLockedOut) {
    Clients::Installed().endpoints.probe.clear();
    Service::Initialize(0, 0);
    EXPECT_EQ(Run(503, 1), "");
    // With no address the result is there at once, without a frame, and counts as connected.
    EXPECT_TRUE(Service::CheckNow().Result());
}

using ButtonAnimatedTest = EngineTest;

TEST_F(ButtonAnimatedTest, ShrinksOnlyWhileAFingerIsOnItAndItIsEnabled) {
    SceneObject& canvas = Scenes::Create("Canvas");
    canvas.Add<Canvas>();
    auto& button = canvas.AddChild("Button", RectTransform::Centered({}, {200, 200})).Add<ButtonAnimated>();
    const Vec2 center = button.Object().ScreenPosition();
    const auto settledScale = [&] {
        engine.RunSeconds(0.3);
        return button.Rect().scale.x;
    };

    Input::PressFinger(center);
    EXPECT_FLOAT_EQ(settledScale(), 0.9f);
    // The button is 200 wide, so its edge lies 100 from the centre, and a finger moved by 150 has
    // left it while still down.
    Input::MoveFinger(center + Vec2(150, 0));
    EXPECT_FLOAT_EQ(settledScale(), 1);
    Input::ReleaseFinger();

    // The call throws here but still takes effect: the press that follows lands on the centre and
    // no longer shrinks the button.
    EXPECT_THROW(button.ToggleButon(true), std::logic_error);
    Input::PressFinger(center);
    EXPECT_FLOAT_EQ(settledScale(), 1);
}

TEST_F(ButtonAnimatedTest, APunchSwellsTheTitleAndLeavesItAtFullSizeEvenWhenRepeated) {
    auto& button = Scenes::Create("Button").Add<ButtonAnimated>();
    button.buttonTxtTittle = button.Object().AddChild("Title").Add<Label>("Retry", 30, kWhite);
    const Vec2& scale = button.buttonTxtTittle->Rect().scale;
    // The second punch starts 0.1 seconds into the first. It must peak at 1.1 again and not build
    // on the swollen size, and the title must then settle at exactly 1.
    for (int punch = 0; punch < 2; ++punch) {
        button.PunchText();
        engine.RunSeconds(0.1);
        EXPECT_NEAR(scale.x, 1.1f, 0.01f);
    }
    engine.RunSeconds(0.2);
    EXPECT_EQ(scale.x, 1);
}

}  // namespace

}  // namespace glimmora
