#include <cstdlib>

#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "meta/designs/background.h"
#include "meta/popups/rate_manager.h"
#include "playthrough/board_playthrough.h"
#include "puzzle/board/a_game_manager.h"
#include "puzzle/state/static_data.h"

namespace glimmora {
namespace {

using BoardTexts = BoardPlaythrough;
INSTANTIATE_ON_BOTH_LAYOUTS(BoardTexts);

/// Goes through every state of the board, and checks that the texts of each fit. It also leaves a picture of
/// each in the folder that GLIMMORA_SHOTS names, if any.
class Tour {
public:
    Tour(Player& player, std::string name) : _player(player), _name(std::move(name)) {}

    void Take() {
        LaunchToMenu(_player, {.level = 20, .coins = 120, .hints = 1, .reveals = 1, .simplify = 1});
        PlayQuestLevel();
        PlayDailyPuzzles();
        PlayThemeGrid();
        ReturnToALevel();
        BeAskedForARating();
    }

private:
    void PlayQuestLevel() {
        StaticData::levelProgression.numberHiddenWords[20] = 2;
        OpenQuest(_player, 20);
        WordSeeker seeker(_player);
        for (int word = 0; word < 3; ++word) seeker.FindNext();
        for (const char* perk : {"HintButton", "RevealButton", "SimplifyButton"}) _player.TapButton(perk);
        Look("praise", 0.5);
        Visit("HintButton", "shop", "Close");
        seeker.FindAll();
        Look("results", 3.6);
        Look("design", 2);
        _player.TapButton("Collect");
        Look("collected", 2);
    }

    void PlayDailyPuzzles() {
        OpenGrid(_player, Mode::Daily, Difficulty::Easy);
        Visit("Back", "quit", "Cancel");
        AGameManager::Instance->TimeOutDailyPuzzle();
        Look("lost", 1);
        OpenGrid(_player, Mode::Daily, Difficulty::Easy);
        WordSeeker(_player).FindAll();
        Look("best_time", 5);
    }

    void PlayThemeGrid() {
        StaticData::playerData.level = 3;
        OpenGrid(_player, Mode::Theme, Difficulty::Pro, "monuments");
        Visit("SettingsButton", "settings", "Close");
        WordSeeker seeker(_player);
        for (int word = 0; word < 10; ++word) seeker.FindNext();
        _player.Wait(14);
        const WordSeeker::Stroke stroke = *seeker.Locate(seeker.ListedWords().back());
        _player.Down(stroke.from);
        _player.Move(stroke.to);
        Look("drag", 0.1);
    }

    /// On a chosen design, with saved words, and idle for long enough to be nudged.
    void ReturnToALevel() {
        _player.Up();
        _player.Wait(5);
        Background::Choose(7);
        Prefs::Delete("reveal_tutorial");
        StaticData::levelProgression.foundWords[2] = {0, 3};
        OpenQuest(_player, 3);
        Look("restored", 6.5);
        StaticData::playerData.level = 8;
        OpenQuest(_player, 8);
        WordSeeker(_player).FindAll();
        Look("offer", 6);
    }

    void BeAskedForARating() {
        Clock::Advance(600, true);
        for (const SceneObject* root : Scenes::Roots()) {
            if (auto* prompt = root->GetInChildren<RateManager>()) prompt->ShowRate();
        }
        _player.TapButton("Star5");
        Look("rating", 1);
    }

    void Visit(std::string_view opener, std::string_view state, std::string_view closer) {
        _player.TapButton(opener);
        Look(state, 1);
        _player.TapButton(closer);
        _player.Wait(0.5);
    }

    void Look(std::string_view state, double afterSeconds) {
        _player.Wait(afterSeconds);
        _player.ExpectTextsFit();
        if (const char* folder = std::getenv("GLIMMORA_SHOTS")) {
            _player.Shot(fmt::format("{}/board_{}_{}.png", folder, _name, state));
        }
    }

    Player& _player;
    std::string _name;
};

TEST_P(BoardTexts, FitInEveryStateAndLanguage) {
    constexpr IVec2 kNarrowest{1080, 2520};
    std::vector<std::pair<std::string, IVec2>> devices{
        {"ru", {1080, 2400}}, {"en", {1080, 1920}}, {"ja", {1536, 2048}}};
    for (const char* language :
         {"cs", "de", "en", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "ru", "sk", "sl", "tr"}) {
        devices.emplace_back(language, kNarrowest);
    }
    for (const auto& [language, screen] : devices) {
        const std::string name =
            fmt::format("{}_{}_{}", setup.newLayout ? "new" : "standard", language, screen.y);
        setup.dataDir = folder.Path() / name;
        setup.language = language;
        setup.screen = screen;
        PlayOnce([&](Player& player) { Tour(player, name).Take(); });
    }
}

}  // namespace
}  // namespace glimmora
