/*
 * Pins three board rules to fixed numbers: a countdown that spreads a long frame over later calls,
 * the number of cells removed by grid size, and hidden words, whose count depends on the level and
 * streak kept in the static StaticData.
 */
#include "board/ending/countdown.h"
#include "board/perks/simplifier.h"
#include "board/play/hidden_words.h"
#include "puzzle/state/static_data.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

TEST(Countdown, CatchesUpOnALongFrameOneSecondAtATime) {
    Countdown countdown(Difficulty::Pro);
    countdown.Advance(2.5f);
    EXPECT_EQ(countdown.Text(), "2:59");
    // Two whole seconds fit in 2.5, so these two empty calls take off only one more; the remaining
    // half second is too little.
    countdown.Advance(0);
    countdown.Advance(0);
    EXPECT_EQ(countdown.Text(), "2:58");
}

TEST(Simplifier, RemovesMoreFromLargerGrids) {
    for (const auto& [cells, removed] :
         {std::pair(36, 5), {80, 5}, {90, 6}, {144, 7}, {150, 8}, {210, 10}, {300, 10}}) {
        EXPECT_EQ(Simplifier::ComputeRemovalCount(cells, 99), removed) << cells;
    }
    // The second argument is a cap: 210 cells would give 10, but 3 is the limit here.
    EXPECT_EQ(Simplifier::ComputeRemovalCount(210, 3), 3);
}

TEST(HiddenWords, AreDrawnOnceForALevelAndGrowLikelierWithoutThem) {
    const Curve onlyAfterTenLevels{{0.9f, 0, 0}, {1, 1, 0}};
    for (int level = 11; level <= 21; ++level) {
        StaticData::SetLevel(level);
        const int count = HiddenWords::CountForLevel(onlyAfterTenLevels);
        EXPECT_EQ(count > 0, level == 21);
        EXPECT_EQ(HiddenWords::CountForLevel(onlyAfterTenLevels), count);
        // The streak runs 1 at level 11, 10 at level 20 and 11 % 11 = 0 at level 21, where words
        // are drawn. Asking twice for a level counts it once.
        EXPECT_EQ(StaticData::playerData.consecutiveLevels, (level - 10) % 11);
    }
}

TEST(HiddenWords, AreMeasuredInLettersNotBytes) {
    // Eight Cyrillic letters take 16 bytes in UTF-8 and pass, while nine Latin letters in nine
    // bytes do not.
    EXPECT_TRUE(HiddenWords::CanHide("ЧЕРЕПАХА"));
    EXPECT_FALSE(HiddenWords::CanHide("CROCODILE"));
    EXPECT_EQ(HiddenWords::PatternOf("КОТ"), "К<sprite=0><sprite=0>");
}

}  // namespace
}  // namespace glimmora
