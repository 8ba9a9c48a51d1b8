// GameTools: small shared operations without state. Time stamps are whole seconds from
// 1970-01-01 00:00 to a moment, both read on the device's local clock (engine::Clock); a day is
// 86400 seconds. Random numbers come from the one seeded source, engine::Random, so runs with a
// fixed seed repeat.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}

class GameTools {
public:
    static constexpr int64_t kSecondsPerDay = 86400;

    // Now, to the nearest second (an exact half goes to the even second).
    static int64_t GetTimeStampBySecond();
    static int64_t GetTimeStampByMillisecond();
    // Today's local 00:00, and the 00:00 after it.
    static int64_t GetTodayZeroTime();
    static int64_t GetTodayEndTime();
    // True when `lastTimeStamp` lies before today's local 00:00.
    static bool CheckIsNextDay(int64_t lastTimeStamp);

    // Number-and-unit parts without separators (units are texts 50029 to 50032: day, hour,
    // minute, second), from the duration's largest unit down to its last non-zero part; the
    // seconds of a duration of a day or more are left out with `noSecShow`.
    static std::string SecondsToDayHourMinuteSecond(int64_t seconds, bool noSecShow);
    // "HH:MM:SS" (hours not wrapped at a day), or "MM:SS" with `noHr`; numbers below 10 get a
    // leading 0. A negative duration shows as 0.
    static std::string SecondsToDayHourMinuteSecondWithDot(int64_t seconds, bool noHr);

    // A fresh seed for a generator of the caller's own.
    static int32_t GetRandomSeedbyGuid();
    // An integer in [min, max); min when max is min. A max below min is a caller's error: it is
    // logged and min is the answer.
    static int32_t GetRandomNum(int32_t min, int32_t max);
    static std::vector<int32_t> GetRandomNum(int32_t min, int32_t max, int32_t count);
    // An index of `oldOne` drawn with probability weight / total; weights of 0 or less are never
    // drawn, and -1 is the answer when no weight is positive.
    static int32_t RandomNumFormLayout(const std::vector<int32_t>& oldOne);

    // The comma-separated numbers of a text, read as floats (a piece that is no number throws
    // std::invalid_argument).
    static std::vector<float> Str2MultInt(const std::string& gemTypeStr);
    static std::vector<std::vector<float>> MultiStr2MultiInt(
        const std::vector<std::string>& gemTypeStr);

    // Destroys the objects of every direct child of `transform`, last child first.
    static void DestroyAllChildren(engine::Transform& transform);

    // Where a unit shows on the UI root's canvas, relative to the canvas centre: the unit's
    // position (its health-bar anchor with `isHP`) through the main camera's viewport, scaled to
    // the canvas size. Zero without a main camera or a canvas.
    static engine::Vector2 WorldPosToCanvasPos(engine::Transform& parent, bool isHP);

    // Gold granted for watching an ad: the integer part of curChap^0.9 x 1500, in single
    // precision, for the current player's chapter.
    static int32_t GetCurWatchAdGetGold();
    // Soldier chips granted for watching an ad.
    static int32_t GetCurWatchAdGetChip() { return 3; }
    // The premium trial soldier: a locked premium soldier (one ad watch counted towards it when
    // `toBattle`), else a soldier of quality 3 or 4 once every soldier is unlocked, else a
    // locked soldier. -1 when there is none to offer.
    static int32_t GetCurTianJiangShenBingId(bool toBattle);
    // The same choice without counting a watch, leaving `curBattleAdTestSoldierId` out of a
    // pool of more than one.
    static int32_t GetCurTianJiangShenBingIdNoCopy(int32_t curBattleAdTestSoldierId);
};
