/*
 * Attack throws only if MarkLanding gives a landing point, which CreateCostomBullet then uses as
 * the end of the bomb's flight.
 */
#include "battle/units/kinds/Soldier2007.h"

#include "battle/units/kinds/BombThrow.h"

QV_REGISTER_TYPE(Soldier2007, IndividualAttack);

void Soldier2007::Attack() {
    const auto landing = BombThrow::MarkLanding(*this, Target(), true);
    if (landing) BombThrow::Throw(*this, CreateCostomBullet(*landing));
}

BulletData Soldier2007::CreateCostomBullet(const engine::Vector3& end) {
    return BombThrow::Bomb(*this, end);
}
