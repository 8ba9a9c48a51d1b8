#include "battle/effects/AoeCircleKeep.h"

void AoeCircleKeep::RunAttackEffect(IndividualAttribute*, const engine::Vector3&) {}
