/*
 * Checks when the rating prompt appears: not before ten minutes of running, once in a run, and no
 * more after a high rating. Each run opens a board, moves the clock and asks for the prompt. The
 * three runs build on each other's stored state: a low rating, a high one, then no prompt.
 */
#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "meta/popups/rate_manager.h"
#include "playthrough/board_playthrough.h"

namespace glimmora {
namespace {

class RatingPrompt : public BoardPlaythrough {
protected:
    /// Asks for the prompt as the end of a won grid does, and says whether it came.
    static bool IsOffered(Player& player) {
        for (const SceneObject* root : Scenes::Roots()) {
            if (auto* prompt = root->GetInChildren<RateManager>()) prompt->ShowRate();
        }
        player.Wait(1);
        return player.HasText("Enjoying Glimmora?");
    }

    static void OpenBoardAfter(Player& player, double seconds) {
        LaunchToMenu(player, PlayerAt(12));
        OpenQuest(player, 12);
        // Adds just the missing seconds, so the clock reads `seconds` however long the launch
        // took.
        Clock::Advance(seconds - Clock::RealTime(), true);
    }
};

TEST_P(RatingPrompt, ComesOnceARunAfterTenMinutesUntilItIsRatedHigh) {
    PlayOnce([](Player& player) {
        OpenBoardAfter(player, 599.5);
        // Asked at 599.5 seconds; the wait in `IsOffered` then carries the clock past 600 for the
        // next call.
        EXPECT_FALSE(IsOffered(player));
        ASSERT_TRUE(IsOffered(player));
        EXPECT_FALSE(player.FindButton("Rate"));
        // The last star tapped counts, and a three is too low to store "hasrated" or to end the
        // prompts for later runs.
        for (const char* button : {"Star5", "Star3", "Rate"}) player.TapButton(button);
        EXPECT_FALSE(IsOffered(player));
        EXPECT_FALSE(Prefs::Has("hasrated"));
    });
    PlayOnce([](Player& player) {
        OpenBoardAfter(player, 601);
        ASSERT_TRUE(IsOffered(player));
        for (const char* button : {"Star4", "Rate"}) player.TapButton(button);
        EXPECT_TRUE(player.WaitUntil([] { return Scenes::Find("StoreReview") != nullptr; }));
    });
    PlayOnce([](Player& player) {
        OpenBoardAfter(player, 601);
        EXPECT_FALSE(IsOffered(player));
    });
}

INSTANTIATE_ON_BOTH_LAYOUTS(RatingPrompt);

}  // namespace
}  // namespace glimmora
