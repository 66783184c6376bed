#pragma once

#include "endurance/circumstances.h"

namespace glimmora {

/// Each of these damages one kind of input, launches the game on it, and has the monkey play where that input
/// is used. They are for a round's child process, and throw what the game throws.
namespace Mutations {

/// Damages nothing, and leaves records of all sorts in the data folder.
void Undamaged(Circumstances circumstances, Dice& dice);

/// The data folder must hold a game that has been played.
void SavedRecords(Circumstances circumstances, Dice& dice);
void WordList(Circumstances circumstances, Dice& dice);
void LevelFile(Circumstances circumstances, Dice& dice);
void RemoteValues(Circumstances circumstances, Dice& dice);
void Sheet(Circumstances circumstances, Dice& dice);

}  // namespace Mutations
}  // namespace glimmora
