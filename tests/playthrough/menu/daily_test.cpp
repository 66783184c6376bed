/*
 * Checks the daily puzzle dialog on both layouts: which difficulties a level opens, and when a
 * saved day gives way to the next. The saved record is read back from the preferences, so the
 * screen and the stored data are compared separately.
 */
#include "engine/platform/prefs.h"
#include "playthrough/menu/menu_playthrough.h"
#include "puzzle/state/static_data.h"

namespace glimmora {
namespace {

using namespace std::chrono_literals;

class Daily : public MenuPlaythrough {
protected:
    static DailyPuzzleData SavedDay() {
        return DailyPuzzleData::FromJson(Prefs::GetString("dailypuzzledata"));
    }
};

TEST_P(Daily, DifficultiesOpenWithThePlayersLevel) {
    // Each limit is tested on both sides: 24 and 25 for Medium, 49 and 50 for Pro.
    for (const int level : {24, 25, 49, 50}) {
        record.level = level;
        PlayOnce([&](Player& player) {
            Launch(player);
            player.TapButton("OpenDaily");
            player.Wait(0.5);
            SCOPED_TRACE(level);
            EXPECT_TRUE(player.CanPress("Easy"));
            EXPECT_EQ(player.CanPress("Medium"), level >= 25);
            EXPECT_EQ(player.HasText("Unlock at Level 25"), level < 25);
            EXPECT_EQ(player.CanPress("Pro"), level >= 50);
            EXPECT_EQ(player.HasText("Unlock at Level 50"), level < 50);
        });
    }
}

TEST_P(Daily, TheDayRollsOverAtTheFirstMenuAfterMidnight) {
    record.level = 30;
    // Brings the clock close to midnight, so the countdown runs out while the dialog is open.
    setup.now += 11h + 59min + 45s;
    // The best time is kept in seconds, and 65 is shown as 1:05.
    const DailyPuzzleData lastDay{"03012026", {65, 0, 0}, "cars"};
    Player& player = Start();
    Prefs::SetString("dailypuzzledata", lastDay.ToJson());
    Launch(player);

    player.TapButton("OpenDaily");
    player.WaitForText("Best: 1:05");
    EXPECT_TRUE(player.HasText("Cars"));
    player.WaitForText("0:00:00");
    player.WaitForText("23:59:59");
    // The countdown has begun again, but the record must not change under an open menu. It is
    // replaced once the player returns from the board.
    EXPECT_EQ(SavedDay(), lastDay);

    player.TapButton("Medium");
    WaitForBoard(player);
    EXPECT_EQ(StaticData::mode, Mode::Daily);
    EXPECT_EQ(StaticData::difficulty, Difficulty::Medium);

    LeaveBoard(player);
    player.WaitForText("23:59:");
    EXPECT_FALSE(player.HasText("Best:"));
    EXPECT_EQ(SavedDay().dateKey, "03022026");
    EXPECT_THAT(SavedDay().best, testing::Each(0));
}

GLIMMORA_ON_BOTH_LAYOUTS(Daily);

}  // namespace
}  // namespace glimmora
