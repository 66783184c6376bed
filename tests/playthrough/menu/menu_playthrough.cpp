/*
 * Brings a run to the menu with the fixture's `record` stored, and back there from a board.
 * `record` travels as JSON in the "playerdata" preference, so a test changes it before launching.
 * `SavedRecord` reads the same preference back.
 */
#include "playthrough/menu/menu_playthrough.h"

#include "engine/platform/display.h"
#include "engine/platform/prefs.h"
#include "puzzle/board/a_game_manager.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {

Player& MenuPlaythrough::StartInMenu() {
    Player& player = Start();
    Launch(player);
    return player;
}

void MenuPlaythrough::Launch(Player& player) const {
    // Stored before the first wait, because the launch picks its first scene from the record and
    // the tutorial flag.
    Prefs::SetString("playerdata", record.ToJson());
    TutorialModel::SetTutorialFinished("ftue");
    WaitForMenu(player);
}

void MenuPlaythrough::LeaveBoard(Player& player) const {
    ASSERT_TRUE(player.WaitUntil([] { return AGameManager::Instance->canHighLightWords(); }));
    player.TapButton("Back");
    player.Wait(0.5);
    if (player.CanPress("Confirm")) player.TapButton("Confirm");
    WaitForMenu(player);
}

void MenuPlaythrough::ScrollTo(Player& player, std::string_view button) {
    constexpr int kMostDrags = 30;
    const Vec2 center = Display::Size() / 2.0f;
    player.Wait(0.5);
    // The bound ends the search for a button that never comes into reach.
    for (int i = 0; i < kMostDrags && !player.CanPress(button); ++i) {
        player.Drag(center, center - Vec2(0, 300), 30);
        player.Wait(1);
    }
}

PlayerData MenuPlaythrough::SavedRecord() {
    return PlayerData::FromJson(Prefs::GetString("playerdata"));
}

}  // namespace glimmora
