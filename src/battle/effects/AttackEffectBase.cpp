#include "battle/effects/AttackEffectBase.h"

void AttackEffectBase::RunAttackEffect(IndividualAttribute*, const engine::Vector3&) {}
