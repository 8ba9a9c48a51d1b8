// IndividualBuff: the buffs held by one unit, in arrival order, with the stacking rules applied
// when a buff arrives and the statistic queries of IndividualAttribute. Timed expiry, periodic
// ticks and knock-back pushes are not run yet; a buff that needs them is held and logged once.
#pragma once

#include <vector>

#include "battle/units/BuffData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IndividualAttribute;

class IndividualBuff : public engine::Component {
    QV_TYPE(IndividualBuff)

public:
    // The held buffs, in arrival order.
    std::vector<BuffData> buffList;
    // The unit.
    engine::Ref<IndividualAttribute> attribute;

    // Takes the unit's IndividualAttribute; without one the error is logged.
    void Awake() override;

    // AddBuff for each element in order.
    void InitBuff(const std::vector<BuffData>& buffs);
    // Adds `buff` under the held buffs' stacking rules.
    void AddBuff(BuffData buff);
    // The sum of the Fiexd parameters of `type` plus value x (1 + the other parameters).
    float GetAdditionValue(BuffType type, float value) const;
    // Whether a buff of `type` is held.
    bool HasBuff(BuffType type) const;
    // The origin of the most recently added buff of `type`, or none.
    IndividualAttribute* GetBuffOrigin(BuffType type) const;
    // Removes every buff whose origin is `origin`.
    void RemoveBuff(const IndividualAttribute* origin);
    // Removes every buff of `type`.
    void RemoveBuff(BuffType type);
    // Removes every buff.
    void RemoveAllBuff();
    // Same as RemoveAllBuff.
    void Destory() { RemoveAllBuff(); }
    // Removes buff `index`, taking its attached effect away.
    void RemoveBuffByIndex(int index);

private:
    template <class Pred>
    void RemoveWhere(Pred pred);
};
