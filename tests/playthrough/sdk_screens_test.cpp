/*
 * Checks what the SDK lays over the game: the consent form, the version text and the review sheet.
 */
#include "playthrough/playthrough.h"
#include "sdk/norvik_sdk.h"

namespace glimmora {
namespace {

using SdkScreens = Playthrough;

TEST_F(SdkScreens, AdMobWaitsForTheConsentFormAndAsksOnlyOnce) {
    setup.services = R"({"remote_config": {"values": {"mediation": "admob"}}})";
    PlayOnce([](Player& player) {
        player.WaitForText("This is a local form");
        // Nobody answers for six seconds, and the start-up must still be waiting instead of going
        // on without consent.
        player.Wait(6);
        player.ExpectTextsFit();
        EXPECT_FALSE(NorvikSdk::HasStartUpEnded());
        player.TapButton("Agree");
        player.Wait(1);
        EXPECT_FALSE(player.HasText("This is a local form"));
        EXPECT_TRUE(NorvikSdk::Instance()->IsAdsInitialized());
    });
    // The answer carries over in the data folder, so the ads start within a second and nobody taps
    // "Agree".
    PlayOnce([](Player& player) {
        player.Wait(1);
        EXPECT_TRUE(NorvikSdk::Instance()->IsAdsInitialized());
    });
}

TEST_F(SdkScreens, TheReviewSheetAndTheVersionComeAndGo) {
    setup.scene = "Menu";
    Player& player = Start();
    player.WaitForScene("Menu");

    NorvikSdk::ShowAppVersion();
    player.WaitForText("_2.7.0_Linux");
    NorvikSdk::HideAppVersion();
    EXPECT_FALSE(player.HasText("version_"));

    NorvikSdk::GetNorvikAppRating()->ShowAppReview();
    player.WaitForText("This is a local sheet");
    player.ExpectTextsFit();
    // One press of the back key must close the sheet and go no further.
    player.Back();
    EXPECT_FALSE(player.HasText("This is a local sheet"));
    EXPECT_FALSE(player.CanPress("Confirm")) << "The key reached the menu, which asks whether to quit.";
}

}  // namespace
}  // namespace glimmora
