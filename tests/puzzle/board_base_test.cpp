/*
 * Runs a bare board and its grid generator, two components of one scene object, through selection,
 * level choice, damaged files and saved progress. Generation takes only a category and a word
 * target as arguments. Mode, level, theme, difficulty and width come from static state, so a case
 * sets these before it generates and then reads the result off the board. Cases about hand-made
 * levels start the language first and then initialize the settings.
 */
#include "engine/platform/files.h"
#include "engine/ui/label.h"
#include "puzzle/board/a_game_manager.h"
#include "puzzle/board/grid_generator.h"
#include "puzzle/board/word_placement.h"
#include "puzzle/grid/word_grid_factory.h"
#include "puzzle/levels/seeded_level_settings.h"
#include "puzzle/puzzle_test.h"
#include "puzzle/state/game_settings_selector.h"
#include "puzzle/state/static_data.h"

namespace glimmora {
namespace {

struct PlainBoard : AGameManager {};

class BoardBase : public PuzzleTest {
protected:
    // The result refers to the board's own letters, so the next generation changes what an earlier
    // result shows. A case that compares two grids has to copy the first.
    const Grid<std::string>& Generate() {
        generator.GenerateGrid("animals", 6);
        return board._GridLetters;
    }

    // Members are initialized in this order: the object has to exist before the two components can
    // be added to it.
    SceneObject& object = Scenes::Create("GameManager");
    PlainBoard& board = object.Add<PlainBoard>();
    GridGenerator& generator = object.Add<GridGenerator>();
};

TEST_F(BoardBase, SelectionNeedsARunningGridWithNothingOverIt) {
    EXPECT_FALSE(board.canHighLightWords());
    board.generating = false;
    EXPECT_TRUE(board.canHighLightWords());

    SceneObject& settings = Scenes::Create("Settings");
    SceneObject& shop = Scenes::Create("Shop");
    board.HoldSelection(settings);
    // A second hold by the same object counts once: the single release below drops it, and only
    // the shop still blocks the selection.
    board.HoldSelection(settings);
    board.HoldSelection(shop);
    board.ReleaseSelection(settings);
    EXPECT_FALSE(board.canHighLightWords());
    // A holder that is destroyed without releasing stops counting once the frames have run.
    shop.Destroy();
    engine.RunFrames();
    EXPECT_TRUE(board.canHighLightWords());

    board.HoldSelection(settings);
    board.gameFinished = true;
    // Letting go of the last hold is not enough, as a finished game keeps the selection off by
    // itself.
    board.ReleaseSelection(settings);
    EXPECT_FALSE(board.canHighLightWords());
}

TEST_F(BoardBase, HandMadeLevelsComeFirstAndSeededOnesFollow) {
    StartIn(SystemLanguage::French);
    GameSettingsSelector::Initialize();
    StaticData::mode = Mode::Quest;
    StaticData::GridX = 9;

    // Both levels open the same first hand-made grid. Its size of 6 by 6 comes from the level, not
    // from the GridX of 9 set above.
    for (const int level : {0, 1}) {
        StaticData::SetLevel(level);
        Generate();
        EXPECT_EQ(board._WordStrings.front(), "RIRE");
        EXPECT_EQ(IVec2(board._X, board._Y), IVec2(6, 6));
    }
    // Levels count from 1 and their files from 0, so level 7 is the last of the seven hand-made
    // ones.
    StaticData::SetLevel(7);
    Generate();
    EXPECT_EQ(board._WordStrings.front(), "VACANCES");

    StaticData::SetLevel(8);
    // Level 8 is the first seeded one, and its seed is the level less one, 7.
    EXPECT_EQ(Generate(), WordGridFactory::CreateSeeded("animals", 6, 7)._GridLetters);
    EXPECT_EQ(board._WordPlacementDatas.size(), 6u);

    const auto before = board._GridLetters;
    // An unknown category throws, and the board keeps the grid it had.
    EXPECT_THROW(generator.GenerateGrid("dragons", 6), std::out_of_range);
    EXPECT_EQ(board._GridLetters, before);
}

TEST_F(BoardBase, FilesThatGiveNoGridAreReportedAsDamagedResources) {
    const auto resources = CopyResources();
    Files::Replace(resources / "Levels/Static/EN/level0.json", R"({"rows": 6})");
    Files::Replace(resources / "Words/words_EN.csv", "category,word\nanimals,\n");
    StartIn(SystemLanguage::English);
    GameSettingsSelector::Initialize();
    StaticData::mode = Mode::Quest;
    StaticData::GridX = 9;

    // Level 1 reads the hand-made file, which lacks its columns and letters, and level 8 reads the
    // word list, whose only entry has no word. Each error has to name its own source.
    for (const auto& [level, culprit] : {std::pair{1, "EN/level0.json"}, {8, "word list of English"}}) {
        StaticData::SetLevel(level);
        EXPECT_THAT([this] { Generate(); },
                    testing::ThrowsMessage<ResourceError>(testing::HasSubstr(culprit)));
    }
}

TEST_F(BoardBase, OnlyGridsThatComeBackTheSameSaveProgress) {
    StartIn(SystemLanguage::German);
    GameSettingsSelector::Initialize();
    StaticData::GridX = 8;
    StaticData::SetLevel(3);

    for (const Mode mode : {Mode::Quest, Mode::Theme, Mode::Free, Mode::Daily}) {
        StaticData::mode = mode;
        const bool repeats = mode == Mode::Quest || mode == Mode::Theme;
        // Plain `auto` makes a copy here. With a reference, the board's letters would be compared
        // with themselves and would be equal in each mode.
        const auto first = Generate();
        EXPECT_EQ(Generate() == first, repeats);
        EXPECT_EQ(generator.ShouldSaveProgress(), repeats);
    }
}

TEST_F(BoardBase, AThemeMovesToTheNextSeedWithEachWinAtItsDifficulty) {
    EXPECT_EQ(SeededLevelSettings::ThemeHash(""), 371857150);
    EXPECT_EQ(SeededLevelSettings::ThemeHash("abc"), 1099313834);

    StaticData::mode = Mode::Theme;
    StaticData::difficulty = Difficulty::Medium;
    StaticData::SetTheme("abc");
    StaticData::playerData.AddWin("animals", Difficulty::Medium);
    StaticData::playerData.AddWin("abc", Difficulty::Pro);
    // The two wins above do not count, one being for another theme and one for another difficulty.
    // That leaves the hash 1099313834 plus 1000 for Medium; the Medium win below adds 1.
    EXPECT_EQ(SeededLevelSettings::Instance().GetSeed(), 1099314834);
    StaticData::playerData.AddWin("abc", Difficulty::Medium);
    EXPECT_EQ(SeededLevelSettings::Instance().GetSeed(), 1099314835);
}

TEST_F(BoardBase, AListEntryUsesTheLanguagesFontAndFitsItsShadow) {
    StartIn(SystemLanguage::Korean);
    Label& label = object.AddChild("Word").Add<Label>();
    SceneObject& shadow = object.AddChild("Shadow", {});
    shadow.Add<Image>().SetEnabled(false);

    const WordPlacement entry(0, label, "고양이", shadow, false);

    EXPECT_EQ(label.font, Font::Load("SpecialFonts/Korean"));
    // The image was off before, so it is the entry that turned it on.
    EXPECT_TRUE(entry.shadowImg->IsEnabled());
    EXPECT_EQ(shadow.rect.size, Vec2(label.PreferredWidth() + 25, 50));
    // An entry may come without a shadow, and sizing it must then do nothing rather than fail.
    EXPECT_NO_THROW(WordPlacement(1, label, "강아지", nullptr, false).SetShadowSize());
}

}  // namespace
}  // namespace glimmora
