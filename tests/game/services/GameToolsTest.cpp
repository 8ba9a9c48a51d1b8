/*
 * Tests for the time, text, random, list and object-tree helpers of GameTools. The time tests
 * replace the engine clock or the process time zone through two guard classes, which put the old
 * state back when they go out of scope. The random tests seed the shared generator first, so their
 * draws are the same in each run. The duration test needs its unit texts in the language table
 * before it formats anything, and the destruction test reads its result from a static list that a
 * recording component fills.
 */
#include "core/services/GameTools.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/LanguageConfigModel.h"
#include "core/data/Table_Language.h"
#include "engine/app/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/services/ServicesTest.h"

namespace {

// Typed as int64_t so that the products with days and milliseconds below stay in 64 bits:
// kMidnight * 1000 is about 1.7e12, far beyond 32 bits.
constexpr int64_t kDay = GameTools::kSecondsPerDay;
// Midnight of an arbitrary local day, in seconds.
constexpr int64_t kMidnight = 19800 * kDay;

// Stands the local clock at a fixed moment while it lives.
class FixedClock {
public:
    explicit FixedClock(int64_t localMilliseconds) {
        // The moment is captured by value, so the source does not depend on the constructor's
        // argument still existing.
        engine::Clock::SetSource([localMilliseconds] { return localMilliseconds; });
    }
    // An empty source ends the override. The time zone test uses no FixedClock and relies on the
    // system clock being read again.
    ~FixedClock() { engine::Clock::SetSource({}); }
};

// Sets the time zone while it lives.
class TimeZone {
public:
    // Changes the environment of the whole process, so the old value has to be kept for the
    // destructor.
    explicit TimeZone(const char* zone) {
        // Copied into a string before setenv runs, because the pointer from getenv may no longer
        // be valid once the variable changes.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        // The C library takes over a new TZ value for certain only after tzset, hence the call
        // here and again after the restore.
        tzset();
    }
    ~TimeZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Empty when TZ was not set at all, which is not the same as set to an empty text: the
    // destructor then removes the variable.
    std::optional<std::string> previous_;
};

int64_t UtcMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class GameToolsTest : public ServicesTest {};

TEST_F(GameToolsTest, TimeStampsRoundToTheNearestSecondAndHalvesToTheEvenOne) {
    // A tie goes to the even second: 1500 gives 2, 2500 also gives 2, 3500 gives 4, and -500 lies
    // between -1 and 0 and gives 0. kMidnight is an even number of seconds, so adding it does not
    // change which neighbour is even.
    const std::vector<std::pair<int64_t, int64_t>> cases = {
        {0, 0}, {999, 1}, {1499, 1}, {1500, 2}, {2500, 2}, {2501, 3}, {3500, 4}, {-500, 0},
    };
    for (const auto& [millisecondsAfterMidnight, secondsAfterMidnight] : cases) {
        SCOPED_TRACE(millisecondsAfterMidnight);
        const FixedClock clock(kMidnight * 1000 + millisecondsAfterMidnight);
        EXPECT_EQ(GameTools::GetTimeStampBySecond(), kMidnight + secondsAfterMidnight);
        // The millisecond stamp is passed through without rounding.
        EXPECT_EQ(GameTools::GetTimeStampByMillisecond(),
                  kMidnight * 1000 + millisecondsAfterMidnight);
    }
}

TEST_F(GameToolsTest, TheDayBeginsAtLocalMidnight) {
    struct Case {
        int64_t nowMs;
        int64_t last;
        bool nextDay;
    };
    const int64_t tenOClockMs = (kMidnight + 10 * 3600) * 1000;
    // The rounded second stamp of this moment is already kMidnight + kDay. Day checks built on
    // that stamp would be one day ahead.
    const int64_t lastMomentMs = (kMidnight + kDay) * 1000 - 400;
    const std::vector<Case> cases = {
        {tenOClockMs, kMidnight - 1, true},  // 23:59:59 yesterday
        {tenOClockMs, kMidnight, false},     // 00:00:00 today
        {tenOClockMs, kMidnight + 36000, false},
        {kMidnight * 1000, kMidnight - 1, true},
        // 23:59:59.6 rounds to the next midnight, but the day has not changed yet.
        {lastMomentMs, kMidnight, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nowMs);
        const FixedClock clock(c.nowMs);
        EXPECT_EQ(GameTools::GetTodayZeroTime(), kMidnight);
        EXPECT_EQ(GameTools::GetTodayEndTime(), kMidnight + kDay);
        // The answer turns at today's first second: kMidnight - 1 belongs to yesterday and gives
        // true, kMidnight itself gives false.
        EXPECT_EQ(GameTools::CheckIsNextDay(c.last), c.nextDay);
    }
}

TEST_F(GameToolsTest, TheSystemClockReadsUtcPlusTheLocalOffset) {
    // POSIX zone texts count the hours to add to local time to get UTC, so the sign is reversed:
    // CST-8 is eight hours ahead of UTC and EST5 is five hours behind.
    const std::vector<std::pair<const char*, int64_t>> zones = {
        {"UTC0", 0}, {"CST-8", 8 * 3600}, {"EST5", -5 * 3600}};
    for (const auto& [zone, offsetSeconds] : zones) {
        SCOPED_TRACE(zone);
        const TimeZone tz(zone);
        // The system clock moves on between calls, so the local reading is held between two UTC
        // readings instead of being compared for equality.
        const int64_t before = UtcMilliseconds();
        const int64_t local = GameTools::GetTimeStampByMillisecond();
        const int64_t after = UtcMilliseconds();
        EXPECT_GE(local, before + offsetSeconds * 1000);
        EXPECT_LE(local, after + offsetSeconds * 1000);
    }
}

TEST_F(GameToolsTest, ClockTextsWithDots) {
    struct Case {
        int64_t seconds;
        bool noHr;
        const char* text;
    };
    // Hours are not carried into days: 90000 s is 25:00:00. With noHr the whole hours are dropped
    // and not turned into minutes: 3700 - 3600 = 100 s is 01:40, and 3600 is 00:00. Negative
    // durations read as zero.
    const std::vector<Case> cases = {
        {59, false, "00:00:59"},    {3600, true, "00:00"},        {3700, true, "01:40"},
        {3661, false, "01:01:01"},  {360000, false, "100:00:00"}, {0, false, "00:00:00"},
        {90000, false, "25:00:00"}, {-1, false, "00:00:00"},      {-61, true, "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(GameTools::SecondsToDayHourMinuteSecondWithDot(c.seconds, c.noHr), c.text);
    }
}

TEST_F(GameToolsTest, DurationTextsShowTheUnitsFromTheLargestToTheLastNonZeroPart) {
    const char* units[] = {"d", "h", "m", "s"};
    for (int32_t i = 0; i < 4; ++i) {
        // The four unit texts take the ids 50029 to 50032 in the order day, hour, minute, second.
        // Both languages get the same text, so the expected strings do not depend on the selected
        // one.
        auto row = std::make_shared<Table_Language>();
        row->id = 50029 + i;
        row->simpChinese = row->english = units[i];
        LanguageConfigModel::Instance().Add(row, i == 3);
    }
    struct Case {
        int64_t seconds;
        bool noSecShow;
        const char* text;
    };
    const std::vector<Case> cases = {
        {90061, false, "1d1h1m1s"}, {90061, true, "1d1h1m"}, {86460, false, "1d0h1m"},
        {86401, false, "1d0h0m1s"}, {86401, true, "1d"},     {90000, false, "1d1h"},
        {172800, false, "2d"},      {3661, false, "1h1m1s"}, {3601, true, "1h0m1s"},
        {3660, false, "1h1m"},      {3600, false, "1h"},     {61, false, "1m1s"},
        {120, false, "2m"},         {59, false, "59s"},      {0, true, "0s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(GameTools::SecondsToDayHourMinuteSecond(c.seconds, c.noSecShow), c.text);
    }
}

TEST_F(GameToolsTest, RandomNumbersKeepTheirRangeEndsAndRepeatWithTheSeed) {
    engine::Random::SetSeed(11);
    std::map<int32_t, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[GameTools::GetRandomNum(3, 6)];
    // The map is sorted by key, so its two ends are the smallest and largest numbers drawn. The
    // upper bound 6 is exclusive.
    EXPECT_EQ(seen.begin()->first, 3);
    EXPECT_EQ(seen.rbegin()->first, 5);
    EXPECT_EQ(seen.size(), 3u);
    // An empty range answers its lower bound.
    EXPECT_EQ(GameTools::GetRandomNum(0, 0), 0);

    const std::vector<int32_t> many = GameTools::GetRandomNum(1, 4, 50);
    ASSERT_EQ(many.size(), 50u);
    for (const int32_t n : many) EXPECT_TRUE(n >= 1 && n < 4) << n;

    engine::Random::SetSeed(5);
    const std::vector<int32_t> first = GameTools::GetRandomNum(0, 1000, 20);
    engine::Random::SetSeed(5);
    EXPECT_EQ(GameTools::GetRandomNum(0, 1000, 20), first);
}

TEST_F(GameToolsTest, AMaxBelowMinIsLoggedAndAnswersMin) {
    EXPECT_EQ(GameTools::GetRandomNum(5, 2), 5);
    EXPECT_EQ(GameTools::GetRandomNum(5, 2, 3), (std::vector<int32_t>{5, 5, 5}));
    // One entry for each of the two calls: the list call logs once, not once for each of its three
    // numbers.
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "GetRandomNum"), 2);
}

TEST_F(GameToolsTest, WeightedPickFollowsTheWeightsAndNeverPicksZeroOrLess) {
    engine::Random::SetSeed(42);
    std::map<int32_t, int> picks;
    for (int i = 0; i < 8000; ++i) ++picks[GameTools::RandomNumFormLayout({0, 5, 0, 3})];
    // Checked before picks[1] and picks[3] are read, because operator[] would insert a missing key
    // and change the size.
    EXPECT_EQ(picks.size(), 2u);
    // The weights sum to 8, so 8000 draws should give 5000 and 3000. The standard deviation is
    // about 43, which leaves the margin of 250 wide.
    EXPECT_NEAR(picks[1], 5000, 250);
    EXPECT_NEAR(picks[3], 3000, 250);

    // Without a positive weight the answer is -1. Otherwise the index refers to the full list with
    // the skipped entries counted: {0, 0, 7} gives 2.
    const std::vector<std::pair<std::vector<int32_t>, int32_t>> single = {
        {{0, 0}, -1}, {{}, -1}, {{-5, -3}, -1}, {{5}, 0}, {{0, 0, 7}, 2}, {{-1, 2}, 1},
    };
    for (const auto& [weights, index] : single) {
        SCOPED_TRACE(testing::PrintToString(weights));
        for (int i = 0; i < 20; ++i) EXPECT_EQ(GameTools::RandomNumFormLayout(weights), index);
    }
}

TEST_F(GameToolsTest, NumberListsAreReadAsFloats) {
    EXPECT_EQ(GameTools::Str2MultInt("1,2.5,-3"), (std::vector<float>{1.0f, 2.5f, -3.0f}));
    // Each string becomes a list of its own, even when it holds a single number.
    EXPECT_EQ(GameTools::MultiStr2MultiInt({"4", "0.5,6"}),
              (std::vector<std::vector<float>>{{4.0f}, {0.5f, 6.0f}}));
    // An empty item between two commas is not skipped or read as zero.
    EXPECT_THROW(GameTools::Str2MultInt("1,,2"), std::invalid_argument);
}

// Notes the name of its object at destruction, which makes the order of destruction visible after
// the objects are gone.
class DestroyRecorder : public engine::Component {
    QV_TYPE(DestroyRecorder)

public:
    static inline std::vector<std::string> destroyed;
    void OnDestroy() override { destroyed.push_back(name()); }
};
QV_REGISTER_TYPE(DestroyRecorder, engine::Component);

TEST_F(GameToolsTest, DestroyAllChildrenDestroysTheDirectChildrenLastFirst) {
    // The list is static and would otherwise keep names from an earlier run in the same process.
    DestroyRecorder::destroyed.clear();
    engine::GameObject& parent = engine::GameObject::Create("Content");
    for (const char* name : {"a", "b", "c"}) {
        engine::GameObject& child = engine::GameObject::Create(name);
        child.AddComponent<DestroyRecorder>();
        child.transform().SetParent(&parent.transform(), false);
    }
    GameTools::DestroyAllChildren(parent.transform());
    // The frame has to run before the results are read, so that the destruction is complete.
    Step();
    EXPECT_EQ(DestroyRecorder::destroyed, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(parent.transform().childCount(), 0);
    EXPECT_NE(Find("Content"), nullptr);
}

}  // namespace
