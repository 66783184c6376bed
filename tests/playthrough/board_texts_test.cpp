/*
 * Takes one player through the screens of the board and checks at each stop that all texts fit.
 * Tour holds the script: its steps share one launch and change the live StaticData record between
 * them, so each step sets up the level, coins or stock it needs. Look is the stop itself, and
 * Visit wraps it in opening and closing a dialog. The test repeats the tour for each language and
 * screen that Devices returns, on both layouts.
 */
#include "board/board.h"
#include "engine/platform/prefs.h"
#include "meta/designs/background.h"
#include "meta/popups/rate_manager.h"
#include "playthrough/board_playthrough.h"
#include "puzzle/state/static_data.h"

namespace glimmora {
namespace {

using BoardTexts = BoardPlaythrough;
// With two layouts, every entry of Devices is played twice.
INSTANTIATE_ON_BOTH_LAYOUTS(BoardTexts);

/// Goes through every state of the board, and checks that the texts of each fit.
class Tour {
public:
    Tour(Player& player, std::string name) : _player(player), _name(std::move(name)) {}

    void Take() {
        // The perks start empty, so their buttons open the shops, and 120 coins are too few for a
        // pack of 250.
        LaunchToMenu(_player, {.level = 20, .coins = 120});
        PlayQuestLevel();
        PlayDailyPuzzles();
        PlayThemeGrid();
        ReturnToALevel();
        BeAskedForARating();
        TakeTheFirstLesson();
    }

private:
    void PlayQuestLevel() {
        StaticData::levelProgression.numberHiddenWords[20] = 2;
        OpenQuest(_player, 20);
        Visit("HintButton", "hint_shop", "Close");
        // Enough for a pack, so the other two shops are seen in their affordable state.
        StaticData::playerData.coins = 1250;
        Visit("RevealButton", "reveal_shop", "Close");
        Visit("SimplifyButton", "simplify_shop", "Close");
        // With a stock the same buttons use the perk instead of opening its shop.
        for (const Perk perk : {Perk::Hint, Perk::Reveal, Perk::Simplify})
            StaticData::playerData.Count(perk) = 6;
        WordSeeker seeker(_player);
        // Three words in quick succession bring up the praise. The perks are tapped at once, so
        // their markers share the screen with it.
        for (int word = 0; word < 3; ++word) seeker.FindNext();
        for (const char* perk : {"HintButton", "RevealButton", "SimplifyButton"}) _player.TapButton(perk);
        Look("praise", 0.5);
        const auto entries = OpenBoard().wordList.Entries();
        const auto hidden = std::ranges::find_if(entries, &WordPlacement::isHiddenWord);
        // Entries of the list can stand in another order than the words, so the wordId leads to
        // the string.
        seeker.Find(OpenBoard()._WordStrings[hidden->wordId]);
        Look("hidden_word", 1.3);
        seeker.FindAll();
        Look("results", 3.6);
        // Waits add up: this is 2 seconds after the results were looked at.
        Look("design", 2);
        _player.TapButton("Collect");
        Look("collected", 2);

        OpenGrid(_player, Mode::Free, Difficulty::Hard);
        Look("free", 0);
        OpenBoard().exits.view.questList->Open();
        Look("quest_list", 1);
        _player.TapButton("Close");
        _player.Wait(0.5);
        // Where the design button is not directly within reach, it is behind the settings.
        if (!_player.CanPress("DesignButton")) _player.TapButton("SettingsButton");
        Visit("DesignButton", "designs", "Close");
    }

    void PlayDailyPuzzles() {
        OpenGrid(_player, Mode::Daily, Difficulty::Easy);
        Look("daily", 0);
        Visit("Back", "quit", "Cancel");
        // Loses at once instead of letting the time run out.
        OpenBoard().TimeOutDailyPuzzle();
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
        // The finger is not lifted here, so that the selection is still on screen for the check.
        // ReturnToALevel has to follow and lift it.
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
        // Index 2 stands for level 3, which opens with two of its words found.
        StaticData::levelProgression.foundWords[2] = {0, 3};
        OpenQuest(_player, 3);
        // The nudge starts after more than 4 seconds without a touch, so this wait reaches it.
        Look("restored", 6.5);
        StaticData::playerData.level = 8;
        OpenQuest(_player, 8);
        WordSeeker(_player).FindAll();
        Look("offer", 6);
    }

    void TakeTheFirstLesson() {
        // Undoes the design chosen in ReturnToALevel.
        Background::Choose(0);
        StaticData::playerData.level = 1;
        OpenQuest(_player, 1);
        Board& board = OpenBoard();
        // The launch marked the tutorial as done, so the board does not begin it and it is started
        // by hand.
        board.StartRoutine(board.tutorial.LaunchTutorial());
        Look("lesson", 1);
        for (const int word : {0, 1}) WordSeeker(_player).Find(board._WordStrings[word]);
        Look("well_done", 2.5);
    }

    void BeAskedForARating() {
        Clock::Advance(600, true);
        OpenBoard().coins.view.rateManager->ShowRate();
        _player.TapButton("Star5");
        Look("rating", 1);
    }

    // The closing button differs: Cancel is used for the quit dialog, which would otherwise leave
    // the board.
    void Visit(std::string_view opener, std::string_view state, std::string_view closer) {
        _player.TapButton(opener);
        Look(state, 1);
        _player.TapButton(closer);
        _player.Wait(0.5);
    }

    void Look(std::string_view state, double afterSeconds) {
        _player.Wait(afterSeconds);
        _player.ExpectTextsFit();
        // The texts are checked on every run, but pictures are only taken when a folder is given.
        // A name looks like board_new_en_1920_free.png.
        if (const char* folder = ShotsFolder()) {
            _player.Shot(fmt::format("{}/board_{}_{}.png", folder, _name, state));
        }
    }

    Player& _player;
    std::string _name;
};

/// Pictures are taken of three scripts on three screens. Without them every language is tried where texts
/// have the least room.
std::vector<std::pair<std::string, IVec2>> Devices() {
    std::vector<std::pair<std::string, IVec2>> devices;
    if (ShotsFolder()) {
        for (const char* language : {"en", "ru", "ja"}) {
            // Three languages on three screens make nine tours for each layout.
            for (const IVec2 screen : {IVec2{1080, 1920}, IVec2{1080, 2400}, IVec2{1536, 2048}})
                devices.emplace_back(language, screen);
        }
        return devices;
    }
    // Fifteen languages on the narrowest shape, 1080 by 2520.
    for (const char* language :
         {"cs", "de", "en", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "ru", "sk", "sl", "tr"}) {
        devices.emplace_back(language, IVec2{1080, 2520});
    }
    // Japanese is tried on a wide screen as well, which makes sixteen tours for each layout.
    devices.emplace_back("ja", IVec2{1536, 2048});
    return devices;
}

TEST_P(BoardTexts, FitInEveryStateAndLanguage) {
    for (const auto& [language, screen] : Devices()) {
        // Only the height goes into the name, so two screens for one language must differ in
        // height or they would share a folder and overwrite each other's pictures.
        const std::string name =
            fmt::format("{}_{}_{}", setup.newLayout ? "new" : "standard", language, screen.y);
        // A directory for each tour keeps the progress saved by one from reaching the next.
        setup.dataDir = folder.Path() / name;
        setup.language = language;
        setup.screen = screen;
        PlayOnce([&](Player& player) { Tour(player, name).Take(); });
    }
}

}  // namespace
}  // namespace glimmora
