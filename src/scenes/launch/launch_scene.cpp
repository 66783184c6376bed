/*
 * Builds the launch screen and, before it, the managers and the save notice that outlast it. The
 * screen repeats the splash's title picture and adds a progress bar, and both are handed to
 * `AppLaunchInit` along with the art sets and a loading curve. That curve ends at 0.97, so
 * following it alone does not fill the bar.
 */
#include "scenes/launch/launch_scene.h"

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "meta/audio/audio_manager.h"
#include "meta/launch/app_launch_init.h"
#include "meta/launch/meta_lookups.h"
#include "meta/popups/save_failure_notice.h"
#include "puzzle/words/dictionnary_manager.h"
#include "scenes/dialogs/design_catalogue.h"
#include "scenes/kit/widgets.h"
#include "scenes/launch/splash_scene.h"
#include "scenes/tutorial/tutorial_objects.h"

namespace glimmora {
namespace {

AudioClip Sound(std::string_view name) {
    // Turns a bare name into a path: "Coins" becomes "Sounds/Coins.wav".
    return AudioClip(fmt::format("Sounds/{}.wav", name));
}

void AddAudioManager() {
    auto& audio = Scenes::Create("AudioManager").Add<AudioManager>();
    audio.AScount = 8;
    // The keys are matched to clips here by hand, so a new sound needs its own entry.
    audio.clips = {
        {Sounds::Button, Sound("Button")},
        {Sounds::Coins, Sound("Coins")},
        {Sounds::Letter, Sound("Letter")},
        {Sounds::GoodWordGeneric, Sound("GoodWordGeneric")},
        {Sounds::BadWord, Sound("BadWord")},
        {Sounds::Hint, Sound("Hint")},
        {Sounds::Simplify, Sound("Simplify")},
        {Sounds::Reveal, Sound("Reveal")},
        {Sounds::MenuOpen, Sound("MenuOpen")},
        {Sounds::Victory, Sound("Victory")},
        {Sounds::FindHiddenWord, Sound("FindHiddenWord")},
        {Sounds::LuckyWheelSpinning, Sound("LuckyWheelSpinning")},
        {Sounds::ShowLuckyWheel, Sound("ShowLuckyWheel")},
        {Sounds::ShowPrice, Sound("ShowPrice")},
    };
    audio.wonWords = {Sound("GoodWord")};
    audio.musicClips = {Sound("Music1"), Sound("Music2"), Sound("Music3")};
}

/// Over every scene of the run and the tutorial's mask, under the ads and the console.
void AddSaveFailureNotice() {
    using namespace kit;
    SceneObject& canvas = AddCanvas("SaveFailureNotice", kSystemDialogOrder);
    // The canvas is made while the launch scene is built, and has to survive the loads that
    // follow.
    canvas.KeepAcrossLoads();
    auto& watch = canvas.Add<SaveFailureNotice>();
    watch.quietScenes = {"Splash", "Launch"};
    // Under the board's header, clear of its back button and coins.
    SceneObject& notice =
        AddSafeArea(canvas).AddChild("Notice", Place::Pinned(Anchor::kTop, {0, -116}, {560, 124}));
    auto& group = notice.Add<CanvasGroup>();
    watch.dismiss = notice.Add<Button>();
    // Only the notice is hidden. The watching component sits on the canvas, which stays active, so
    // it can still run and show the notice.
    notice.SetActive(false);
    AddCard(notice, "Card", Place::Fill(), 30);
    Image& badge = AddPanel(notice, "Badge", Place::At(Anchor::kLeft, {64, 4}, {72, 72}), kCoral, kRound);
    AddPicture(badge.Object(), "Icon", Place::Fill(Insets::All(14)), Icon("info"));
    // The badge ends at 100 units, which leaves a gap of 18 before the text. The unequal top and
    // bottom insets raise the text's middle by 4, level with the badge.
    Localize(AddParagraph(notice, "Text", Place::Fill({.left = 118, .right = 26, .top = 12, .bottom = 20}),
                          "", kSmallText),
             {"Notices", "unsaved_progress"});
    watch.notice = group;
}

void AddLastingObjects() {
    ConnectMetaLookups();
    AddSaveFailureNotice();
    Scenes::Create("DictionnaryManager").Add<DictionnaryManager>();
    AddAudioManager();
    AddTutorialManager();
}

}  // namespace

void BuildLaunchScene() {
    AddLastingObjects();

    SceneObject& canvas = kit::AddCanvas("Launch");
    auto& launch = canvas.Add<AppLaunchInit>();
    // Both art sets are passed on, each as tutorial settings with the matching designs; no choice
    // between them is made here.
    launch.standardArt = {StandardTutorialSettings, StandardDesigns};
    launch.newLayoutArt = {NewLayoutTutorialSettings, NewLayoutDesigns};
    launch.bg = AddTitlePicture(canvas);
    // Replaces the place that the backdrop came with by a centred one of zero size. Its final size
    // is not set in this function.
    launch.bg->rect = kit::Place::Centered({}, {});
    launch.progressBar =
        kit::AddProgressBar(canvas, "Progress", kit::Place::Centered({0, -260}, {440, 40})).fill;
    // A new bar starts full, so it is emptied before anything is shown.
    launch.progressBar->fillAmount = 0;
    // Quick at first, because most starts take about a second.
    launch.loadingCurve = {{0, 0, 4}, {0.3f, 0.8f, 0.8f}, {1, 0.97f, 0}};
}

}  // namespace glimmora
