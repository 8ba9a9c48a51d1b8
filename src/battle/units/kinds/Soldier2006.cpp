/*
 * Marks the landing point first, then builds the bomb for that same point; when MarkLanding gives
 * none, the attack ends there.
 */
#include "battle/units/kinds/Soldier2006.h"

#include "battle/units/kinds/BombThrow.h"

QV_REGISTER_TYPE(Soldier2006, IndividualAttack);

void Soldier2006::Attack() {
    const auto landing = BombThrow::MarkLanding(*this, Target(), true);
    if (landing) BombThrow::Throw(*this, CreateCostomBullet(*landing));
}

BulletData Soldier2006::CreateCostomBullet(const engine::Vector3& end) {
    return BombThrow::Bomb(*this, end);
}
