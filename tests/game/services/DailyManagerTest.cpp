#include "core/services/DailyManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>

#include "core/data/PlayerCtr.h"
#include "core/data/PlayerModel.h"
#include "core/services/CoroutineManager.h"
#include "core/services/GameTools.h"
#include "engine/app/Clock.h"
#include "engine/core/Time.h"
#include "game/services/ServicesTest.h"

namespace {

constexpr int64_t kDay = GameTools::kSecondsPerDay;
constexpr int64_t kHour = 3600;
// Local midnight of an arbitrary day, in seconds.
constexpr int64_t kMidnight = 19800 * kDay;

// The local clock of a test: it stands at a set stamp and from there runs with the engine's
// virtual real time; Jump moves it on as if the game had been away without running frames.
class TestClock {
public:
    explicit TestClock(int64_t stamp) {
        Set(stamp);
        engine::Clock::SetSource([this] { return Milliseconds(); });
    }
    ~TestClock() { engine::Clock::SetSource({}); }
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    void Set(int64_t stamp) {
        startMs_ = stamp * 1000;
        origin_ = engine::Time::realtimeSinceStartup();
    }
    void Jump(int64_t seconds) { startMs_ += seconds * 1000; }

private:
    int64_t Milliseconds() const {
        return startMs_ + std::llround((engine::Time::realtimeSinceStartup() - origin_) * 1000.0);
    }

    int64_t startMs_ = 0;
    double origin_ = 0.0;
};

class DailyManagerTest : public ServicesTest {
protected:
    DailyManagerTest() { CoroutineManager::Initialize(); }

    // Creates the player at `stamp` (its last start) with two bubble rewards taken that day.
    PlayerModel& CreatePlayerAt(int64_t stamp) {
        clock_.Set(stamp);
        PlayerCtr::Instance().Init();
        PlayerModel& player = Player();
        player.RefreCurDayFloatRwdTimes();
        player.RefreCurDayFloatRwdTimes();
        return player;
    }
    static PlayerModel& Player() { return *PlayerCtr::Instance().GetCurPlayerInfo(); }
    static int32_t Bubbles() { return Player().GetCurDayFloatRwdTimes(); }

    // A new run of the game on the same saved player: the old run's tick ends with it.
    static void Restart() {
        CoroutineManager::Instance()->Terminate("DailyTick");
        const PlayerCtr saved = PlayerCtr::Instance();
        SingletonRegistry::ResetAll();
        PlayerCtr::Instance() = saved;
        DailyManager::Init();
    }

    TestClock clock_{kMidnight};
};

struct StartCase {
    const char* name;
    int64_t lastStart;
    int64_t start;
    bool resets;
};
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class DailyManagerStartTest : public DailyManagerTest,
                              public ::testing::WithParamInterface<StartCase> {};

TEST_P(DailyManagerStartTest, StartResetsOnlyOnALaterDayAndStampsTheStart) {
    const StartCase& c = GetParam();
    CreatePlayerAt(c.lastStart);
    clock_.Set(c.start);
    DailyManager::Init();
    // At once, before any frame runs (and so before any window opens).
    EXPECT_EQ(Bubbles(), c.resets ? 0 : 2);
    EXPECT_EQ(Player().GetCurOnlineStamp(), c.start);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, DailyManagerStartTest,
    ::testing::Values(StartCase{"LastSecondOfYesterday", kMidnight - 1, kMidnight, true},
                      StartCase{"AWeekAgo", kMidnight - 7 * kDay + 5 * kHour, kMidnight, true},
                      StartCase{"EarlierToday", kMidnight, kMidnight + kDay - 1, false},
                      StartCase{"SameSecond", kMidnight + kHour, kMidnight + kHour, false}),
    [](const ::testing::TestParamInfo<StartCase>& param) { return param.param.name; });

TEST_F(DailyManagerTest, InitRunsOncePerRun) {
    CreatePlayerAt(kMidnight + 10 * kHour);
    DailyManager::Init();
    clock_.Jump(kDay);
    DailyManager::Init();
    EXPECT_EQ(Bubbles(), 2);
    EXPECT_EQ(Player().GetCurOnlineStamp(), kMidnight + 10 * kHour);
}

TEST_F(DailyManagerTest, InitWithoutAPlayerIsRefusedUntilThePlayerExists) {
    DailyManager::Init();
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "DailyManager.Init"), 1);

    CreatePlayerAt(kMidnight - kHour);
    clock_.Set(kMidnight + kHour);
    DailyManager::Init();
    EXPECT_EQ(Bubbles(), 0);
    EXPECT_EQ(Player().GetCurOnlineStamp(), kMidnight + kHour);
}

TEST_F(DailyManagerTest, ARunningGameResetsOnceJustAfterEachMidnight) {
    CreatePlayerAt(kMidnight - 3);
    DailyManager::Init();
    ASSERT_EQ(Bubbles(), 2);

    StepSeconds(3.5f);  // 00:00:00.5: the tick's step at midnight itself does not reset
    EXPECT_EQ(Bubbles(), 2);
    StepSeconds(1.0f);  // the step a second past midnight does
    EXPECT_EQ(Bubbles(), 0);

    Player().RefreCurDayFloatRwdTimes();
    StepSeconds(static_cast<float>(kDay - 10), 5.0f);  // to 23:59:5x of the new day
    EXPECT_EQ(Bubbles(), 1);
    StepSeconds(15.0f, 0.5f);
    EXPECT_EQ(Bubbles(), 0);
}

TEST_F(DailyManagerTest, AGameAwayOverMidnightResetsOnItsFirstTickBack) {
    CreatePlayerAt(kMidnight - 2 * kHour);
    DailyManager::Init();
    StepSeconds(2.0f);
    clock_.Jump(11 * kHour);  // in the background from 22:00 to 09:00, no frames ran
    EXPECT_EQ(Bubbles(), 2);
    StepSeconds(1.1f);
    EXPECT_EQ(Bubbles(), 0);
}

TEST_F(DailyManagerTest, ATickStandsStillAtTimeScaleZeroAndCatchesUpAfter) {
    CreatePlayerAt(kMidnight - 10);
    DailyManager::Init();
    engine::Time::setTimeScale(0.0f);
    StepSeconds(30.0f);
    EXPECT_EQ(Bubbles(), 2);
    engine::Time::setTimeScale(1.0f);
    StepSeconds(1.1f);
    EXPECT_EQ(Bubbles(), 0);
}

TEST_F(DailyManagerTest, ARestartOnTheDayAfterARunPastMidnightResetsAgain) {
    CreatePlayerAt(kMidnight - 60);
    DailyManager::Init();
    StepSeconds(62.0f, 0.5f);
    ASSERT_EQ(Bubbles(), 0);
    Player().RefreCurDayFloatRwdTimes();

    // The last start stamp is still the evening before, so the new run resets once more.
    clock_.Jump(10 * kHour);
    Restart();
    EXPECT_EQ(Bubbles(), 0);
    EXPECT_EQ(Player().GetCurOnlineStamp(), GameTools::GetTimeStampBySecond());

    // A further start that day does not.
    Player().RefreCurDayFloatRwdTimes();
    clock_.Jump(kHour);
    Restart();
    EXPECT_EQ(Bubbles(), 1);
}

}  // namespace
