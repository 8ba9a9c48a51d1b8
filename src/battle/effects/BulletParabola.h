// BulletParabola: the arcing projectile. It climbs at up to 42 degrees and levels out as it
// nears its lock position, then ends there, running its attack effect.
#pragma once

#include "battle/effects/BulletBase.h"

class BulletParabola : public BulletBase {
    QV_TYPE(BulletParabola)

public:
    // The distance to the aim at launch.
    float distanceToTarget = 0;

protected:
    engine::Task BulletRun() override;
};
