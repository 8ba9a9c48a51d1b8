// BulletParabola: the arcing projectile. It climbs at up to 42 degrees and levels out as it
// nears its lock position, then ends there, running its attack effect.
#pragma once

#include "battle/effects/BulletBase.h"

class BulletParabola : public BulletBase {
    QV_TYPE(BulletParabola)

public:
    // Pitch in degrees per unit of remaining share of the launch distance; negative lifts.
    static constexpr float kPitchScale = 50;
    // The steepest climb and dive in degrees.
    static constexpr float kMaxPitch = 42;
    // The pitch where the remaining distance is exactly 0.
    static constexpr float kLevelPitch = -0.1f;

    // The distance to the aim at launch.
    float distanceToTarget = 0;

    // The pitch about its own sideways axis at `distance` from the lock position (negative
    // lifts the nose).
    float Pitch(float distance) const;

protected:
    engine::Task BulletRun() override;
};
