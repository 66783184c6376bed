/*
 * Plays up to the menu and taps a hidden trigger to find out when the debug console opens, what
 * the device endpoint is asked and what is remembered. The loopback server inside Tester stands in
 * for that endpoint, so a test sets the answer before the tap and reads the requests afterwards.
 * Preferences last from one RunOnce to the next, which lets a second run check a remembered
 * device. The final suite compares the rectangles of the triggers with the other pressable items.
 */
#include <gmock/gmock.h>

#include "engine/platform/prefs.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "playthrough/board_playthrough.h"
#include "playthrough/debug/tester.h"

namespace glimmora {
namespace {

using ConsoleAccess = TesterPlaythrough;

TEST_F(ConsoleAccess, OnlyAnAnswerOf200OpensItAndThatDeviceIsRemembered) {
    setup.services =
        R"({"attribution": {"advertising_id": "a/../b?c"}, "endpoints": {"device_api_key": "secret"}})";
    RunOnce([](Tester& tester) {
        tester.Launch();
        const LoopbackServer elsewhere;
        // The 200 has to come last, because it is the answer that gets stored. The check at the
        // top of the loop then also shows that 204, 403 and 302 left nothing behind.
        for (const int status : {204, 403, 302, 200}) {
            EXPECT_FALSE(Prefs::Has("NorvikSDK_DebuggerAuth"));
            // Every answer names a second server as its Location. That server must stay without
            // requests, so a 302 is not followed and the API key does not travel there.
            tester.server->Answer({.status = status, .headers = {{"Location", elsewhere.Address("/")}}});
            tester.TapTrigger();
            tester.WaitForNetwork();
            EXPECT_EQ(tester.SeesConsole(), status == 200) << status;
        }
        const LoopbackServer::Request request = tester.server->Requests().at(3);
        EXPECT_EQ(request.method, "HEAD");
        // The identifier has to stay a single path segment, so its slashes become %2F and its
        // question mark %3F, while the dots stay as they are.
        EXPECT_EQ(request.target, "/devices/auth/a%2F..%2Fb%3Fc");
        EXPECT_EQ(request.headers.at("x-api-key"), "secret");
        EXPECT_TRUE(elsewhere.Requests().empty());
        EXPECT_TRUE(tester.log.Has("Unexpected success response: 204"));
        EXPECT_FALSE(tester.log.Has("secret"));
    });
    RunOnce([](Tester& tester) {
        tester.Launch();
        // After a pause of 2.1 seconds the four earlier taps no longer count. After 1.9 seconds
        // they do, so the single tap that follows is the fifth.
        tester.TapTrigger(4);
        tester.player.Wait(2.1);
        tester.TapTrigger(4);
        tester.player.Wait(1.9);
        EXPECT_FALSE(tester.SeesConsole());
        tester.TapTrigger(1);
        EXPECT_TRUE(tester.SeesConsole());
        EXPECT_TRUE(tester.server->Requests().empty());
    });
}

TEST_F(ConsoleAccess, SilenceEndsTheCheckAfterTenSecondsAndANewOneCanStart) {
    for (const char* silent : {"{}", R"({"attribution": {"delay": 11}})"}) {
        setup.services = silent;
        RunOnce([](Tester& tester) {
            tester.server->Answer({.hang = true});
            tester.Launch();
            // The probe changes what it measures: with no check running, its taps start one. The
            // first call therefore returns false and begins the check that the later calls
            // observe.
            const auto isCheckRunning = [&] {
                const std::size_t before = tester.log.Lines("already running").size();
                tester.TapTrigger();
                tester.player.Wait(0.2);
                return tester.log.Lines("already running").size() > before;
            };
            EXPECT_FALSE(isCheckRunning());
            Clock::Advance(9, false);
            EXPECT_TRUE(isCheckRunning());
            Clock::Advance(1, false);
            tester.player.Wait(0.1);
            EXPECT_FALSE(isCheckRunning());
            EXPECT_FALSE(tester.SeesConsole());
        });
    }
}

TEST_F(ConsoleAccess, WithNoEndpointTheDeviceIsRefused) {
    setup.services = R"({"endpoints": {"device": ""}})";
    Tester tester(setup);
    tester.Launch();
    tester.TapTrigger();
    tester.WaitForNetwork();
    EXPECT_FALSE(tester.SeesConsole());
}

TEST_F(ConsoleAccess, TheTriggerLeavesATouchToAButtonUnderIt) {
    Tester tester(setup);
    tester.Launch();
    Scenes::Find("HiddenTrigger")->SetScreenPosition(Scenes::Find("Play")->ScreenPosition());
    tester.TapTrigger(1);
    tester.player.WaitForScene("Board2");
}

class TriggersOnScreen : public Playthrough, public testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(TriggersOnScreen, LieOverNoButtonOfTheMenuOrTheBoard) {
    setup.newLayout = std::get<0>(GetParam());
    setup.screen = {std::get<1>(GetParam()), 1920};
    Player& player = Start();
    Prefs::SetInt("sr_debug_enabled", 1);
    const auto expectClear = [&] {
        for (const char* name : {"HiddenTrigger", "OpenOptions"}) {
            const Box trigger = player.FindButton(name).value().rect;
            for (const ScreenItem& item : ScreenItems()) {
                // A trigger would always intersect itself, so it is skipped by name, but the two
                // triggers are still compared with each other.
                if (!item.pressable || item.IsNamed(name)) continue;
                EXPECT_TRUE(item.rect.Intersection(trigger).IsEmpty()) << name << " over " << item.path;
            }
        }
    };
    LaunchToMenu(player, PlayerAt(12));
    player.Wait(2);
    expectClear();
    OpenQuest(player, 12);
    expectClear();
}

INSTANTIATE_TEST_SUITE_P(, TriggersOnScreen, testing::Combine(testing::Bool(), testing::Values(824, 1440)));

}  // namespace

}  // namespace glimmora
