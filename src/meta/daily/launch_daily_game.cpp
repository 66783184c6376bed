/*
 * Puts one difficulty's button into its locked, gift or completed state, from the player's level
 * and the day's best time, and starts that difficulty on a click.
 */
#include "meta/daily/launch_daily_game.h"

#include <fmt/format.h>

#include "meta/daily/daily_countdown.h"
#include "meta/daily/daily_record.h"
#include "meta/menu/game_start.h"
#include "puzzle/state/static_data.h"
#include "puzzle/words/language.h"
#include "puzzle/words/text_keys.h"

namespace glimmora {

void LaunchDailyGame::SetUnlockLevel(int min) {
    const int best = DailyRecord::BestTime(difficulty);
    // With `min` at 25, level 24 is locked and level 25 is open.
    const bool locked = StaticData::playerData.level < min;
    // Locked takes precedence, so a recorded time does not show on a button that the player's
    // level does not open.
    const bool completed = !locked && best > 0;

    Object().Get<Button>()->SetInteractable(!locked);
    giftAvailable->SetActive(!locked && !completed);
    if (completedMarker) completedMarker->SetActive(completed);
    if (lock) lock->SetActive(locked);
    for (const auto& label : difficultyLabels) {
        label->text = Language::GetDifficulty(difficulty);
        // Relies on the gift having been set above. Only the gift state has no second line, so
        // there the name stays at 0.
        label->Rect().position.y = HasGift() ? 0 : nameLift;
    }

    unlockedLabel->Object().SetActive(locked);
    unlockedLabel->text = fmt::format("{} {} {}", Language::GetDailyPuzzle(DailyKey::kUnlockAt),
                                      Language::Get(TextKey::kLevel), min);
    bestScoreLabel->Object().SetActive(completed);
    bestScoreLabel->text = Language::GetDailyPuzzle(DailyKey::kBest) + " " + IntToSecondsString(best);
}

void LaunchDailyGame::ButtonClicked() {
    GameStart::Daily(difficulty);
}

}  // namespace glimmora
