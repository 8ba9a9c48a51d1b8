/*
 * Turns the local clock into second stamps, day boundaries and duration texts, and holds the
 * shared random draws, number-list parsing, canvas projection and ad rewards. The day functions
 * build on one another: the end of today and the next-day test both start from today's midnight,
 * which is floored from the clock on each call. The two trial-soldier choices share one pool
 * selection and one draw, so they differ just in counting a watch or leaving out the soldier
 * already on trial. Nothing is cached here, so results follow the clock, the player and the roster
 * as they stand at the call.
 */
#include "core/services/GameTools.h"

#include <algorithm>

#include <cmath>

#include "battle/units/IndividualAttribute.h"
#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/data/SoldierCtr.h"
#include "engine/app/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "ui/framework/UIRoot.h"

namespace {
// a / b rounded down, for b > 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    // Integer division truncates towards zero, so a negative remainder means the quotient is one
    // too high: -1 / 1000 gives 0 with remainder -1, and the floor is -1.
    const int64_t q = a / b;
    return (a % b < 0) ? q - 1 : q;
}

void AppendTwoDigits(std::string& text, int64_t value) {
    if (value < 10) text += '0';
    text += std::to_string(value);
}

bool CheckRange(int32_t min, int32_t max) {
    if (max >= min) return true;
    engine::Log::Error("GetRandomNum: max " + std::to_string(max) + " is below min " +
                       std::to_string(min));
    return false;
}
}  // namespace

int64_t GameTools::GetTimeStampBySecond() {
    const int64_t ms = engine::Clock::LocalMilliseconds();
    int64_t seconds = FloorDiv(ms, 1000);
    const int64_t rest = ms - seconds * 1000;
    // Flooring keeps the remainder in 0 to 999 even before 1970. 2500 ms stays at 2 because 2 is
    // even, while 3500 ms goes up to 4.
    if (rest > 500 || (rest == 500 && seconds % 2 != 0)) ++seconds;
    return seconds;
}

int64_t GameTools::GetTimeStampByMillisecond() {
    return engine::Clock::LocalMilliseconds();
}

int64_t GameTools::GetTodayZeroTime() {
    // The division is in milliseconds but the product is in seconds: 90000000 ms falls in day 1
    // and gives 86400.
    return FloorDiv(engine::Clock::LocalMilliseconds(), kSecondsPerDay * 1000) * kSecondsPerDay;
}

int64_t GameTools::GetTodayEndTime() {
    return GetTodayZeroTime() + kSecondsPerDay;
}

bool GameTools::CheckIsNextDay(int64_t lastTimeStamp) {
    return lastTimeStamp < GetTodayZeroTime();
}

std::string GameTools::SecondsToDayHourMinuteSecond(int64_t seconds, bool noSecShow) {
    constexpr int32_t kDayUnitText = 50029;  // then hour, minute and second
    const int64_t parts[] = {seconds / kSecondsPerDay, seconds % kSecondsPerDay / 3600,
                             seconds % 3600 / 60, seconds % 60};
    // Zero parts between the first and last shown are kept: 3605 seconds runs from hour to second
    // as 1, 0, 5. A duration of 0 still shows its seconds part.
    const int first = seconds >= kSecondsPerDay ? 0 : seconds >= 3600 ? 1 : seconds >= 60 ? 2 : 3;
    int last = first;
    if (parts[3] != 0 && !(first == 0 && noSecShow)) {
        last = 3;
    } else {
        for (int i = 2; i > first; --i) {
            if (parts[i] != 0) {
                last = i;
                break;
            }
        }
    }
    std::string text;
    for (int i = first; i <= last; ++i) text += std::to_string(parts[i]) + L::G(kDayUnitText + i);
    return text;
}

std::string GameTools::SecondsToDayHourMinuteSecondWithDot(int64_t seconds, bool noHr) {
    // The padding below tests for values under 10, so a negative part would get a 0 in front of
    // its minus sign.
    seconds = std::max<int64_t>(seconds, 0);
    std::string text;
    if (!noHr) {
        AppendTwoDigits(text, seconds / 3600);
        text += ':';
    }
    AppendTwoDigits(text, seconds % 3600 / 60);
    text += ':';
    AppendTwoDigits(text, seconds % 60);
    return text;
}

int32_t GameTools::GetRandomSeedbyGuid() {
    return static_cast<int32_t>(engine::Random::Next());
}

int32_t GameTools::GetRandomNum(int32_t min, int32_t max) {
    if (!CheckRange(min, max)) return min;
    return engine::Random::Range(min, max);
}

std::vector<int32_t> GameTools::GetRandomNum(int32_t min, int32_t max, int32_t count) {
    // Prefilled with min, so a bad range still returns count entries. The count must not be
    // negative, since the cast would make it a huge size.
    std::vector<int32_t> numbers(static_cast<size_t>(count), min);
    if (!CheckRange(min, max)) return numbers;
    for (int32_t& n : numbers) n = engine::Random::Range(min, max);
    return numbers;
}

int32_t GameTools::RandomNumFormLayout(const std::vector<int32_t>& oldOne) {
    // Summed in 64 bits, since several large int32 weights can exceed the 32-bit range.
    int64_t total = 0;
    for (const int32_t weight : oldOne) total += std::max(weight, 0);
    if (total <= 0) return -1;
    const uint64_t bits =
        (static_cast<uint64_t>(engine::Random::Next()) << 32) | engine::Random::Next();
    // r lies in 1 to total, and each index owns as many values as its weight. Weights {2, 0, 3}
    // give index 0 for r of 1 or 2 and index 2 for 3 to 5.
    const int64_t r = 1 + static_cast<int64_t>(bits % static_cast<uint64_t>(total));
    int64_t sum = 0;
    for (size_t i = 0; i < oldOne.size(); ++i) {
        if (oldOne[i] <= 0) continue;
        sum += oldOne[i];
        if (sum >= r) return static_cast<int32_t>(i);
    }
    return -1;
}

std::vector<float> GameTools::Str2MultInt(const std::string& gemTypeStr) {
    std::vector<float> values;
    size_t start = 0;
    for (;;) {
        const size_t comma = gemTypeStr.find(',', start);
        // Without a further comma the length is far past the end and substr cuts it to the rest of
        // the text. An empty text or a trailing comma leaves an empty piece, which throws;
        // characters after a valid number are ignored.
        values.push_back(std::stof(gemTypeStr.substr(start, comma - start)));
        if (comma == std::string::npos) return values;
        start = comma + 1;
    }
}

std::vector<std::vector<float>> GameTools::MultiStr2MultiInt(
    const std::vector<std::string>& gemTypeStr) {
    std::vector<std::vector<float>> values;
    values.reserve(gemTypeStr.size());
    for (const std::string& text : gemTypeStr) values.push_back(Str2MultInt(text));
    return values;
}

void GameTools::DestroyAllChildren(engine::Transform& transform) {
    // A copy of the list, so the walk does not depend on the parent's own list while children are
    // destroyed.
    const std::vector<engine::Transform*> children = transform.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::Object::Destroy(&(*it)->gameObject());
    }
}

engine::Vector2 GameTools::WorldPosToCanvasPos(engine::Transform& parent, bool isHP) {
    const engine::Camera* camera = engine::Camera::main();
    const auto* canvas = dynamic_cast<const engine::RectTransform*>(UIRoot::Canvas());
    if (!camera || !canvas) return engine::Vector2::zero;
    const auto* unit = parent.GetComponent<IndividualAttribute>();
    const engine::Vector3 world = unit && isHP ? unit->GetBloodPoint() : parent.position();
    const engine::Vector3 viewport = camera->WorldToViewportPoint(world);
    const engine::Rect size = canvas->rect();
    // Viewport coordinates have 0.5 at the middle, so x of 0.75 on a canvas 1000 wide gives 250.
    return {(viewport.x - 0.5f) * size.width, (viewport.y - 0.5f) * size.height};
}

int32_t GameTools::GetCurWatchAdGetGold() {
    const auto player = PlayerCtr::Instance().GetCurPlayerInfo();
    // Without a player, chapter 1 applies and the result is the basic gold itself. With a basic
    // gold of 1500, chapter 10 gives 11914.
    const float chapter = static_cast<float>(player ? player->GetCurChap() : 1);
    return static_cast<int32_t>(std::pow(chapter, 0.9f) *
                                static_cast<float>(GlobalConfig::GetAdBasicGold()));
}

namespace {
// The trial soldiers to choose from, in roster order; `premium` tells which pool it is.
std::vector<std::shared_ptr<SoldierModel>> TrialPool(bool& premium) {
    SoldierCtr& soldiers = SoldierCtr::Instance();
    std::vector<std::shared_ptr<SoldierModel>> pool = soldiers.GetAllPremiumSoldier(true);
    premium = !pool.empty();
    if (premium) return pool;
    return soldiers.isAllSoldierUnlock() ? soldiers.GetTgtQuaSoldiers({3, 4})
                                         : soldiers.GetAllLockSoldier(false);
}

int32_t DrawFrom(const std::vector<std::shared_ptr<SoldierModel>>& pool) {
    // The draw from 0 to 0 answers 0, which would index an empty pool, so this case must leave
    // first.
    if (pool.empty()) return -1;
    const int32_t index = GameTools::GetRandomNum(0, static_cast<int32_t>(pool.size()));
    return pool[static_cast<size_t>(index)]->Id();
}
}  // namespace

int32_t GameTools::GetCurTianJiangShenBingId(bool toBattle) {
    bool premium = false;
    const int32_t id = DrawFrom(TrialPool(premium));
    if (id != -1 && premium && toBattle) {
        if (const auto player = PlayerCtr::Instance().GetCurPlayerInfo()) {
            player->AddPremiumSoldierWatchCount(id);
        }
    }
    return id;
}

int32_t GameTools::GetCurTianJiangShenBingIdNoCopy(int32_t curBattleAdTestSoldierId) {
    bool premium = false;
    std::vector<std::shared_ptr<SoldierModel>> pool = TrialPool(premium);
    // A sole candidate stays in even when it is the current soldier, so the offer repeats instead
    // of becoming -1. The pool is a local vector, so erasing from it leaves the roster as it is.
    if (pool.size() > 1) {
        const auto same =
            std::find_if(pool.begin(), pool.end(), [curBattleAdTestSoldierId](const auto& s) {
                return s->Id() == curBattleAdTestSoldierId;
            });
        if (same != pool.end()) pool.erase(same);
    }
    return DrawFrom(pool);
}
