/*
 * Waits for the remote configuration and the SDK, sets the game up and opens the first screen. Two
 * routines run side by side: one ends the wait for the configuration, the other moves the bar
 * until both flags are set and then calls `OnGameReady`. The order of the set-up there matters,
 * because later steps read the switches, the installed settings and the loaded player.
 */
#include "meta/launch/app_launch_init.h"

#include "clients/clients.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/ui/layout/canvas_scaler.h"
#include "meta/analytics/analytics.h"
#include "meta/analytics/ferrow_manager.h"
#include "meta/designs/background.h"
#include "meta/launch/glim_scene_loader.h"
#include "meta/launch/play_pace.h"
#include "puzzle/state/game_settings_selector.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"
#include "puzzle/words/dictionnary_manager.h"
#include "puzzle/words/localization_manager.h"
#include "sdk/norvik_sdk.h"
#include "tutorial/flow/tutorial_manager.h"
#include "tutorial/flow/tutorial_model.h"
#include "tutorial/words/word_tutorial_model.h"

namespace glimmora {
namespace {

namespace Switches = GameSettingsSelector;
using Strings::BoolText;

constexpr Vec2 kNewLayoutResolution{1080, 1920};
constexpr float kCurveSeconds = 3;
/// A player who left the tutorial no later than this starts over.
constexpr int kLastRestartedLevel = 4;

void SetCrashKeys() {
    ICrashClient& crash = Clients::Crash();
    crash.SetCustomKey("Language", std::string(LanguageName(DictionnaryManager::language)));
    crash.SetCustomKey("New DA", BoolText(Switches::RemoteConfigUseNewDA));
    crash.SetCustomKey("Use Seeded Levels", BoolText(Switches::UseSeededLevels));
    // The key is left out entirely for players without the new tutorial.
    if (Switches::NewFtue) {
        crash.SetCustomKey("Is new Ftue finished", BoolText(TutorialModel::IsTutorialFinished(kFtue)));
    }
}

/// Not when the tutorial's files were refused: nobody is sent back to level 1 for a tutorial that cannot run.
bool OffersGuidedTutorial() {
    return Switches::NewFtue && TutorialManager::Instance->HasSettings();
}

void OpenQuest() {
    PlayerData& player = StaticData::playerData;
    // The player's own amounts are passed in, so the player has to be loaded before this runs.
    player.coins = FerrowManager::GetRemoteInt("start_coins", player.coins);
    player.hints = FerrowManager::GetRemoteInt("start_hints", player.hints);
    player.reveals = FerrowManager::GetRemoteInt("start_reveals", player.reveals);
    // Level 3 goes back to 1, while level 5 stays. This comes before `SetLevel`, which would
    // otherwise be given the old level.
    if (OffersGuidedTutorial() && player.level <= kLastRestartedLevel) player.level = 1;

    StaticData::mode = Mode::Quest;
    Log::Info("Player level: {}", player.level);
    StaticData::SetLevel(player.level);
    if (OffersGuidedTutorial() && player.level == 1) {
        // Started without being awaited, so the board is loaded right after.
        TutorialManager::Instance->StartTutorial(std::string(kFtue)).Forget();
    }
    GlimSceneLoader::LoadGame();
}

}  // namespace

void AppLaunchInit::OnCreate() {
    const Vec2 canvas = bg->Parent()->Extent();
    // Width and height must both cover the canvas. One of 1080 by 1920 gives 1080 by 2160; a
    // narrow one of 1000 by 2400 takes its width from the height and gives 1200 by 2400.
    const float width = std::max(canvas.x, canvas.y / 2);
    bg->rect.size = {width, 2 * width};
}

void AppLaunchInit::OnStart() {
    WordTutorialModel::Listen();
    FerrowManager::Initialize();
    // The report is ignored, so a start-up that failed also ends the wait.
    NorvikSdk::OnSDKReady.Subscribe(*this, [this](const SdkInitInfo* /*report*/) { _sdkReady = true; });
    // A start-up that has already failed is not announced again.
    if (NorvikSdk::HasStartUpEnded()) _sdkReady = true;
    StartRoutine(WaitForGARemoteConfig());
    StartRoutine(ShowProgress());
}

Routine AppLaunchInit::WaitForGARemoteConfig() {
    float t = 0;
    // Whichever comes first ends this wait: the configuration, the time limit or the SDK.
    while (!FerrowManager::IsRemoteConfigReady() && t < maxLoading && !_sdkReady) {
        co_await NextFrame();
        t += Clock::Delta();
    }
    // Means that the wait is over, not that the configuration has arrived. No await stands between
    // this and the next line, so `ShowProgress` cannot see the flag before the time has been
    // added.
    _gaRemoteFetched = true;
    _loadingTime += t;
}

Routine AppLaunchInit::ShowProgress() {
    float t = 0;
    while (!_gaRemoteFetched || !_sdkReady) {
        co_await NextFrame();
        t += Clock::Delta();
        // The bar follows the time, not the work done: 1.5 seconds give the curve 0.5, and a wait
        // beyond three seconds gives it more than 1.
        progressBar->fillAmount = loadingCurve(t / kCurveSeconds);
    }
    // If the configuration took 2 seconds and the bar ran for 4, the total is 6 and the remote
    // time is 4.
    _loadingTime += t;
    _remoteLoadingTime = t;
    OnGameReady();
}

void AppLaunchInit::OnGameReady() {
    // Has to come first, as the crash keys, the art set and the choice of screen all read the
    // switches.
    Switches::Initialize();
    SetCrashKeys();
    InstallArtSet();
    ApplyPlayPace();
    StaticFunction::LoadPlayerData();
    if (Switches::RemoteConfigUseNewDA) LocalizationManager::Initialize();

    // Depends on `InstallArtSet` having given the tutorial its settings.
    const bool isTutorialDue = OffersGuidedTutorial() && !TutorialModel::IsTutorialFinished(kFtue);
    if (StaticData::shouldShowTutorial || isTutorialDue) {
        OpenQuest();
    } else {
        OpenMenu();
    }
}

void AppLaunchInit::InstallArtSet() const {
    const ArtSet& art = Switches::RemoteConfigUseNewDA ? newLayoutArt : standardArt;
    Background::SetSettings(art.designSettings());
    TutorialManager& tutorial = *TutorialManager::Instance;
    tutorial.SetSettings(art.tutorialSettings());
    // The scaler may be missing. Without the new layout its resolution is left as it is.
    auto* scaler = tutorial.Object().GetInChildren<CanvasScaler>();
    if (scaler && Switches::RemoteConfigUseNewDA) scaler->referenceResolution = kNewLayoutResolution;
}

void AppLaunchInit::OpenMenu() const {
    // Logged on the way to the menu only, not when the board opens first.
    Clients::Analytics().LogEvent("loading_complete", {{"total_loading_time", double{_loadingTime}}});
    Clients::Analytics().LogEvent("loading_rc_fetch", {{"total_time", double{_remoteLoadingTime}}});
    GlimSceneLoader::LoadMenu();
}

void AppLaunchInit::InitializeUserProperties() {
    Ferrow::Analytics::instance->SetUserProperty("isABTEST_New Ftue", BoolText(Switches::NewFtue));
    Ferrow::Analytics::instance->SetUserProperty("isABTEST_Use Seeded Levels",
                                                 BoolText(Switches::UseSeededLevels));
}

}  // namespace glimmora
