#include <optional>

#include "engine/localization/string_tables.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system_language.h"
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

TEST_F(SaveFailure, IsToldOnceAndPlayGoesOnUnderIt) {
    Player& player = StartOnABoard();
    EXPECT_FALSE(Told(player));

    std::optional<FullDisk> full(std::in_place);
    Change();
    player.Wait(0.5);
    ASSERT_TRUE(Told(player));
    player.ExpectTextsFit();
    EXPECT_TRUE(player.CanPress("HintButton"));
    player.TapButton("HintButton");
    EXPECT_EQ(PlayerData::FromJson(Prefs::GetString("playerdata")).hints, 1);

    // It goes by itself, and saving that goes on failing is not told again.
    player.Wait(7);
    EXPECT_FALSE(Told(player));
    for (int attempt = 0; attempt < 4; ++attempt) {
        Change();
        player.Wait(3);
        EXPECT_FALSE(Told(player));
    }

    // Nor when saving has worked again and then fails once more.
    full.reset();
    Change();
    player.Wait(3);
    ASSERT_TRUE(Prefs::IsSaving());
    full.emplace();
    Change();
    player.Wait(1);
    EXPECT_FALSE(Prefs::IsSaving());
    EXPECT_FALSE(Told(player));
}

TEST_F(SaveFailure, GoesAsSoonAsSavingWorksAgain) {
    Player& player = StartOnABoard();
    std::optional<FullDisk> full(std::in_place);
    Change();
    player.Wait(0.5);
    ASSERT_TRUE(Told(player));
    full.reset();
    // The store tries again every two seconds; the notice alone would stay for six.
    player.Wait(3);
    EXPECT_TRUE(Prefs::IsSaving());
    EXPECT_FALSE(Told(player));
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
