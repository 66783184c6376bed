#include <optional>

#include "engine/localization/string_tables.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system_language.h"
#include "engine/scene/scenes.h"
#include "playthrough/playthrough.h"
#include "puzzle/state/player_data.h"
#include "puzzle/words/dictionnary_manager.h"
#include "support/full_disk.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {
namespace {

class SaveFailure : public Playthrough {
protected:
    /// A returning player's quest level, whose perks lie under the notice.
    Player& StartOnABoard() {
        Player& player = Start();
        Prefs::SetString("playerdata", PlayerData{.level = 9, .hints = 2}.ToJson());
        TutorialModel::SetTutorialFinished(kFtue);
        player.WaitForScene("Menu");
        player.TapButton("Play");
        player.WaitForScene("Board2");
        player.Wait(1);
        return player;
    }

    static bool Told(const Player& player) {
        return player.HasText(*StringTables::Find("Notices", "unsaved_progress"));
    }

    /// Something for the end of the frame to save.
    static void Change() { Prefs::SetInt("changes", Prefs::GetInt("changes") + 1); }
};

TEST_F(SaveFailure, IsToldOnceAndPutAwayByATap) {
    Player& player = StartOnABoard();
    EXPECT_FALSE(Told(player));

    std::optional<FullDisk> full(std::in_place);
    Change();
    player.Wait(0.5);
    ASSERT_TRUE(Told(player));
    player.ExpectTextsFit();

    // A tap on it puts it away and spends none of the perks under it, which are in reach at once, while it
    // still fades.
    EXPECT_FALSE(player.CanPress("HintButton"));
    player.TapButton("Notice");
    EXPECT_EQ(PlayerData::FromJson(Prefs::GetString("playerdata")).hints, 2);
    ASSERT_TRUE(Told(player));
    EXPECT_TRUE(player.CanPress("HintButton"));
    player.TapButton("HintButton");
    EXPECT_EQ(PlayerData::FromJson(Prefs::GetString("playerdata")).hints, 1);
    player.Wait(0.5);
    EXPECT_FALSE(Told(player));

    // Saving that goes on failing is not told again.
    for (int attempt = 0; attempt < 4; ++attempt) {
        Change();
        player.Wait(3);
        EXPECT_FALSE(Told(player));
    }

    // Nor when saving has worked again and then fails once more.
    full.reset();
    // The journal's work to give back the room of the full disk ends first, as within a real frame or two.
    Prefs::WaitForJournal();
    Change();
    player.Wait(3);
    ASSERT_TRUE(Prefs::IsSaving());
    full.emplace();
    Change();
    player.Wait(1);
    EXPECT_FALSE(Prefs::IsSaving());
    EXPECT_FALSE(Told(player));
}

TEST_F(SaveFailure, GoesByItself) {
    Player& player = StartOnABoard();
    const FullDisk full;
    Change();
    player.Wait(5);
    ASSERT_TRUE(Told(player));
    player.Wait(2);
    EXPECT_FALSE(Told(player));
    EXPECT_TRUE(player.CanPress("HintButton"));
}

TEST_F(SaveFailure, GoesAsSoonAsSavingWorksAgain) {
    Player& player = StartOnABoard();
    std::optional<FullDisk> full(std::in_place);
    Change();
    player.Wait(0.5);
    ASSERT_TRUE(Told(player));
    full.reset();
    Prefs::WaitForJournal();
    // The store tries again every two seconds; the notice alone would stay for six.
    player.Wait(3);
    EXPECT_TRUE(Prefs::IsSaving());
    EXPECT_FALSE(Told(player));
}

TEST_F(SaveFailure, WaitsForTheLoadingScreenToEnd) {
    setup.services = R"({"analytics": {"delay": 7}})";
    Player& player = Start();
    const FullDisk full;
    Prefs::SetString("playerdata", PlayerData{.level = 9}.ToJson());
    TutorialModel::SetTutorialFinished(kFtue);
    ASSERT_TRUE(player.WaitUntil([] { return !Prefs::IsSaving(); }));
    // Longer than the notice would stay up.
    for (int second = 0; second < 8; ++second) {
        ASSERT_NE(Scenes::ActiveName(), "Menu");
        EXPECT_FALSE(Told(player));
        player.Wait(1);
    }
    player.WaitForScene("Menu");
    player.Wait(0.5);
    EXPECT_TRUE(Told(player));
}

TEST_F(SaveFailure, IsToldInEveryLanguageOverTheTutorial) {
    Player& player = Start();
    const FullDisk full;
    ASSERT_TRUE(player.WaitUntil([&] { return Told(player); }));
    const std::string english = *StringTables::Find("Notices", "unsaved_progress");
    for (const auto& country : DictionnaryManager::AvailableCountries()) {
        SCOPED_TRACE(country.code);
        StringTables::SelectLocale(LanguageCode(country.language));
        player.Wait(0.1);
        EXPECT_TRUE(Told(player));
        if (country.language != SystemLanguage::English) {
            EXPECT_NE(*StringTables::Find("Notices", "unsaved_progress"), english);
        }
        player.ExpectTextsFit();
    }
}

}  // namespace
}  // namespace glimmora
