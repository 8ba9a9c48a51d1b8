#include "battle/effects/AoeSector.h"

void AoeSector::RunAttackEffect(IndividualAttribute*, const engine::Vector3&) {}
