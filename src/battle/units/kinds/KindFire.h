// KindFire: what the squad's unit kinds do alike when they fire: the readiness check, the voice,
// muzzle effects, handing a bullet to the object manager, the attack-effect record against the
// opposing side, and repeats 0.1 s apart.
#pragma once

#include <functional>
#include <string>

#include "battle/effects/AttackEffectData.h"
#include "battle/effects/BulletData.h"
#include "engine/tasks/Task.h"

class IndividualAttack;
class IndividualAttribute;

namespace engine {
class GameObject;
}

class KindFire {
public:
    // Seconds between the repeats of an enlarged unit's attack.
    static constexpr float kRepeatInterval = 0.1f;

    // Whether the unit may fire now: it may attack and has a target to aim at.
    static bool Ready(const IndividualAttribute& unit, const IndividualAttribute* target);
    // The unit kind's firing voice, as the battle gates it.
    static void Voice(const IndividualAttribute& unit);
    // A muzzle effect for this shot: under the muzzle at local zero.
    static engine::GameObject* MuzzleEffect(const IndividualAttribute& unit,
                                            const std::string& name);
    // The looping muzzle effect, created only while the muzzle holds none; the new effect or
    // null.
    static engine::GameObject* HoldMuzzleEffect(const IndividualAttack& attack,
                                                const std::string& name);
    // Hands `bullet` to the object manager to fly from the unit's muzzle.
    static void Shoot(IndividualAttribute& unit, BulletData bullet);
    // `bullet` aimed at `target` (none for no target) with end point `end` and the bullets' usual
    // hit effect.
    static BulletData AtTarget(BulletData bullet, IndividualAttribute* target,
                               const engine::Vector3& end);
    // AtTarget, penetrating every unit on its way.
    static BulletData PiercingAtTarget(BulletData bullet, IndividualAttribute* target,
                                       const engine::Vector3& end);
    // An attack-effect record of the unit against the opposing side, with damage CurrentAttack.
    static AttackEffectData OpposingEffect(IndividualAttribute& unit);
    // A cone in front of the unit: reach CurrentAtkDistance, full angle BaseAttackRange.
    static AttackEffectData Cone(IndividualAttribute& unit);
    // Runs `shot` `count` times, waiting kRepeatInterval (game time) after each.
    static engine::Task Repeat(int count, std::function<void()> shot);
};
