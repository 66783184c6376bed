/*
 * Plays the results screen on the test engine's clock and checks when its button appears and what
 * its progress row shows. Each case hands a WinData to a newly built screen, then lets game time
 * pass and reads the scene objects.
 */
#include "scenes/new_layout/results_screen.h"

#include "engine/scene/template.h"
#include "puzzle/state/static_data.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

class ResultsScreen : public EngineTest {
protected:
    static WinScreen& Show(const WinData& data) {
        WinScreen& screen =
            Instantiate<flat::ResultsParts>(flat::AddResultsScreen, flat::AddCanvas("Board")).screen;
        screen.SetData(data);
        return screen;
    }

    /// From now until the object starts to grow.
    double SecondsUntilShown(const SceneObject& object) {
        // Game time is measured from the call, so it has to follow Show directly for the result to
        // count from the start of the animation.
        const double start = Clock::GameTime();
        engine.RunUntil([&] { return object.rect.scale.x > 0; });
        return Clock::GameTime() - start;
    }
};

TEST_F(ResultsScreen, NextButtonWaitsOnlyForTheRowsThatAreShown) {
    // Each row that is shown delays the button: a best time moves it from 1.3 to 1.8 seconds, and
    // the rewarded row moves 2.8 to 3.3.
    const std::vector<std::pair<WinData, double>> cases{
        {{.newBestTime = -1}, 1.3},
        {{.newBestTime = 75}, 1.8},
        {{.progress = 3}, 2.8},
        {{.showRewarded = true, .progress = 3}, 3.3},
    };
    for (const auto& [data, seconds] : cases) {
        const WinScreen& screen = Show(data);
        EXPECT_NEAR(SecondsUntilShown(*screen.nextButtons.at(0)), seconds, 0.05);
        EXPECT_EQ(screen.timeContainer->IsActive(), data.newBestTime > 0);
    }
}

TEST_F(ResultsScreen, TenthLevelFillsTheBarToTheDesignJustWon) {
    // The design depends on this static level as well as on the progress. Level 11 with progress
    // 10 still shows design 1, which was just completed, and level 12 moves on to design 2.
    StaticData::playerData.level = 11;
    const WinScreen& screen = Show({.coinWon = 18, .progress = 10});
    EXPECT_FLOAT_EQ(screen.progressBar->fillAmount, 0.9f);
    engine.RunSeconds(4.5);
    EXPECT_EQ(screen.progressBar->fillAmount, 1);
    EXPECT_EQ(screen.progressText->text, "10/10");
    EXPECT_EQ(screen.nextDesign->Data().id, 1);

    StaticData::playerData.level = 12;
    EXPECT_EQ(Show({.progress = 1}).nextDesign->Data().id, 2);

    StaticData::playerData.level = 612;
    EXPECT_FALSE(Show({.progress = 1}).nextDesign->Object().IsActive()) << "No design is left.";
}

}  // namespace
}  // namespace glimmora
