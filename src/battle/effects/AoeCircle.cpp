#include "battle/effects/AoeCircle.h"

void AoeCircle::RunAttackEffect(IndividualAttribute*, const engine::Vector3&) {}
