// BulletData: the record a projectile flies by, filled by the shooter and owned by the
// projectile that receives it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class AttackEffectBase;
class IndividualAttribute;

class BulletData {
public:
    // Travel speed in world units per second.
    float speed = 15;
    // Class name of the projectile component.
    std::string bulletType = "BulletParabola";
    // Template name under "Soldier/".
    std::string bulletName;
    // Effect shown at a hit unit's hit point; empty for none.
    std::string hitEffectName;
    // Damage done to a unit it hits.
    float bulletAttack = 0;
    // The shooter; decides which side the projectile hurts.
    engine::Ref<IndividualAttribute> bulletOrigin;
    // The unit aimed at, if any.
    engine::Ref<IndividualAttribute> bulletTarget;
    // The end point.
    engine::Vector3 bulletFarthestPosition;
    // Keeps flying after hurting a unit.
    bool canPenetrate = false;
    // Re-aims at the target's hit point every frame.
    bool canFollow = false;
    // Run on a hit or at the end point; none for no effect.
    std::shared_ptr<AttackEffectBase> bulletAttackEffect;
};
