// BombThrow: the throw the bomber kinds share. The bomber marks the target's position with a
// countdown circle the size of the blast and lobs a bomb that covers the straight distance in one
// attack period and blasts where it lands. Circle and bomb go into the bomber's effect list, so a
// bomber that dies takes both with it.
#pragma once

#include <optional>

#include "battle/effects/BulletData.h"
#include "engine/math/Vector3.h"

class IndividualAttack;
class IndividualAttribute;

class BombThrow {
public:
    // Seconds the circle outlasts the attack period.
    static constexpr float kCircleExtraSeconds = 0.5f;
    // Seconds until the circle's particles stop emitting.
    static constexpr float kCircleEmissionSeconds = 0.2f;

    // Marks the landing point at `target`'s position with the countdown circle, the bomber
    // turned to it first when `faceTarget`; nothing when the bomber may not attack or has no
    // target.
    static std::optional<engine::Vector3> MarkLanding(IndividualAttack& bomber,
                                                      const IndividualAttribute* target,
                                                      bool faceTarget);
    // Launches `bomb` and keeps it in the bomber's effect list.
    static void Throw(IndividualAttack& bomber, BulletData bomb);
    // The bomb to `end`: an arcing projectile without damage of its own, carrying the blast.
    static BulletData Bomb(IndividualAttack& bomber, const engine::Vector3& end);
};
