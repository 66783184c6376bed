/*
 * Plays the whole tutorial in both layouts, and checks that it can be finished, resumed and
 * survived when its data is broken. Pupil answers the lessons from what the screen shows, and
 * ExpectFreePlay then proves that the first level can still be completed. Cases that need a first
 * run again call ForgetEverything, which moves the next run to a new data folder. ReplaceSequence
 * has to come before the game starts, as it changes where resources are read from.
 */
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "driver/word_seeker.h"
#include "engine/platform/display.h"
#include "engine/platform/prefs.h"
#include "engine/platform/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "playthrough/tutorial/pupil.h"
#include "puzzle/state/static_data.h"
#include "puzzle/state/static_function.h"
#include "tutorial/flow/tutorial_model.h"

namespace glimmora {
namespace {

// The same in both layouts. The table of lessons after a restart has one entry for each.
constexpr std::size_t kLessons = 9;

/// The parameter says whether the new layout is on.
class GuidedTutorial : public Playthrough, public testing::WithParamInterface<bool> {
protected:
    GuidedTutorial() { setup.newLayout = GetParam(); }

    static const char* BoardScene() { return GetParam() ? "BoardNewDA" : "Board2"; }
    static const char* MenuScene() { return GetParam() ? "MenuNewDA" : "Menu"; }

    // Counts up through subfolders "1", "2" and so on, so the next run finds no data of an earlier
    // one. Only runs started afterwards are affected.
    void ForgetEverything() { setup.dataDir = folder.Path() / std::to_string(++_installs); }

    void ReplaceSequence(std::string_view json) {
        namespace fs = std::filesystem;
        // Builds a second resource root that links to the real entries. "Tutorial" alone is a real
        // folder, because writing through a link would change the game's own file. Call it once
        // per case: links that already exist make create_symlink throw.
        const fs::path resources = folder.Path() / "resources";
        fs::create_directories(resources / "Tutorial");
        for (const fs::path& entry : fs::directory_iterator(Resources::Root())) {
            if (entry.filename() != "Tutorial") fs::create_symlink(entry, resources / entry.filename());
        }
        // Copied while the old root is still set, since Locate has to find the originals. The root
        // is switched last.
        for (const char* settings : {"Tutorial/standard.json", "Tutorial/new_layout.json"}) {
            fs::copy(Resources::Locate(settings), resources / settings);
        }
        std::ofstream(resources / "Tutorial/ftue.json") << json;
        Resources::SetRoot(resources);
    }

    static void LeaveTheBoard(Player& player) {
        WordSeeker(player).WaitUntilReady();
        player.TapButton("Back");
        player.WaitForScene(MenuScene());
    }

    /// Nothing of the tutorial is left in the way of finishing the level.
    static void ExpectFreePlay(Player& player) {
        EXPECT_FALSE(player.Locate("Guidance"));
        EXPECT_TRUE(player.CanPress("HintButton"));
        EXPECT_TRUE(player.CanPress("RotateButton"));
        EXPECT_FALSE(player.Locate("Infinite"));
        // Finding every word finishes the first level, which moves the record on to level 2.
        WordSeeker(player).FindAll();
        EXPECT_EQ(StaticData::playerData.level, 2);
    }

private:
    int _installs = 0;
};

TEST_P(GuidedTutorial, IsNotHeldUpByWordsFoundEarlierInAnotherLanguage) {
    Player& player = Start();
    // Set before the first frame, so the game starts with words already marked as found.
    Prefs::SetString("levelprogression", R"({"foundWords": {"0": [0, 1, 2]}})");
    player.WaitForText("Welcome");
    EXPECT_EQ(Pupil(player).Finish().size(), kLessons);
    ExpectFreePlay(player);
}

TEST_P(GuidedTutorial, LeadsAFirstRunToTheEndAndTheNextStartOpensTheMenu) {
    const std::pair<const char*, const char*> greetings[]{{"en_US", "Welcome"}, {"fr_FR", "Bienvenue"}};
    for (const auto& [language, greeting] : greetings) {
        // Shapes of 16:9, 20:9 and 4:3, as the message, the hand and the holes have to keep clear
        // of each other on narrow and wide screens.
        for (const IVec2 screen : {IVec2(1080, 1920), IVec2(1080, 2400), IVec2(1536, 2048)}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", language, screen.x, screen.y));
            ForgetEverything();
            setup.language = language;
            setup.screen = screen;
            PlayOnce([greeting = greeting, language = language, screen = screen](Player& player) {
                Pupil pupil(player);
                player.WaitForText(greeting);
                for (std::size_t lesson = 0; lesson < kLessons; ++lesson) {
                    ASSERT_TRUE(pupil.AwaitLesson());
                    pupil.ExpectAClearPicture();
                    if (const char* folder = ShotsFolder()) {
                        player.Shot(fmt::format("{}/lesson_{}_{}_{}_{}.png", folder,
                                                GetParam() ? "new" : "standard", language, screen.y, lesson));
                    }
                    pupil.DoAsTold();
                }
                // After exactly nine lessons the tutorial must be over; a tenth message would fail
                // here.
                ASSERT_FALSE(pupil.AwaitLesson());
                EXPECT_EQ(StaticData::playerData.hints, StaticFunction::StartHints);
                EXPECT_EQ(player.Outbox("analytics", "tutorial_started").size(), 1u);
                ExpectFreePlay(player);
            });
        }
        // Runs in the folder of the last screen size, where the tutorial has just been finished.
        PlayOnce([](Player& player) { player.WaitForScene(MenuScene()); });
    }
}

TEST_P(GuidedTutorial, ResumesAtItsCheckpointWhereverTheGameWasStopped) {
    // Indexed by the lessons done before the stop. After 2, 3 or 4 of them 7 remain, so the game
    // resumes at the third lesson; after 5 or 6 it resumes at the sixth, and after 7 or 8 at the
    // eighth. A stop after the first lesson starts again from the beginning.
    const std::size_t lessonsAfterRestart[kLessons]{9, 9, 7, 7, 7, 4, 4, 2, 2};
    for (std::size_t done = 0; done < kLessons; ++done) {
        SCOPED_TRACE(fmt::format("stopped after {} lessons", done));
        ForgetEverything();
        PlayOnce([&](Player& player) {
            Pupil pupil(player);
            // The wait comes before the count is compared, so the run stops with the next message
            // on the screen and unanswered.
            for (std::size_t lesson = 0; pupil.AwaitLesson() && lesson < done; ++lesson) pupil.DoAsTold();
        });
        PlayOnce([&](Player& player) {
            EXPECT_EQ(Pupil(player).Finish().size(), lessonsAfterRestart[done]);
            ExpectFreePlay(player);
        });
    }
}

/// One tap, drag, press of the back key or pause.
void Fumble(Player& player, std::mt19937& random) {
    const auto share = [&] { return std::uniform_real_distribution<float>()(random); };
    // Braces evaluate their values from left to right, so a seed gives the same point with any
    // compiler.
    const auto anywhere = [&] { return Display::Size() * Vec2{share(), share()}; };
    const float choice = share();
    // Out of 100 fumbles about 35 tap a button, 15 tap anywhere, 35 drag, 10 press the back key
    // and 5 pause for less than a second.
    if (choice < 0.35f) {
        std::vector<ScreenItem> buttons = ScreenItems();
        // Keeps whatever is a button, including those that cannot be pressed at the moment.
        std::erase_if(buttons, [](const ScreenItem& item) { return !item.pressable.has_value(); });
        player.Tap(buttons.at(random() % buttons.size()).rect.Center());
    } else if (choice < 0.5f) {
        player.Tap(anywhere());
    } else if (choice < 0.85f) {
        // Drawn in a statement of its own, because the order in which arguments are evaluated is
        // not fixed and the seed would not repeat the same drag.
        const Vec2 from = anywhere();
        player.Drag(from, anywhere());
    } else if (choice < 0.95f) {
        player.Back();
    } else {
        player.Wait(share());
    }
}

TEST_P(GuidedTutorial, RandomTouchesNeverLeaveThePlayerStuck) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        ForgetEverything();
        setup.seed = seed;
        // The back key must be ignored in a resumed tutorial too, which is no first run.
        if (seed % 2 == 0) PlayOnce([](Player& player) { player.WaitForScene(BoardScene()); });
        PlayOnce([&](Player& player) {
            std::mt19937 random(seed);
            Pupil pupil(player);
            player.WaitForScene(BoardScene());
            for (std::size_t round = 0; round < kLessons; ++round) {
                // Fumbling may finish lessons by itself or end the tutorial. Each round then
                // answers one lesson properly if any is left, so nine rounds are enough for nine
                // lessons.
                for (int i = 0; i < 40 && TutorialModel::IsInTutorial(); ++i) Fumble(player, random);
                if (pupil.AwaitLesson()) pupil.DoAsTold();
            }
            ASSERT_FALSE(pupil.AwaitLesson());
            ExpectFreePlay(player);
        });
    }
}

TEST_P(GuidedTutorial, ALanguageWithoutHandMadeLevelsGetsTheBoardsOwn) {
    setup.language = "de_DE";
    Player& player = Start();
    WordSeeker(player).WaitUntilReady();
    // Time for a tutorial to appear if one had been started by mistake.
    player.Wait(2);
    EXPECT_FALSE(TutorialModel::IsInTutorial());
    EXPECT_FALSE(player.Locate("Guidance"));
    const SceneObject* hand = Scenes::Find("Hand");
    EXPECT_TRUE(hand && hand->Get<Image>()->IsEnabled());
}

TEST_P(GuidedTutorial, ARefusedFileCostsThePlayerNeitherTheMenuNorALevel) {
    // An action without its "kind" makes the whole file unreadable, so no step of it runs.
    ReplaceSequence(R"({"steps": [{"actions": [{}]}]})");
    PlayOnce([this](Player& player) {
        WordSeeker(player).WaitUntilReady();
        EXPECT_TRUE(log.Has(R"(Tutorial/ftue.json: "steps[0].actions[0].kind" is missing)"));
        ExpectFreePlay(player);
        player.TapButton("Next");
        player.Wait(1);
        LeaveTheBoard(player);
    });
    // Opening the menu shows that the first run counts as over even though no tutorial was played.
    PlayOnce([](Player& player) {
        player.WaitForScene(MenuScene());
        EXPECT_EQ(StaticData::playerData.level, 2);
    });
}

TEST_P(GuidedTutorial, AFirstRunWhoseTutorialFailsCanLeaveTheBoard) {
    // No word has been hinted, so the second step has none to choose.
    ReplaceSequence(R"({"steps": [
        {"actions": [{"kind": "SetBlockClickAction", "enabled": true},
                     {"kind": "WaitForGridGeneration", "checkInstant": false}]},
        {"actions": [{"kind": "SetTargetedWordAction", "wordProvider": {"onlyWordHinted": true}}]}]})");
    // The first step blocks clicks and the second fails before anything lifts the block, so
    // leaving works only if the failure clears it.
    LeaveTheBoard(Start());
    // Steps are counted from 0, so this is the second one.
    EXPECT_TRUE(log.Has("The tutorial ftue stops at step 1"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, GuidedTutorial, testing::Bool(),
                         [](const auto& layout) { return layout.param ? "New" : "Standard"; });

}  // namespace
}  // namespace glimmora
