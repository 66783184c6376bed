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
/// Replaces, removes or repeats one of the values inside, or the whole.
void Value(Json& value, Dice& dice);

int OddInteger(Dice& dice);

}  // namespace glimmora::Damage
