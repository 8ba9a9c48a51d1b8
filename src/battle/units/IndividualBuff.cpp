#include "battle/units/IndividualBuff.h"

#include "battle/units/IndividualAttribute.h"
#include "battle/units/LogOnce.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

QV_REGISTER_TYPE(IndividualBuff, engine::Component);

namespace {

// The effect whose buff also enlarges the unit.
constexpr const char* kChangeBig = "ChangeBig";
constexpr float kChangeBigScale = 1.5f;

float Now() {
    return static_cast<float>(engine::Time::realtimeSinceStartup());
}

void SetMainRootScale(IndividualAttribute& unit, float scale) {
    if (unit.MainRoot) unit.MainRoot->SetLocalScale({scale, scale, scale});
}

}  // namespace

void IndividualBuff::Awake() {
    attribute = GetComponent<IndividualAttribute>();
    if (!attribute) engine::Log::Error("初始化失败：无法找到单位的基础属性脚本");
}

void IndividualBuff::InitBuff(const std::vector<BuffData>& buffs) {
    for (const BuffData& buff : buffs) AddBuff(buff);
}

void IndividualBuff::AddBuff(BuffData buff) {
    IndividualAttribute* unit = attribute.get();
    if (!unit) return;
    for (BuffData& held : buffList) {
        if (held.buffType != buff.buffType) continue;
        if (held.paramType == buff.paramType && held.buffUpdateType == BuffUpdateType::Replace) {
            buff.startTime = Now();
            held = std::move(buff);
            return;
        }
        if (held.buffUpdateType == BuffUpdateType::Only) return;
    }
    buff.startTime = Now();
    if (!buff.buffEffectName.empty()) {
        if (buff.buffEffectName == kChangeBig) SetMainRootScale(*unit, kChangeBigScale);
        unit->AddEffect(buff.buffEffectName, false);
    }
    if (buff.duration > 0 || buff.buffType == BuffType::HitBack ||
        static_cast<int32_t>(buff.buffType) > 99) {
        LogOnce::Error("IndividualBuff",
                       "Buff expiry, periodic ticks and knock-backs are not built "
                       "yet: such buffs stay held");
    }
    const float before = unit->MaxHp();
    buffList.push_back(std::move(buff));
    const float after = unit->MaxHp();
    if (before != after) {
        unit->CatchHPChange(unit, after - before, false);
        unit->SynCurrentHp();
    }
}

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
    for (auto buff = buffList.rbegin(); buff != buffList.rend(); ++buff) {
        if (buff->buffType == type) return buff->buffOrigin.get();
    }
    return nullptr;
}

template <class Pred>
void IndividualBuff::RemoveWhere(Pred pred) {
    for (int index = static_cast<int>(buffList.size()) - 1; index >= 0; --index) {
        if (pred(buffList[static_cast<size_t>(index)])) RemoveBuffByIndex(index);
    }
}

void IndividualBuff::RemoveBuff(const IndividualAttribute* origin) {
    // A gone or absent origin names no buff: buffs without an origin stay.
    if (!origin) return;
    RemoveWhere([origin](const BuffData& buff) { return buff.buffOrigin.get() == origin; });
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
    const std::string effect = at->buffEffectName;
    buffList.erase(at);
    IndividualAttribute* unit = attribute.get();
    if (!unit || effect.empty()) return;
    if (effect == kChangeBig) SetMainRootScale(*unit, 1);
    unit->RemoveEffect(effect);
}
