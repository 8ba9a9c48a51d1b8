/*
 * Keeps a flame effect at the muzzle and lets a sector of damage follow each attack after a delay.
 * Attack fills in the damage record at once and moves it into the DelayedCone task, so a change of
 * the unit's attack value during the delay has no effect on it.
 */
#include "battle/units/kinds/Soldier1007.h"

#include <utility>

#include "battle/effects/AoeSector.h"
#include "battle/flow/BattleDataManager.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/kinds/KindAim.h"
#include "battle/units/kinds/KindFire.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"

QV_REGISTER_TYPE(Soldier1007, IndividualAttack);

void Soldier1007::Attack() {
    if (!KindFire::Ready(*attribute, Target())) return;
    KindFire::Voice(*attribute);
    // Null comes back while a flame is held, so the scale is set at creation and a later change of
    // the unit's size leaves the held flame as it is.
    if (engine::GameObject* flame = KindFire::HoldMuzzleEffect(*this, "FireGun")) {
        if (KindAim::IsEnlarged(*attribute)) {
            flame->transform().SetLocalScale(engine::Vector3::one * kEnlargedFlameScale);
        }
        AddToEffectList(flame);
    }
    AttackEffectData cone = KindFire::Cone(*attribute);
    if (BattleDataManager::Instance().CurrentChap == 1) cone.damage *= 2;
    StartTask(DelayedCone(std::move(cone)));
}

engine::Task Soldier1007::DelayedCone(AttackEffectData cone) {
    co_await engine::WaitSeconds{kConeDelay};
    AoeSector(std::move(cone)).RunAttackEffect(nullptr, engine::Vector3::zero);
}
