/*
 * Turns the list of buffs on a unit into visuals, health changes and knock-back. Statistics are
 * not stored: GetAdditionValue folds the list again on each query, so a removed buff stops
 * counting without further work. New buffs enter through AddBuff, and the removal calls end in
 * RemoveBuffByIndex, which takes the visuals away before erasing. A health change sent to
 * CatchHPChange can lead back into this list, so code that sends one must not rely on its old
 * positions or references afterwards.
 */
#include "battle/units/IndividualBuff.h"

#include "battle/units/IndividualAttribute.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"

QV_REGISTER_TYPE(IndividualBuff, engine::Component);

namespace {

// The effect whose buff also enlarges the unit.
constexpr const char* kChangeBig = "ChangeBig";
constexpr float kChangeBigScale = 1.5f;
// Buff types above this one tick every interval.
constexpr int32_t kLastSteadyType = 99;

float Now() {
    return static_cast<float>(engine::Time::realtimeSinceStartup());
}

// Decides by the numeric value of the type: 99 is steady, 100 ticks.
bool IsPeriodic(BuffType type) {
    return static_cast<int32_t>(type) > kLastSteadyType;
}

void SetMainRootScale(IndividualAttribute& unit, float scale) {
    if (unit.MainRoot) unit.MainRoot->SetLocalScale({scale, scale, scale});
}

}  // namespace

void IndividualBuff::Awake() {
    attribute = GetComponent<IndividualAttribute>();
    if (!attribute) engine::Log::Error("初始化失败：无法找到单位的基础属性脚本");
}

void IndividualBuff::FixedUpdate() {
    // Ticks count down in step time while expiry compares real time, so the two clocks can drift
    // apart and the number of ticks in a duration is not fixed.
    const float step = engine::Time::fixedDeltaTime();
    for (int index = static_cast<int>(buffList.size()) - 1; index >= 0; --index) {
        // A tick's health change may have removed buffs further down the list.
        if (static_cast<size_t>(index) >= buffList.size()) continue;
        BuffData& buff = buffList[static_cast<size_t>(index)];
        // Duration 0 means no time limit, and the skip comes before the tick, so such a buff does
        // not tick either.
        if (buff.duration == 0) continue;
        if (IsPeriodic(buff.buffType)) {
            buff.curInterval -= step;
            if (buff.curInterval <= 0) {
                // The countdown restarts from the full interval and drops any overshoot. With an
                // interval of 0.05 and steps of 0.02 it runs 0.03, 0.01, -0.01, so a tick comes
                // every third step, 0.06 seconds apart.
                buff.curInterval = buff.interval;
                if (buff.buffType == BuffType::HPChange) RunHPChangeBuff(buff);
            }
        }
        if (static_cast<size_t>(index) >= buffList.size()) continue;
        // Fetched again instead of reusing `buff`, because erasing from the vector during the tick
        // can move its elements.
        const BuffData& held = buffList[static_cast<size_t>(index)];
        if (Now() - held.startTime >= held.duration) RemoveBuffByIndex(index);
    }
}

void IndividualBuff::InitBuff(const std::vector<BuffData>& buffs) {
    for (const BuffData& buff : buffs) AddBuff(buff);
}

// The rule of the held buff decides, not that of the newcomer. Replace needs the same paramType as
// well, so a Fiexd and a percentage buff of one type can stand side by side; Only turns away the
// newcomer whatever its paramType.
void IndividualBuff::AddBuff(BuffData buff) {
    IndividualAttribute* unit = attribute.get();
    if (!unit) return;
    for (BuffData& held : buffList) {
        if (held.buffType != buff.buffType) continue;
        if (held.paramType == buff.paramType && held.buffUpdateType == BuffUpdateType::Replace) {
            // The replaced buff's enlargement and effect go with it; the new one's come in.
            HideBuffEffect(held);
            buff.startTime = Now();
            // Overwrites in place, so the buff keeps its old position in the list although its
            // startTime is new.
            held = buff;
            ShowBuffEffect(buff);
            RunHitBackBuff(buff);
            return;
        }
        if (held.buffUpdateType == BuffUpdateType::Only) return;
    }
    buff.startTime = Now();
    ShowBuffEffect(buff);
    // Maximum health is computed from the list, so it is read on both sides of the insertion. A
    // rise from 100 to 120 sends +20 to CatchHPChange.
    const float before = unit->MaxHp();
    buffList.push_back(buff);
    const float after = unit->MaxHp();
    if (before != after) {
        unit->CatchHPChange(unit, after - before, false);
        unit->SynCurrentHp();
    }
    // Comes after the insertion because a push whose origin is already destroyed removes that
    // origin's buffs from the list at once.
    RunHitBackBuff(buff);
}

// Percentages add up instead of multiplying. Fiexd 10 with percentages 0.2 and 0.3 on a value of
// 100 gives 10 + 1.5 x 100 = 160; without a matching buff the value comes back unchanged.
float IndividualBuff::GetAdditionValue(BuffType type, float value) const {
    float fixed = 0;
    float factor = 1;
    for (const BuffData& buff : buffList) {
        if (buff.buffType != type) continue;
        if (buff.paramType == ParamType::Fiexd) {
            fixed += buff.buffParam;
        } else {
            factor += buff.buffParam;
        }
    }
    return fixed + factor * value;
}

bool IndividualBuff::HasBuff(BuffType type) const {
    for (const BuffData& buff : buffList) {
        if (buff.buffType == type) return true;
    }
    return false;
}

IndividualAttribute* IndividualBuff::GetBuffOrigin(BuffType type) const {
    // Searches from the back and stops at the first match, even when the origin of that buff is
    // gone and the answer is null.
    for (auto buff = buffList.rbegin(); buff != buffList.rend(); ++buff) {
        if (buff->buffType == type) return buff->buffOrigin.get();
    }
    return nullptr;
}

template <class Pred>
void IndividualBuff::RemoveWhere(Pred pred) {
    // Runs backwards so that an erase shifts only elements already visited.
    for (int index = static_cast<int>(buffList.size()) - 1; index >= 0; --index) {
        if (pred(buffList[static_cast<size_t>(index)])) RemoveBuffByIndex(index);
    }
}

void IndividualBuff::RemoveBuff(const engine::Ref<IndividualAttribute>& origin) {
    if (origin == engine::Ref<IndividualAttribute>{}) return;
    // The lambda holds `origin` by reference while buffs are erased, so callers must pass a Ref
    // that lives outside buffList.
    RemoveWhere([&origin](const BuffData& buff) { return buff.buffOrigin == origin; });
}

void IndividualBuff::RemoveBuff(BuffType type) {
    RemoveWhere([type](const BuffData& buff) { return buff.buffType == type; });
}

void IndividualBuff::RemoveAllBuff() {
    RemoveWhere([](const BuffData&) { return true; });
}

void IndividualBuff::RemoveBuffByIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= buffList.size()) return;
    const auto at = buffList.begin() + index;
    // Must precede the erase, which invalidates the iterator and the effect name read through it.
    HideBuffEffect(*at);
    buffList.erase(at);
}

void IndividualBuff::RunHPChangeBuff(const BuffData& buff) {
    IndividualAttribute* unit = attribute.get();
    if (buff.buffType != BuffType::HPChange || !unit) return;
    // The sign of buffParam carries through: with maximum 200 and current 150, -0.1 gives -20 as
    // MaxPercentage and -15 as CurrentPercentage, while 0.5 as CurrentLosePercentage heals 25.
    float amount = buff.buffParam;
    switch (buff.paramType) {
        case ParamType::Fiexd:
            break;
        case ParamType::MaxPercentage:
            amount *= unit->MaxHp();
            break;
        case ParamType::CurrentPercentage:
            amount *= unit->CurrentHp();
            break;
        case ParamType::CurrentLosePercentage:
            amount *= unit->MaxHp() - unit->CurrentHp();
            break;
    }
    unit->CatchHPChange(buff.buffOrigin.get(), amount, false);
}

void IndividualBuff::RunHitBackBuff(const BuffData& buff) {
    if (buff.buffType != BuffType::HitBack || HasBuff(BuffType::HitBackFree)) return;
    const IndividualAttribute* origin = buff.buffOrigin.get();
    if (!origin) {
        // Nothing to push away from: the knock-back ends at once, as a push would.
        RemoveBuff(buff.buffOrigin);
        return;
    }
    // The direction is taken once, so the push stays straight even if the origin moves later.
    const engine::Vector3 away = transform().position() - origin->transform().position();
    StartTask(HitBackTask(buff.buffOrigin, away.normalized(), buff.interval, buff.buffParam));
}

// The origin is taken by value because the coroutine outlives the call that started it, and the
// list element may be gone by the time it ends.
engine::Task IndividualBuff::HitBackTask(engine::Ref<IndividualAttribute> origin,
                                         engine::Vector3 direction, float interval, float param) {
    float elapsed = 0;
    // With an interval of 0.1 and frames of 0.04 the unit moves three times, as the sum passes 0.1
    // only on the third frame.
    while (elapsed < interval) {
        const float frame = engine::Time::deltaTime();
        // A paused game holds the push: its frames pass no game time.
        if (frame > 0) {
            elapsed += frame;
            transform().SetPosition(transform().position() + direction * param);
        }
        co_await engine::NextFrame{};
    }
    RemoveBuff(origin);
}

void IndividualBuff::ShowBuffEffect(const BuffData& buff) {
    IndividualAttribute* unit = attribute.get();
    if (buff.buffEffectName.empty() || !unit) return;
    if (buff.buffEffectName == kChangeBig) SetMainRootScale(*unit, kChangeBigScale);
    unit->AddEffect(buff.buffEffectName, false);
}

void IndividualBuff::HideBuffEffect(const BuffData& buff) {
    IndividualAttribute* unit = attribute.get();
    if (buff.buffEffectName.empty() || !unit) return;
    if (buff.buffEffectName == kChangeBig) SetMainRootScale(*unit, 1);
    unit->RemoveEffect(buff.buffEffectName);
}
