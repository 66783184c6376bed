#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "puzzle/state/game_kinds.h"
#include "puzzle/words/text_keys.h"

namespace glimmora {

class Component;
class SceneObject;

/// The texts of the screens in the game's language, by table and key. A key without an entry gives an empty
/// text, as does every key before the first load. Each screen adds the function that fills its own labels.
namespace Language {

/// Half of a replacement: with both halves, every `replace` in the text becomes `by`.
using OptionalText = std::optional<std::string_view>;

/// Replaces all tables by those of `DictionnaryManager::language`, or the English ones when it has none.
void LoadLanguage();

std::string Get(int key, OptionalText replace = {}, OptionalText by = {});
std::string GetDailyPuzzle(int key, OptionalText replace = {}, OptionalText by = {});
std::string GetNotification(int key, OptionalText replace = {}, OptionalText by = {});
std::string GetDesign(int key, OptionalText replace = {}, OptionalText by = {});
/// The second replacement is made only after the first.
std::string GetMultiPlayer(int key, OptionalText replace = {}, OptionalText by = {},
                           OptionalText replace2 = {}, OptionalText by2 = {});
std::string GetTutorial(int key);
/// From 1 to 5, ever warmer.
std::string GetPraise(int key);
std::string GetTournament(int key);
/// The name of a category; "Theme" when it has none.
std::string GetTheme(std::string_view category);
/// The name of a difficulty as the table spells it, and upper-cased.
std::string GetDifficultyName(Difficulty difficulty);
std::string GetDifficulty(Difficulty difficulty);

/// Puts the text on a label, or on the label of the component's object. Does nothing when there is none.
void SetText(const Ref<Component>& component, std::string_view text);
/// Gives the active labels of `parent` and below one text each, in order, when there are just as many.
void SetTexts(SceneObject& parent, const std::vector<std::string>& texts);

}  // namespace Language
}  // namespace glimmora
