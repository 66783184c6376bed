/*
 * Exercises the pages of the debug console: remote configuration overrides, imported variants,
 * mediation, status information, overlays and clearing the save. Most tests act through the
 * visible controls and then read the SDK's model or the preferences, so both the page and its
 * effect are covered. Overrides and forced choices are stored, and a test that needs a restart
 * runs the game several times through RunOnce. Sheets come from the loopback server, whose answer
 * must be set before the page asks for it.
 */
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "engine/platform/host.h"
#include "engine/platform/prefs.h"
#include "playthrough/debug/tester.h"
#include "sdk/norvik_sdk.h"
#include "sdk/sdk_console.h"

namespace glimmora {
namespace {

namespace fs = std::filesystem;
using Console = TesterPlaythrough;

// The header names two variants, and each row holds one parameter. Busy has a single usable cell,
// the 5.5: "abc" is no number, the banner cell is empty and the last key is unknown. That gives
// the summary of 1 applied and 3 skipped.
constexpr const char* kSheet =
    "key,Calm,Busy\n"
    "capping,300,5.5\n"
    "free_spin_per_day,4,abc\n"
    "show_banner,false,\n"
    "no_such_key,1,1\n";

// Dereferences without a check, so call it only after a launch that got as far as creating the
// model.
const RemoteConfigData& Model() {
    return *NorvikSdk::GetRemoteConfigData();
}

void OpenRemotePage(Tester& tester) {
    tester.Launch();
    tester.OpenConsole("Settings");
    // The switch toggles, and its state is kept between runs. Tapping it again in a later run
    // would turn overriding off, hence the look at the preference first.
    if (!Prefs::Has("remote_config_override")) tester.Tap("Override Remote Config/Switch");
    tester.player.TapButton("Tabs/Remote");
    tester.WaitForNetwork();
}

// Serves the sheet and copies a sharing link to it, complete with a trailing newline as a
// clipboard may hold. The answer is set before the tap, because the tap sends the request.
void Import(Tester& tester, std::string sheet) {
    tester.server->Answer({.body = std::move(sheet)});
    Host::SetClipboard(tester.server->Address("/spreadsheets/d/abc123/edit#gid=42\n"));
    tester.Tap("📋 Load Variants from Clipboard URL");
    tester.WaitForNetwork();
}

TEST_F(Console, AnEditedRowActsAtOnceAndAfterARestartWhileOverridingIsOn) {
    setup.language = "de_DE";
    RunOnce([](Tester& tester) {
        OpenRemotePage(tester);
        tester.Tap("show_banner/Section/Switch");
        // With a German locale the comma is the decimal sign, so this must read as 2.25. The point
        // in 12.5 below has to work as well.
        tester.Enter("capping/Section", "2,25");
        EXPECT_EQ(Model().Capping(), 2.25f);
        tester.Enter("capping/Section", "12.5");
        // A float ends near 3.4e38, so 1e99 does not fit. The row reports it and the previous 12.5
        // stays in force.
        tester.Enter("capping/Section", "1e99");
        EXPECT_TRUE(tester.player.HasText("Failed to set float from input '1e99'"));
        EXPECT_EQ(Model().Capping(), 12.5f);
        tester.Enter("force_update_info/Section", "soon");
        tester.Enter("rewarded_spin_per_day/Section", "9");
    });
    RunOnce([](Tester& tester) {
        tester.Launch();
        EXPECT_TRUE(tester.player.HasText("Remote Config Override Active"));
        EXPECT_FALSE(Model().ShowBanner());
        EXPECT_EQ(Model().ForceUpdateInfo(), "soon");
        EXPECT_EQ(Model().GetIntParameter("rewarded_spin_per_day"), 9);

        tester.OpenConsole("Remote");
        // Nothing is typed, so the row takes back the text it already shows. Were that text
        // written in one number format and read in another, 12.5 would change here.
        tester.Enter("capping/Section", "");
        EXPECT_EQ(Model().Capping(), 12.5f) << "What the row shows must read back as the same number.";
        tester.player.TapButton("Tabs/Settings");
        tester.Tap("Override Remote Config/Switch");
        tester.player.TapButton("Tabs/Remote");
        // With overriding off this tap must do nothing. The stored value stays, yet the next run
        // uses 60, so a stored override alone has no effect.
        tester.Tap("Reset Remote Config Overrides");
        EXPECT_TRUE(Prefs::Has("capping")) << "The page is locked while overriding is off.";
    });
    RunOnce([](Tester& tester) {
        tester.Launch();
        EXPECT_EQ(Model().Capping(), 60);
    });
}

TEST_F(Console, AnImportedVariantOutlastsARestartUntilItIsReset) {
    RunOnce([](Tester& tester) {
        OpenRemotePage(tester);
        Import(tester, kSheet);
        EXPECT_EQ(tester.server->Requests().back().target, "/spreadsheets/d/abc123/export?format=csv&gid=42");
        tester.Tap("○ Calm");
        // Busy is applied on top of Calm. Its unusable cell for free_spin_per_day leaves 4 in
        // place, as the next run confirms.
        tester.Tap("○ Busy");
        EXPECT_TRUE(tester.log.Has("Summary: 1 parameters applied, 3 skipped"));
        EXPECT_EQ(Model().Capping(), 5.5f);
        tester.player.ExpectTextsFit();
    });
    RunOnce([](Tester& tester) {
        // The page fetches the remembered sheet again when it opens, so the answer has to be ready
        // before that. After the reset the address is forgotten too, and the last run sees no
        // request.
        tester.server->Answer({.body = kSheet});
        OpenRemotePage(tester);
        EXPECT_EQ(Model().Capping(), 5.5f);
        EXPECT_EQ(Model().GetIntParameter("free_spin_per_day"), 4);
        EXPECT_TRUE(tester.player.HasText("● Busy (ACTIVE)"));
        tester.Tap("Reset Remote Config Overrides");
        EXPECT_FALSE(tester.player.HasText("Apply Variant"));
    });
    RunOnce([](Tester& tester) {
        OpenRemotePage(tester);
        EXPECT_EQ(Model().Capping(), 60);
        EXPECT_TRUE(Model().ShowBanner());
        EXPECT_TRUE(tester.server->Requests().empty());
    });
}

TEST_F(Console, ABadSheetOrAddressGivesOneErrorLineAndChangesNoOverride) {
    Tester tester(setup);
    OpenRemotePage(tester);
    Import(tester, kSheet);
    tester.Tap("○ Calm");

    std::size_t errors = tester.log.Lines(Log::Level::Error).size();
    // Expects exactly one more error line than last time, so a silent refusal fails as much as a
    // doubled message. The 300 comes from Calm and must survive in both the preference and the
    // model. The label is cut to 30 characters because some sheets are huge.
    const auto expectRefusal = [&](std::string_view what) {
        EXPECT_EQ(tester.log.Lines(Log::Level::Error).size(), ++errors) << what.substr(0, 30);
        EXPECT_EQ(Prefs::GetFloat("capping"), 300);
        EXPECT_EQ(Model().Capping(), 300);
    };
    std::string wide = "key";
    for (int i = 0; i < 5000; ++i) wide += ",v";
    // Covers sheets that are empty or have no rows, no commas, an unclosed quote or HTML in place
    // of data, then excessive sizes: 5001 columns, 5000 line breaks, a 500 character name, a value
    // of 512 KiB and one of 2 MiB.
    for (const std::string& sheet : std::vector<std::string>{
             "", "key,A", "no commas\nat all\n", "key,A\ncapping,\"1\n", "<!DOCTYPE html>,x\n<p>,y\n",
             wide + "\ncapping,1", "key,A" + std::string(5000, '\n'), "key," + std::string(500, 'A') + "\n",
             "key,A\nforce_update_info," + std::string(1 << 19, 'x'),
             "key,A\ncapping," + std::string(2 << 20, '1')}) {
        Import(tester, sheet);
        expectRefusal(sheet);
    }

    const std::size_t requests = tester.server->Requests().size();
    for (const char* copied : {"", "https://other.example/spreadsheets/d/abc"}) {
        Host::SetClipboard(copied);
        tester.Tap("📋 Load Variants from Clipboard URL");
        expectRefusal(copied);
    }
    // A request sent by mistake could arrive late, so the count is compared only after the network
    // has settled.
    tester.WaitForNetwork();
    EXPECT_EQ(tester.server->Requests().size(), requests);
}

TEST_F(Console, AForcedMediationIsUsedFromTheNextStart) {
    // Each pair holds the mediation expected in this run and the one to force for the next. The
    // third run proves that the choice can be switched back.
    const std::pair<const char*, const char*> runs[] = {
        {"APPLOVIN", "Admob"}, {"ADMOB", "Applovin"}, {"APPLOVIN", "Admob"}};
    for (const auto& run : runs) {
        RunOnce([&](Tester& tester) {
            tester.Launch();
            tester.OpenConsole("Info");
            EXPECT_EQ(tester.player.TextOf("Mediation Selected/Info"), run.first);
            tester.player.TapButton("Tabs/Inspector");
            // The names are C strings, so one side becomes a std::string to compare the characters
            // and not the pointers.
            EXPECT_TRUE(tester.player.HasText(run.first == std::string("ADMOB") ? "AdMob inspector"
                                                                                : "MAX inspector"));
            tester.player.TapButton("Close");
            tester.player.TapButton("Tabs/Settings");
            tester.Tap(fmt::format("Force {} Mediation (need app restart)/Switch", run.second));
        });
    }
}

TEST_F(Console, TheInfoPageTellsWhatFailed) {
    // These two failures are the 2 in the summary below, where 3 + 2 + 2 covers seven entries.
    setup.services = R"({"remote_config": {"failure": "error"}, "max": {"failure": "exception"}})";
    setup.screen = {824, 1920};
    Tester tester(setup);
    tester.Launch();
    tester.OpenConsole("Info");
    tester.player.ExpectTextsFit();
    tester.Tap("Legend");
    EXPECT_EQ(tester.player.TextOf("Summary/Info"), "3 initialized, 2 failed, 2 not registered");
    tester.Tap("Config Fetched");
    EXPECT_EQ(tester.player.TextOf("Fetch Status/Info"), "Failure\nRefused");
}

TEST_F(Console, ItsPagesAndTheInspectorWorkWithNoAdProviderAndNoModel) {
    setup.services = R"({"analytics": {"failure": "error"}})";
    Tester tester(setup);
    tester.Launch();
    // The failure of analytics must have ended the start-up before an ad provider existed;
    // otherwise the rest of the test would examine an ordinary console.
    ASSERT_FALSE(NorvikSdk::AdProvider());
    // A start-up that stops so early does not do this itself.
    ISdkConsole::Current()->InitConsole();
    tester.OpenConsole("Remote");
    EXPECT_TRUE(tester.player.HasText("The remote configuration has not started"));
    tester.player.TapButton("Tabs/Info");
    EXPECT_EQ(tester.player.TextOf("Mediation Selected/Info"), "Unknown");
    tester.player.TapButton("Tabs/Inspector");
    EXPECT_TRUE(tester.player.HasText("MAX inspector"));
}

TEST_F(Console, HidesTheBannerAndTheGameWhileItIsOpen) {
    Tester tester(setup);
    tester.Launch();
    ASSERT_TRUE(NorvikSdk::NorvikBanner());
    // The order matters: the banner is up after launch, and HideBanner at the end of the first
    // pass prepares the second. Closing the console has to restore the earlier state, not simply
    // show the banner.
    for (const bool bannerWasShown : {true, false}) {
        ASSERT_EQ(NorvikSdk::NorvikBanner()->IsBannerShown(), bannerWasShown);
        tester.OpenConsole("Info");
        EXPECT_FALSE(NorvikSdk::NorvikBanner()->IsBannerShown());
        EXPECT_FALSE(tester.player.CanPress("Play"));
        // Going back must leave the console open, since the next line still needs its close
        // button.
        tester.player.Back();
        tester.player.TapButton("Header/Close");
        tester.player.Wait(1);
        EXPECT_EQ(NorvikSdk::NorvikBanner()->IsBannerShown(), bannerWasShown);
        EXPECT_TRUE(tester.player.CanPress("Play"));
        NorvikSdk::HideBanner();
    }
}

TEST_F(Console, ItsOverlaysStayOverTheGameAndTheTimersCanBeDragged) {
    Tester tester(setup);
    tester.Launch();
    tester.OpenConsole("Settings");
    tester.Tap("Disable Remote Config Cache (need app restart)/Switch");
    tester.Tap("Toggle Ad Internal Info/Switch");
    tester.player.TapButton("Header/Close");
    EXPECT_TRUE(tester.player.HasText("Remote Config Cache Disabled"));
    EXPECT_TRUE(tester.player.HasText("First Session Cooldown Timer: "));

    const Vec2 start = tester.player.Locate("AdTimers").value();
    tester.player.Drag(start, start + Vec2(0, 800), 40);
    EXPECT_NEAR(tester.player.Locate("AdTimers")->y, start.y + 800, 25);
}

TEST_F(Console, ClearingTheSaveEmptiesTheGamesFolderAndFollowsNoLink) {
    // The target lies outside the game's data folder, with one link at the top level and one in a
    // subfolder. Clearing has to remove the links themselves and leave what they point to.
    const fs::path outside = folder.Path() / "outside";
    Files::Replace(outside / "precious.txt", "keep");
    RunOnce([&](Tester& tester) {
        fs::create_directory_symlink(outside, Host::DataFolder() / "link");
        fs::create_directory(Host::DataFolder() / "deep");
        fs::create_directory_symlink(outside, Host::DataFolder() / "deep/link");
        tester.Launch();
        tester.OpenConsole("Settings");
        tester.Tap("Clear Save Data");
        EXPECT_TRUE(tester.player.HasQuit());
    });
    EXPECT_TRUE(fs::is_empty(setup.DataFolder()));
    EXPECT_EQ(Files::Read(outside / "precious.txt"), "keep");
}

}  // namespace

}  // namespace glimmora
