#include "battle/effects/LightChain.h"

void LightChain::RunAttackEffect(IndividualAttribute*, const engine::Vector3&) {}
