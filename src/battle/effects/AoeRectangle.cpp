#include "battle/effects/AoeRectangle.h"

void AoeRectangle::RunAttackEffect(IndividualAttribute*, const engine::Vector3&) {}
