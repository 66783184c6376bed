/*
 * Brings the game to a known board without going through the menu's buttons. A record is stored
 * first, the launch runs as far as the menu, and then the wanted mode and level or theme are put
 * in StaticData before the game scene is loaded. BoardPlaythrough chains these steps for its
 * tests.
 */
#include "playthrough/board_playthrough.h"

#include "board/board.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "meta/daily/daily_record.h"
#include "meta/launch/glim_scene_loader.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"

namespace glimmora {

// Throws std::bad_cast if the current instance is not a Board. Call it again after opening another
// board instead of keeping the reference.
Board& OpenBoard() {
    return dynamic_cast<Board&>(*AGameManager::Instance);
}

PlayerData PlayerAt(int level) {
    return {.level = level,
            .coins = StaticFunction::StartCoins,
            .hints = StaticFunction::StartHints,
            .reveals = StaticFunction::StartReveals,
            .simplify = StaticFunction::StartSimplify};
}

PlayerData SavedPlayer() {
    return PlayerData::FromJson(Prefs::GetString("playerdata"));
}

void LaunchToMenu(Player& player, const PlayerData& record) {
    Prefs::SetString("playerdata", record.ToJson());
    Prefs::SetInt("Tutorial_ftue", 1);
    // The prefix matches the menu scenes of both layouts, Menu and MenuNewDA.
    if (!player.WaitUntil([] { return Scenes::ActiveName().starts_with("Menu"); })) {
        throw std::runtime_error("The launch did not reach the menu.");
    }
    player.RunFrame();
}

// Sets the level to play but leaves the player's own level alone, so an earlier level can be
// replayed.
void OpenQuest(Player& player, int level) {
    StaticData::mode = Mode::Quest;
    StaticData::SetLevel(level);
    GlimSceneLoader::LoadGame();
    WaitForNewBoard(player);
}

void OpenGrid(Player& player, Mode mode, Difficulty difficulty, const std::string& theme) {
    StaticData::mode = mode;
    StaticData::difficulty = difficulty;
    StaticData::SetTheme(theme);
    DailyRecord::GetTodayScore();
    GlimSceneLoader::LoadGame();
    WaitForNewBoard(player);
}

void WaitForNewBoard(Player& player) {
    // The last entry of the list is the last thing to come.
    constexpr double kIntroSeconds = 3.2;
    // A fixed time, not a check: it also returns when the intro is being held back.
    player.Wait(kIntroSeconds);
}

Player& BoardPlaythrough::Launch(const PlayerData& record) {
    Player& player = Start();
    LaunchToMenu(player, record);
    return player;
}

Player& BoardPlaythrough::LaunchQuest(const PlayerData& record) {
    Player& player = Launch(record);
    OpenQuest(player, record.level);
    return player;
}

}  // namespace glimmora
