/*
 * Prepares the daily popup and its entry button, then keeps the countdown text current. Creation
 * refreshes the day's record first, because the theme line and the button styles are read from it.
 * Start fills in the texts and, in daily mode, opens the popup without a click. The bouncing and
 * shaking are endless routines that creation starts, and a shake also depends on whether the popup
 * is open.
 */
#include "meta/daily/daily_puzzle_manager.h"

#include <fmt/format.h>

#include "meta/audio/audio_manager.h"
#include "meta/canvas_width.h"
#include "meta/daily/daily_record.h"
#include "puzzle/state/static_data.h"
#include "puzzle/words/language.h"
#include "puzzle/words/text_keys.h"

namespace glimmora {
namespace {

/// Each difficulty opens so many levels after the one before.
constexpr int kLevelsBetweenUnlocks = 25;

constexpr double kFirstBounceDelay = 1.5;
constexpr double kBouncePause = 3;
constexpr float kBounceHeight = 10;

constexpr double kFirstShakeDelay = 0.5;
constexpr double kShakeStagger = 0.2;
constexpr double kShakePause = 1;
constexpr float kShakesPerSecond = 2;
constexpr float kShakeDegrees = 10;

float PanelWidth() {
    constexpr float kWidest = 600;
    constexpr float kSideMargins = 20;
    // A canvas 500 wide gives a panel of 480; from 620 upward it stays at 600.
    return std::min(StandardCanvasWidth() - kSideMargins, kWidest);
}

}  // namespace

void Language::SetDailyPuzzleLanguage(const DailyPuzzleManager& daily) {
    SetText(daily.title, GetDailyPuzzle(DailyKey::kTitle));
    SetText(daily.subtitle, GetDailyPuzzle(DailyKey::kInvitation));
}

void DailyPuzzleManager::OnCreate() {
    _countdown = DailyCountdown(Clock::LocalNow());
    const bool newDay = DailyRecord::GetTodayScore();
    themeOfTheDay->text =
        fmt::format(fmt::runtime(themeFormat), Language::GetDailyPuzzle(DailyKey::kThemeOfTheDay),
                    Language::GetTheme(StaticData::dailyPuzzleData.category));

    // `SetButtonStyle` stands on the left because it must run in either case. With the operands
    // swapped, a new day would skip it and leave the buttons unstyled.
    const bool bounce = SetButtonStyle() || newDay;
    giftDot->SetActive(bounce);
    if (bounce) StartRoutine(BounceDailyPuzzleButton());
    if (popupRect) popupRect->rect.size.x = PanelWidth();
}

void DailyPuzzleManager::OnStart() {
    Language::SetDailyPuzzleLanguage(*this);
    if (StaticData::mode == Mode::Daily) OpenPopup(false);
}

void DailyPuzzleManager::OnFrame() {
    if (_countdown.Advance(Clock::Delta()) && dailyPuzzleContainer->IsOpened()) SetTimeText();
}

void DailyPuzzleManager::OpenPopup(bool manual) {
    if (manual) PlaySound(Sounds::Button);
    // `OnFrame` leaves the text alone while the popup is closed, so it may be stale and is rebuilt
    // before opening.
    SetTimeText();
    dailyPuzzleContainer->Open();
}

void DailyPuzzleManager::ClosePopup() {
    if (dailyPuzzleContainer->IsAnimating()) return;
    dailyPuzzleContainer->Close();
    PlaySound(Sounds::Button);
}

bool DailyPuzzleManager::SetButtonStyle() {
    bool anyGift = false;
    for (int i = 0; i < std::ssize(buttons); ++i) {
        LaunchDailyGame& button = *buttons[i];
        // The place in the list sets the level, not the button's own difficulty: places 0, 1 and 2
        // open at levels 0, 25 and 50. The call also has to come before `HasGift`, which reads the
        // state that it sets.
        button.SetUnlockLevel(i * kLevelsBetweenUnlocks);
        if (!button.HasGift()) continue;
        anyGift = true;
        // Gifts at places 0, 1 and 2 first shake after 0.5, 0.7 and 0.9 seconds, so they do not
        // move in step.
        StartRoutine(ShakeGift(button.giftAvailable, kFirstShakeDelay + i * kShakeStagger));
    }
    return anyGift;
}

void DailyPuzzleManager::SetTimeText() {
    countDownText->text = fmt::format(fmt::runtime(countDownFormat),
                                      Language::GetDailyPuzzle(DailyKey::kNewPuzzlesIn), _countdown.Text());
}

Routine DailyPuzzleManager::BounceDailyPuzzleButton() {
    co_await Seconds(kFirstBounceDelay);
    const Vec2 rest = dailyPuzzleButton->rect.position;
    while (true) {
        for (float t = 0; t < 1; t += Clock::Delta()) {
            dailyPuzzleButton->rect.position.y = rest.y + kBounceHeight * bounceAC(t);
            co_await NextFrame();
        }
        // The loop ends without drawing t = 1, so the button is put back exactly and no offset is
        // left over.
        dailyPuzzleButton->rect.position = rest;
        co_await Seconds(kBouncePause);
    }
}

Routine DailyPuzzleManager::ShakeGift(Ref<SceneObject> gift, double delay) {
    co_await Seconds(delay);
    while (true) {
        // At two shakes per second, t goes from 0 to 1 in half a second.
        for (float t = 0; t < 1; t += kShakesPerSecond * Clock::Delta()) {
            gift->rect.rotation = kShakeDegrees * shakeAC(t);
            co_await NextFrame();
        }
        // Pauses at least once, then looks again after each further second until the popup is
        // open.
        do {
            co_await Seconds(kShakePause);
        } while (!dailyPuzzleContainer->IsOpened());
    }
}

}  // namespace glimmora
