#include "battle/effects/BuffBullet.h"

void BuffBullet::RunAttackEffect(IndividualAttribute*, const engine::Vector3&) {}
