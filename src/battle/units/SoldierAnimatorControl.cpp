#include "battle/units/SoldierAnimatorControl.h"

QV_REGISTER_TYPE(SoldierAnimatorControl, engine::Component);

void SoldierAnimatorControl::AttackFinish() {}
void SoldierAnimatorControl::AttackOver() {}
