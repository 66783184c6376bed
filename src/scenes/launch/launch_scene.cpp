#include "scenes/launch/launch_scene.h"

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "meta/audio/audio_manager.h"
#include "meta/launch/app_launch_init.h"
#include "meta/launch/meta_lookups.h"
#include "puzzle/words/dictionnary_manager.h"
#include "scenes/dialogs/design_catalogue.h"
#include "scenes/kit/widgets.h"
#include "scenes/launch/splash_scene.h"
#include "scenes/tutorial/tutorial_objects.h"

namespace glimmora {
namespace {

AudioClip Sound(std::string_view name) {
    return AudioClip(fmt::format("Sounds/{}.wav", name));
}

void AddAudioManager() {
    auto& audio = Scenes::Create("AudioManager").Add<AudioManager>();
    audio.AScount = 8;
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

void AddLastingObjects() {
    ConnectMetaLookups();
    Scenes::Create("DictionnaryManager").Add<DictionnaryManager>();
    AddAudioManager();
    AddTutorialManager();
}

}  // namespace

void BuildLaunchScene() {
    AddLastingObjects();

    SceneObject& canvas = kit::AddCanvas("Launch");
    auto& launch = canvas.Add<AppLaunchInit>();
    launch.standardArt = {StandardTutorialSettings, StandardDesigns};
    launch.newLayoutArt = {NewLayoutTutorialSettings, NewLayoutDesigns};
    launch.bg = AddTitlePicture(canvas);
    launch.bg->rect = kit::Place::Centered({}, {});
    launch.progressBar =
        kit::AddProgressBar(canvas, "Progress", kit::Place::Centered({0, -260}, {440, 40})).fill;
    launch.progressBar->fillAmount = 0;
    // Quick at first, because most starts take about a second.
    launch.loadingCurve = {{0, 0, 4}, {0.3f, 0.8f, 0.8f}, {1, 0.97f, 0}};
}

}  // namespace glimmora
