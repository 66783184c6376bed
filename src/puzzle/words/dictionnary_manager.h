#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/platform/system_language.h"
#include "engine/scene/component.h"
#include "engine/text/font.h"
#include "puzzle/words/word_lists.h"

namespace glimmora {

/// Chooses the game's language and holds its words. The first one created loads them, with the texts, and
/// lives across scenes; a later one destroys its object.
class DictionnaryManager : public Component {
public:
    struct Country {
        SystemLanguage language;
        /// Names the language's word list, texts and hand-made levels.
        std::string_view code;
    };

    static inline Ref<DictionnaryManager> instance;
    static inline SystemLanguage language = SystemLanguage::English;
    /// Answers with a language to use in place of the device's, or with none. The meta-game fills it in.
    static inline std::function<std::optional<SystemLanguage>()> languageOverride;

    /// The languages that the game is played in.
    static std::span<const Country> AvailableCountries();
    /// The code of one of those; throws `std::out_of_range` for any other.
    static std::string_view LangToString(SystemLanguage wanted);

    DictionnaryManager();

    /// The resource paths of the word lists, at first all there are. A file's name ends in its language's
    /// code.
    std::vector<std::string> textAssets;
    /// Each is loaded only for its language.
    Font japaneseFont;
    Font koreanFont;

    /// Chooses the language, then replaces the texts and the word lists by its own.
    void Generate();
    /// The override or else the device's language, or English when the game is not played in that one.
    void PickLanguage();
    /// Reads the English list when the language has none. Without that too it reports it and has no words.
    void CreateDictionnary();

    /// The category keys, in the order of the word list.
    const std::vector<std::string>& Categories() const { return _lists._Categories; }
    bool HasCategory(std::string_view category) const { return _lists._Dictionnary.contains(category); }
    /// For a blank category the words without one. Throws `std::out_of_range` for an unknown category.
    const std::vector<std::string>& WordsOf(std::string_view category) const;
    /// A random category, by preference one of those that suit a mixed game.
    std::string GetMultiCategory() const;

    /// The font that the language's words are shown in, when it is not the usual one.
    std::optional<Font> SpecialFont() const;

private:
    void OnCreate() override;

    WordLists _lists;
};

}  // namespace glimmora
