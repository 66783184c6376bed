/*
 * Drives the game with random input and can show that a screen has a way out. Act draws one habit
 * by weight, and the habits become taps, drags, typing, waits and clock changes. Those that aim at
 * something ask ChooseButton or ChooseStroke and fall back on a blunter habit when there is no
 * target. ProveNotStuck repeats TryToLeave until StartsQuestFromMenu succeeds or the game quits.
 * Choices come from one seeded dice, so the order of the draws is part of what a replay depends
 * on. Press counts by path, which steers ChooseButton to buttons pressed less.
 */
#include "endurance/monkey.h"

#include <fmt/core.h>

#include "engine/platform/display.h"
#include "engine/scene/pause.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/text_field.h"
#include "puzzle/board/a_game_manager.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {
namespace {

/// Enough to play the whole tutorial blindly several times over.
constexpr int kAttemptsToLeave = 1500;
/// After so many, a board may be one that only a win leaves.
constexpr int kAttemptsBeforeWinning = 30;
constexpr double kSecondsBetweenAttempts = 0.4;
/// Otherwise few launches would last.
constexpr int kChancesToQuit = 40;
constexpr const char* kExits[] = {"Back", "Close", "Cancel", "Confirm", "GiveUp", "Next"};
constexpr int kKnocksForConsole = 5;

bool IsInScene(std::string_view prefix) {
    return Scenes::ActiveName().starts_with(prefix);
}

// The Confirm of the menu's quit dialog. IsExit leaves it out although Confirm is in kExits, and
// ChooseButton admits it one time in kChancesToQuit.
bool QuitsGame(const ScreenItem& button) {
    return IsInScene("Menu") && button.path.find("Quit") != std::string::npos && button.IsNamed("Confirm");
}

bool IsCheat(const ScreenItem& item) {
    return item.path.starts_with("DebugOptions/");
}

bool IsExit(const ScreenItem& item) {
    const auto isNamed = [&](const char* name) { return item.IsNamed(name); };
    return item.pressable.value_or(false) && std::ranges::any_of(kExits, isNamed) && !QuitsGame(item);
}

bool BoardTakesWords() {
    return AGameManager::Instance && AGameManager::Instance->canHighLightWords();
}

}  // namespace

void Monkey::Act() {
    struct Habit {
        void (Monkey::*act)();
        /// How often in a thousand events, on a board that takes words and elsewhere.
        int onBoard;
        int elsewhere;
    };
    // Both columns add up to 1000, so that a draw from 0 to 999 lands on some habit; a change to
    // one weight needs another to make up for it. A weight of 0 rules the habit out there.
    static constexpr Habit kHabits[] = {{&Monkey::PressButton, 140, 340},   {&Monkey::PressTwice, 30, 70},
                                        {&Monkey::PressTwoButtons, 40, 70}, {&Monkey::HoldButton, 10, 30},
                                        {&Monkey::TapAnywhere, 90, 110},    {&Monkey::DragAnywhere, 110, 90},
                                        {&Monkey::DragWord, 360, 30},       {&Monkey::DragWordBadly, 80, 10},
                                        {&Monkey::DragManyWords, 20, 0},    {&Monkey::PressBack, 10, 50},
                                        {&Monkey::WaitBriefly, 95, 178},    {&Monkey::WaitLong, 2, 8},
                                        {&Monkey::LeaveAndReturn, 8, 8},    {&Monkey::ChangeClock, 4, 4},
                                        {&Monkey::KnockForConsole, 1, 2}};

    // Whatever is on the screen now, a tap anywhere may reach as well as a press.
    _hasMetCheats |= std::ranges::any_of(ScreenItems(), IsCheat);
    const bool onBoard = BoardTakesWords();
    int draw = _dice.Between(0, 999);
    // Draw 200 on a board: 200 - 140 = 60, 60 - 30 = 30, 30 - 40 = -10, so PressTwoButtons acts.
    // Elsewhere 200 - 340 is negative at once and PressButton acts.
    for (const Habit& habit : kHabits) {
        draw -= onBoard ? habit.onBoard : habit.elsewhere;
        if (draw < 0) return (this->*habit.act)();
    }
}

void Monkey::PressButton() {
    // A focused field gets text instead of a press: empty, negative, at the limit of a 32-bit int,
    // far beyond it, or no number at all.
    if (TextField::Focused()) {
        const char* text = _dice.OneOf({"", "0", "-1", "12", "2147483647", "1e99", "true", "{", "<b>é"});
        WatchedGame::Note(fmt::format("type \"{}\"", text));
        return _game.Type(text);
    }
    const auto button = ChooseButton();
    button ? Press(*button) : WaitBriefly();
}

void Monkey::PressTwice() {
    const auto button = ChooseButton();
    if (!button) return TapAnywhere();
    Press(*button);
    _game.Wait(_dice.OneOf({0.0, 0.0, 0.05, 0.2}));
    // Goes to the place where the button was, even if the first press has closed or moved it.
    Press(*button);
}

void Monkey::PressTwoButtons() {
    // The second is chosen before the first has changed the screen.
    const auto first = ChooseButton();
    if (!first) return TapAnywhere();
    const auto second = ChooseButton();
    Press(*first);
    Press(*second);
}

void Monkey::HoldButton() {
    const auto button = ChooseButton();
    if (!button) return TapAnywhere();
    WatchedGame::Note("hold " + button->path);
    _game.Down(button->rect.Center());
    _dice.OneIn(2) ? PressBack() : WaitBriefly();
    _game.Up();
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    WatchedGame::Note(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
    _game.Tap(point);
}

void Monkey::DragAnywhere() {
    // The end may lie outside the window: for a width of 1000, a point from 0 to 1000 becomes one
    // from -100 to 1100, a tenth beyond either edge.
    const Vec2 from = AnyPoint();
    // A mouse can leave the window.
    const Vec2 to = AnyPoint() * 1.2f - Display::Size() * 0.1f;
    WatchedGame::Note(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    _game.Drag(from, to, _dice.Between(1, 6));
}

void Monkey::DragWord() {
    auto stroke = ChooseStroke();
    if (!stroke) return DragAnywhere();
    if (_dice.OneIn(3)) std::swap(stroke->from, stroke->to);
    WatchedGame::Note("drag " + stroke->word);
    _game.Drag(stroke->from, stroke->to, _dice.Between(1, 3));
}

void Monkey::DragWordBadly() {
    const auto stroke = ChooseStroke();
    if (!stroke) return DragAnywhere();
    WatchedGame::Note("hold " + stroke->word);
    _game.Down(stroke->from);
    // Moves to the end of the word or by a random factor of up to 1.5 along the stroke. What
    // follows happens with the finger still down.
    _game.Move(_dice.OneIn(2) ? stroke->to : Lerp(stroke->from, stroke->to, 1.5f * _dice.Fraction()));
    (this->*_dice.OneOf(
                {&Monkey::PressBack, &Monkey::WaitBriefly, &Monkey::WaitBriefly, &Monkey::LeaveAndReturn}))();
    _game.Up();
}

void Monkey::DragManyWords() {
    for (int words = _dice.Between(4, 16); words > 0 && BoardTakesWords(); --words) DragWord();
}

void Monkey::PressBack() {
    WatchedGame::Note("back");
    _game.Back();
}

void Monkey::WaitBriefly() {
    _game.Wait(_dice.OneOf({0.02, 0.1, 0.2, 0.4, 0.8}));
}

void Monkey::WaitLong() {
    // The longest lets a daily puzzle's countdown run out.
    const double seconds = _dice.OneIn(60) ? 200 : _dice.OneOf({2, 3, 6});
    WatchedGame::Note(fmt::format("wait {}", seconds));
    _game.Wait(seconds);
}

void Monkey::LeaveAndReturn() {
    WatchedGame::Note("minimise");
    _game.SetFocus(false);
    {
        // Lives until the end of the block, so the pause is over before the focus returns.
        // ChangeClock inside it runs a frame while the pause holds.
        const Pause minimised;
        if (_dice.OneIn(3)) ChangeClock();
        WaitBriefly();
    }
    _game.SetFocus(true);
}

void Monkey::ChangeClock() {
    // In hours: up to 40 days on and 400 days back. A shift starts from the clock's present time,
    // so shifts add up. The frame at the end lets the game meet the new time before the next
    // event.
    const std::chrono::hours shift(_dice.OneOf({1, 13, 24, 24, 24 * 40, -1, -24, -24 * 400}));
    WatchedGame::Note(fmt::format("move the clock by {} hours", shift.count()));
    Clock::SetWallClock(Clock::UtcNow() + shift);
    _game.RunFrame();
}

void Monkey::KnockForConsole() {
    WatchedGame::Note("knock for the console");
    for (int knock = 0; knock < kKnocksForConsole; ++knock) _game.Tap({Display::Size().x / 2, 10});
}

std::optional<ScreenItem> Monkey::ChooseButton() {
    std::vector<ScreenItem> buttons = ScreenItems();
    const bool mayQuit = _dice.OneIn(kChancesToQuit);
    std::erase_if(buttons, [&](const ScreenItem& item) {
        return !item.pressable.value_or(false) || (QuitsGame(item) && !mayQuit);
    });
    if (buttons.empty()) return std::nullopt;
    // Of two draws the less pressed wins; with counts 5 and 2 the second is taken. Well-worn
    // buttons keep a chance this way, which a strict minimum would deny them.
    const ScreenItem& one = _dice.Among(buttons);
    const ScreenItem& other = _dice.Among(buttons);
    const auto presses = [this](const ScreenItem& button) {
        // Looked up without operator[], which would add a zero entry for an unpressed button, and
        // Presses() would then list it among the pressed ones.
        return _presses.contains(button.path) ? _presses.at(button.path) : 0;
    };
    return presses(other) < presses(one) ? other : one;
}

void Monkey::Press(const ScreenItem& button) {
    WatchedGame::Note("press " + button.path);
    ++_presses[button.path];
    _game.Tap(button.rect.Center());
}

std::optional<WordSeeker::Stroke> Monkey::ChooseStroke() {
    if (!AGameManager::Instance) return std::nullopt;
    const AGameManager& board = *AGameManager::Instance;
    std::vector<std::string> words;
    for (int word = 0; word < std::ssize(board._WordStrings); ++word) {
        if (std::ranges::count(board._WordsIdxFound, word) == 0) words.push_back(board._WordStrings[word]);
    }
    return words.empty() ? std::nullopt : WordSeeker(_game).Locate(_dice.Among(words));
}

Vec2 Monkey::AnyPoint() {
    // Drawn in a statement of its own: the order in which arguments are evaluated is unspecified,
    // and a seed must give the same point with any compiler.
    const float x = _dice.Fraction();
    return Vec2(x, _dice.Fraction()) * Display::Size();
}

void Monkey::ProveNotStuck() {
    WatchedGame::Note("look for a way out");
    for (int attempt = 0; attempt < kAttemptsToLeave; ++attempt) {
        if (_game.HasQuit() || StartsQuestFromMenu()) return;
        // A cheat can win or replace the grid that the tutorial waits on. The tester then has to restart.
        if (_hasMetCheats && TutorialModel::IsInTutorial()) return;
        TryToLeave(attempt);
        _game.Wait(kSecondsBetweenAttempts);
    }
    _game.Fail("There is no way from this screen to the menu and into a quest level.");
}

bool Monkey::StartsQuestFromMenu() {
    const auto play = IsInScene("Menu") ? _game.FindButton("Play") : std::nullopt;
    if (!play || !*play->pressable) return false;
    Press(*play);
    // The press alone proves nothing: if the board does not come in time, the attempts go on.
    return _game.WaitUntil([] { return IsInScene("Board"); }, 2);
}

bool Monkey::PressesExit() {
    std::vector<ScreenItem> exits = ScreenItems();
    std::erase_if(exits, [](const ScreenItem& item) { return !IsExit(item); });
    if (!exits.empty()) Press(_dice.Among(exits));
    return !exits.empty();
}

void Monkey::TryToLeave(int attempt) {
    // A tutorial is left by playing it; it also has steps that wait for a tap anywhere.
    if (BoardTakesWords() && (TutorialModel::IsInTutorial() || attempt > kAttemptsBeforeWinning))
        DragManyWords();
    // The testers' timers open over the top left corner, where the way back often is. A tester drags them
    // aside.
    if (const std::optional<Vec2> timers = _game.Locate("AdTimers"); timers && _dice.OneIn(4)) {
        WatchedGame::Note("drag the timers aside");
        _game.Drag(*timers, Display::Size() * Vec2(0.5f, 0.5f), 40);
        return;
    }
    // Chance alone can wander between the themes and their boards for very long.
    if (!_dice.OneIn(3) && PressesExit()) return;
    // Back takes a quarter, a blind tap or drag another, and PressButton the other half.
    // PressButton may also type into a focused field or confirm the quit, which ends the search.
    switch (_dice.Below(4)) {
        case 0: return PressBack();
        case 2: return _dice.OneIn(2) ? TapAnywhere() : DragAnywhere();
        default: return PressButton();
    }
}

}  // namespace glimmora
