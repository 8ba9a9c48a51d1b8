// IndividualBuff: the buffs held by one unit, in arrival order. It applies the stacking rules
// when a buff arrives, expires buffs after their duration of real time, ticks periodic buffs in
// fixed steps, pushes the unit on a knock-back and answers the statistic queries of
// IndividualAttribute.
#pragma once

#include <vector>

#include "battle/units/BuffData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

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
    // From the last buff to the first: periodic ticks in step time, then expiry in real time.
    void FixedUpdate() override;

    // AddBuff for each element in order.
    void InitBuff(const std::vector<BuffData>& buffs);
    // Adds `buff` under the held buffs' stacking rules.
    void AddBuff(BuffData buff);
    // The sum of the Fiexd parameters of `type` plus value x (1 + the other parameters).
    float GetAdditionValue(BuffType type, float value) const;
    // Whether a buff of `type` is held.
    bool HasBuff(BuffType type) const;
    // The origin of the held buff of `type` with the highest index, or none.
    IndividualAttribute* GetBuffOrigin(BuffType type) const;
    // Removes every buff whose origin is `origin`, compared by identity: an origin that was
    // never set names no buff, a destroyed one still names its own buffs.
    void RemoveBuff(const engine::Ref<IndividualAttribute>& origin);
    // Removes every buff of `type`.
    void RemoveBuff(BuffType type);
    // Removes every buff.
    void RemoveAllBuff();
    // Same as RemoveAllBuff.
    void Destory() { RemoveAllBuff(); }
    // Removes buff `index`, undoing its enlargement and taking its attached effect away.
    void RemoveBuffByIndex(int index);
    // The health change of one tick of an HPChange buff.
    void RunHPChangeBuff(const BuffData& buff);
    // Starts the push of a HitBack buff away from its origin, unless the unit holds HitBackFree.
    void RunHitBackBuff(const BuffData& buff);

private:
    // The ChangeBig enlargement and the effect attached under EffectRoot.
    void ShowBuffEffect(const BuffData& buff);
    // Undoes ShowBuffEffect.
    void HideBuffEffect(const BuffData& buff);
    // Moves the unit `param` along `direction` each frame for `interval` seconds of game time,
    // then removes every buff from `origin`.
    engine::Task HitBackTask(engine::Ref<IndividualAttribute> origin, engine::Vector3 direction,
                             float interval, float param);
    template <class Pred>
    void RemoveWhere(Pred pred);
};
