#pragma once

#include <string>

#include "endurance/dice.h"
#include "engine/base/json.h"

/// Spoils good input in the ways that break parsers and the code behind them.
namespace glimmora::Damage {

/// A few cuts, repeats, changed bytes, and numbers at the limits.
std::string Bytes(std::string text, Dice& dice);
/// Mostly keeps a JSON text well formed and changes its values, which reaches past the parser.
std::string Text(const std::string& text, Dice& dice);
/// The text of `value` with the whole or one value inside replaced by one nested far too deeply or far too
/// wide, or by a string that holds such a text. The tool could not hold that as a value: the library recurses
/// over depth.
std::string Swollen(Json value, Dice& dice);
/// Replaces, removes or repeats one of the values inside, or the whole.
void Value(Json& value, Dice& dice);

int OddInteger(Dice& dice);
/// As text, even when a string in it is no longer UTF-8.
std::string Dump(const Json& value);

}  // namespace glimmora::Damage
