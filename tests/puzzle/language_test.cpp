/*
 * Follows words and texts from the files to the screen: parsing the word lists, choosing a
 * language, replacing parts of a text, filling labels and publishing the level to localized texts.
 * The chosen language and the manager are static, so they are shared beyond one scene. A new
 * override or list of files takes effect only when the case has the manager generate or build its
 * dictionary again.
 */
#include "puzzle/words/language.h"

#include "engine/ui/label.h"
#include "puzzle/puzzle_test.h"
#include "puzzle/state/static_data.h"
#include "puzzle/words/localization_manager.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using Languages = PuzzleTest;

TEST_F(Languages, WordListsKeepTheFilesOrderAndSpelling) {
    // The header, the line without a comma, the empty line and the line with a broken UTF-8 byte
    // give nothing. Quotes and the carriage return are taken off and a third column is ignored,
    // but blanks around a word and repeated words stay. A blank category puts SUN among the words
    // without one.
    const WordLists lists = WordLists::Parse(
        "category,word\ntrees,OAK\r\nno comma\n\n\"cars\",\"VAN\"\r\n ,SUN\ntrees, Red Fir "
        ",third\nbl\xE9,RYE\ntrees,OAK");

    EXPECT_THAT(lists._Categories, ElementsAre("trees", "cars"));
    EXPECT_THAT(lists._Dictionnary.at("trees"), ElementsAre("OAK", " Red Fir ", "OAK"));
    EXPECT_THAT(lists._Dictionnary.at("cars"), ElementsAre("VAN"));
    EXPECT_THAT(lists._NoCategory, ElementsAre("SUN"));
}

TEST_F(Languages, AnOverrideReplacesWordsAndTextsAndOthersFallBackToEnglish) {
    DictionnaryManager& words = StartIn(SystemLanguage::Bulgarian);
    // Bulgarian has no word list of its own, so English takes its place.
    EXPECT_EQ(DictionnaryManager::language, SystemLanguage::English);
    EXPECT_THAT(words.WordsOf("animals"), testing::Contains("DOG"));

    DictionnaryManager::languageOverride = [] { return SystemLanguage::French; };
    words.Generate();
    EXPECT_THAT(words.WordsOf("animals"), testing::Contains("CHIEN"));
    EXPECT_THAT(words.WordsOf("animals"), testing::Not(testing::Contains("DOG")));
    EXPECT_EQ(Language::GetTheme("custom_levels"), "Profite");
    EXPECT_EQ(StringTables::SelectedLocale(), "fr");

    // The language is still French, and neither file is French. The English list is chosen
    // although the German one comes first.
    words.textAssets = {"Words/words_DE.csv", "Words/words_EN.csv"};
    words.CreateDictionnary();
    EXPECT_THAT(words.WordsOf("animals"), testing::Contains("DOG"));

    // With no list for the language and no English one to fall back on, the categories end up
    // empty and the log says so.
    words.textAssets = {"x"};
    words.CreateDictionnary();
    EXPECT_THAT(words.Categories(), testing::IsEmpty());
    EXPECT_TRUE(log.Has("no word list for French"));
}

TEST_F(Languages, TheFirstManagerOutlivesItsSceneAndLaterOnesGo) {
    const Ref<DictionnaryManager> first = StartIn(SystemLanguage::German);
    // The second scene brings its own manager and sets a Polish culture. That manager has to go,
    // with its object, and the language must stay German.
    Scenes::Register("Next", [] { StartIn(SystemLanguage::Polish); });
    Scenes::Load("Next");
    engine.RunFrames(2);

    ASSERT_TRUE(first);
    EXPECT_EQ(DictionnaryManager::instance, first);
    EXPECT_EQ(DictionnaryManager::language, SystemLanguage::German);
    // Only the first manager's object is left: it outlived its scene, and the newcomer's object is
    // gone.
    EXPECT_EQ(Scenes::Roots().size(), 1u);
    EXPECT_TRUE(first->HasCategory(first->GetMultiCategory()));
}

TEST_F(Languages, LookupsReplaceOnlyCompletePairs) {
    using namespace Language;
    StartIn(SystemLanguage::English);
    // A pair counts only when both parts are there: an empty text to look for, or one without a
    // replacement, leaves the sentence as it is. An unknown theme gives "Theme" and an unknown
    // difficulty gives "PRO".
    const std::pair<std::string, std::string> cases[] = {
        {Get(26), ""},
        {GetTheme("friendships"), "Theme"},
        {GetDesign(4, "10", "30"), "Complete level 30"},
        {Get(9, "", "gold"), "Not enough coins"},
        {Get(9, "coins"), "Not enough coins"},
        {GetMultiPlayer(8, "{words}", "5", "{seconds}", "12"), "You found 5 words in 12 seconds"},
        {GetMultiPlayer(8, "{words}", "5", "", "12"), "You found 5 words in {seconds} seconds"},
        {GetMultiPlayer(8, {}, {}, "{seconds}", "12"), "You found {words} words in {seconds} seconds"},
        {GetDifficulty(Difficulty::Medium), "MEDIUM"},
        {GetDifficulty(Difficulty{9}), "PRO"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(Languages, LabelsAreFilledOnlyWhenTheActiveOnesMatchTheTexts) {
    SceneObject& panel = Scenes::Create("Panel");
    Label& title = panel.Add<Label>();
    Label& hidden = panel.AddChild("Hidden").Add<Label>();
    Label& body = panel.AddChild("Frame").AddChild("Body").Add<Label>();

    // Three labels are active but there are two texts, so none is filled, not even the first two.
    Language::SetTexts(panel, {"one", "two"});
    EXPECT_EQ(title.text, "");
    // With this one inactive, two labels match two texts. They are filled in tree order at any
    // depth, and the hidden one is passed over.
    hidden.Object().SetActive(false);
    Language::SetTexts(panel, {"one", "two"});
    EXPECT_THAT((std::vector{title.text, hidden.text, body.text}), ElementsAre("one", "", "two"));
}

TEST_F(Languages, LocalizedTextsFollowTheSavedLevelNotTheOnePlayed) {
    StaticData::playerData.level = 5;
    LocalizationManager::Initialize();
    // Held by reference, so the checks below see later changes of the same variable.
    const IntVariable& shown = *VariableGroup::Named("common")->Find<IntVariable>("CurrentLevel");
    EXPECT_EQ(shown.Value(), 5);

    // Starting level 6 publishes the saved level, which is still 5. The saved one is raised first
    // below, and then the same call shows 6.
    StaticData::SetLevel(6);
    EXPECT_EQ(shown.Value(), 5);
    StaticData::playerData.level = 6;
    StaticData::SetLevel(6);
    EXPECT_EQ(shown.Value(), 6);
    // The name exists but holds a whole number, so asking for a text variable gives null.
    EXPECT_EQ(LocalizationManager::Get<StringVariable>("CurrentLevel"), nullptr);
}

}  // namespace
}  // namespace glimmora
