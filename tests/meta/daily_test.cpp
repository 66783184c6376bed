/*
 * Checks how the stored daily record is read, replaced and improved, and how the countdown text
 * steps. The fixture sets the wall clock to noon on 1 March 2026, which gives the date key
 * 03012026, and creates the dictionary that categories are looked up in. Records go as JSON
 * through the `dailypuzzledata` preference into `StaticData`, and the tests compare both ends.
 */
#include <gmock/gmock.h>

#include "engine/platform/locale.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scenes.h"
#include "meta/daily/daily_countdown.h"
#include "meta/daily/daily_record.h"
#include "puzzle/state/static_data.h"
#include "puzzle/words/dictionnary_manager.h"
#include "support/engine_test.h"

namespace glimmora {
namespace {

using namespace std::chrono_literals;

constexpr LocalTime kMidnight = std::chrono::local_days(2026y / 3 / 1);

class DailyRecordTest : public EngineTest {
protected:
    DailyRecordTest() {
        Locale::SetCulture("en");
        Clock::SetWallClock(Clock::ToUtc(kMidnight + 12h));
        Scenes::Create("Dictionary").Add<DictionnaryManager>();
    }

    // Parses the stored preference and not the record in memory, so a change that was never saved
    // shows up as a difference.
    static DailyPuzzleData Saved() { return DailyPuzzleData::FromJson(Prefs::GetString("dailypuzzledata")); }
};

TEST_F(DailyRecordTest, KeepsWhatIsValidOfTodaysRecordAndNothingOfAnotherDays) {
    // Within today's record each bad value falls alone: in "x", 70, -4 only the 70 stays, and
    // 9999999999, too large for an int, becomes 0. An unknown or non-text category is drawn anew
    // while the times are kept. A key of the day before or after, or text that is no usable
    // object, drops the whole record.
    const struct {
        std::string stored;
        bool newDay;
        std::array<int, 3> best;
        /// Empty for one that is drawn.
        std::string category{};
    } cases[] = {
        {R"({"dateKey":"03012026","best":[65,0,9],"category":"cars"})", false, {65, 0, 9}, "cars"},
        {R"({"dateKey":"03012026","best":[65],"category":"cars"})", false, {65, 0, 0}, "cars"},
        {R"({"dateKey":"03012026","best":["x",70,-4],"category":"cars"})", false, {0, 70, 0}, "cars"},
        {R"({"dateKey":"03012026","best":[9999999999,1,2],"category":7})", false, {0, 1, 2}},
        {R"({"dateKey":"03012026","best":[65,0,0],"category":"dragons"})", false, {65, 0, 0}},
        {R"({"dateKey":"02282026","best":[65,0,0],"category":"cars"})", true, {}},
        {R"({"dateKey":"03022026","best":[65,0,0],"category":"cars"})", true, {}},
        {R"({"dateKey":"03012026","be)", true, {}},
        {"[]", true, {}},
        // The member after the deep one would make the library copy it, by recursion.
        {R"({"best":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"category":"cars"})",
         true,
         {}},
    };
    for (const auto& expected : cases) {
        // Cut short because the deeply nested case is over 200,000 characters long.
        SCOPED_TRACE(expected.stored.substr(0, 80));
        Prefs::SetString("dailypuzzledata", expected.stored);
        EXPECT_EQ(DailyRecord::GetTodayScore(), expected.newDay);

        const DailyPuzzleData& record = StaticData::dailyPuzzleData;
        EXPECT_EQ(record.dateKey, "03012026");
        EXPECT_EQ(record.best, expected.best);
        EXPECT_TRUE(DictionnaryManager::instance->HasCategory(record.category));
        EXPECT_TRUE(expected.category.empty() || record.category == expected.category);
        // The record has to be written back as well, whether it was kept, repaired or replaced.
        EXPECT_EQ(Saved(), record);
    }
}

TEST_F(DailyRecordTest, SavesOnlyAFirstOrBetterTime) {
    DailyRecord::GetTodayScore();
    // The first field is true for the first time recorded, the second for a time that was saved as
    // better. An equal 90 is not better, 80 is. The Hard time of 10 reports neither and leaves all
    // three stored times as they were.
    EXPECT_THAT(DailyRecord::RecordTime(Difficulty::Pro, 90), testing::FieldsAre(true, true));
    EXPECT_THAT(DailyRecord::RecordTime(Difficulty::Pro, 90), testing::FieldsAre(false, false));
    EXPECT_THAT(DailyRecord::RecordTime(Difficulty::Pro, 80), testing::FieldsAre(false, true));
    EXPECT_THAT(DailyRecord::RecordTime(Difficulty::Hard, 10), testing::FieldsAre(false, false));
    EXPECT_THAT(Saved().best, testing::ElementsAre(0, 0, 80));
}

TEST(DailyCountdown, CountsOneSecondAFrameAndKeepsTheRest) {
    DailyCountdown countdown(kMidnight - 7h - 500ms);
    EXPECT_EQ(countdown.Text(), "7:00:00");
    // A second comes off only when more than one has built up, and at most one per call. After 1
    // and 1.5 there are 2.5: one call takes it to 1.5, the next, with no time passing, to 0.5, and
    // that is too little for a third step.
    EXPECT_FALSE(countdown.Advance(1));
    EXPECT_TRUE(countdown.Advance(1.5f));
    EXPECT_EQ(countdown.Text(), "6:59:59");
    EXPECT_TRUE(countdown.Advance(0));
    EXPECT_FALSE(countdown.Advance(0));
    EXPECT_EQ(countdown.Text(), "6:59:58");
}

}  // namespace
}  // namespace glimmora
