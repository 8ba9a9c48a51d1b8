// BulletLine: the straight projectile. It flies towards its lock position (re-aimed at the
// target's hit point while it follows) and ends there, running its attack effect.
#pragma once

#include "battle/effects/BulletBase.h"

class BulletLine : public BulletBase {
    QV_TYPE(BulletLine)

protected:
    engine::Task BulletRun() override;
};
