/*
 * Takes the server away during play and follows the connection window from the confirmed outage to
 * a successful retry. The configuration asks for six seconds of confirmation, so the window must
 * still be absent 5.5 seconds after the detection.
 */
#include "engine/localization/string_tables.h"
#include "playthrough/debug/tester.h"
#include "puzzle/words/dictionnary_manager.h"

namespace glimmora {
namespace {

using NoConnection = TesterPlaythrough;

TEST_F(NoConnection, TheWindowBlocksTheGameFromAConfirmedOutageUntilARetrySucceeds) {
    setup.services = R"({"remote_config": {"values": {"airplane_mode_config":
        {"IsAirplaneModeEnabled": true, "CheckIntervalSeconds": 2, "DisconnectConfirmationSeconds": 6}}}})";
    Tester tester(setup);
    Player& player = tester.player;
    tester.Launch();

    // The port is noted before the server goes, because the game keeps probing the old address and
    // the new server must answer there.
    const int port = tester.server->Port();
    tester.server.reset();
    ASSERT_TRUE(player.WaitUntil([&] { return tester.log.Has("Disconnection detected"); }));
    player.Wait(5.5);
    EXPECT_FALSE(player.HasText("No connection"));
    player.TapButton("Retry");
    tester.WaitForNetwork();
    EXPECT_TRUE(player.HasText("No connection"));
    EXPECT_FALSE(player.CanPress("Play"));

    // The window is still open here, so its texts are measured in every available language.
    for (const auto& country : DictionnaryManager::AvailableCountries()) {
        StringTables::SelectLocale(LanguageCode(country.language));
        player.ExpectTextsFit();
    }

    tester.server.emplace(port);
    player.Wait(5);
    EXPECT_TRUE(tester.server->Requests().empty()) << "The watch is paused while the window is open.";
    player.TapButton("Retry");
    EXPECT_TRUE(player.WaitUntil(
        [&] { return player.CanPress("Play") && tester.log.Has("Reconnection confirmed"); }));
}

}  // namespace

}  // namespace glimmora
