/*
 * Throws a bomb in two steps: MarkLanding gives the landing point, and without one no bomb is
 * built or thrown.
 */
#include "battle/units/kinds/Soldier2003.h"

#include "battle/units/kinds/BombThrow.h"

QV_REGISTER_TYPE(Soldier2003, IndividualAttack);

void Soldier2003::Attack() {
    const auto landing = BombThrow::MarkLanding(*this, Target(), false);
    if (landing) BombThrow::Throw(*this, CreateCostomBullet(*landing));
}

BulletData Soldier2003::CreateCostomBullet(const engine::Vector3& end) {
    return BombThrow::Bomb(*this, end);
}
