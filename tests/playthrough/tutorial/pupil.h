#pragma once

#include "playthrough/playthrough.h"

namespace glimmora {

/// A new player who knows nothing of the tutorial's data, and does what the screen shows.
class Pupil {
public:
    explicit Pupil(Player& player) : _player(player) {}

    /// Waits for the next message to be at rest; false when the tutorial has ended instead.
    bool AwaitLesson();
    std::string Title() const { return _player.TextOf("Guidance/Texts/Title"); }
    /// Fails the case unless the hole lies on what the lesson is about, the hand is in it, and the message
    /// is on the screen and clear of both.
    void ExpectAClearPicture() const;
    /// Follows the hand, finds the word that the message names, or taps to go on.
    void DoAsTold();
    /// The titles of all the remaining lessons.
    std::vector<std::string> Finish();

private:
    /// The word of the list that the message names; empty when it names none.
    std::string NamedWord() const;
    void CopyTheDrag();

    Player& _player;
};

}  // namespace glimmora
