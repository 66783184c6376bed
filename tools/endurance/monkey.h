#pragma once

#include <map>
#include <optional>

#include "driver/word_seeker.h"
#include "endurance/watched_game.h"

namespace glimmora {

/// An impatient player. It mostly presses buttons and drags over real words, which takes it deep into the
/// game, and it seldom waits for an animation or a change of scene.
class Monkey {
public:
    Monkey(WatchedGame& game, std::uint64_t seed) : _game(game), _dice(seed) {}

    /// One event.
    void Act();

    /// From whatever is open, finds a way to the menu and from there into a quest level, as a patient player
    /// could. Throws when there is none. The way may also end in quitting the game.
    void ProveNotStuck();

    /// How often each button was pressed, by its path.
    const std::map<std::string, int>& Presses() const { return _presses; }

private:
    void PressButton();
    void PressTwice();
    void PressTwoButtons();
    void HoldButton();
    void TapAnywhere();
    void DragAnywhere();
    void DragWord();
    void DragWordBadly();
    void DragManyWords();
    void PressBack();
    void WaitBriefly();
    void WaitLong();
    void LeaveAndReturn();
    void ChangeClock();
    void KnockForConsole();

    /// Prefers those that it has pressed least.
    std::optional<ScreenItem> ChooseButton();
    void Press(const ScreenItem& button);
    /// Over a word that is not found yet; empty when the screen shows none.
    std::optional<WordSeeker::Stroke> ChooseStroke();
    Vec2 AnyPoint();

    bool StartsQuestFromMenu();
    /// False when no button looks like a way out.
    bool PressesExit();
    void TryToLeave(int attempt);

    WatchedGame& _game;
    Dice _dice;
    std::map<std::string, int> _presses;
    /// The testers' cheats have been on the screen: they may have won the grid that a tutorial waits on.
    bool _hasMetCheats = false;
};

}  // namespace glimmora
