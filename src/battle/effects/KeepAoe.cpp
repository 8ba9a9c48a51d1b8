#include "battle/effects/KeepAoe.h"

QV_REGISTER_TYPE(KeepAoe, engine::Component);

void KeepAoe::InitAoe(float, float damageValue) {
    damage = damageValue;
}

void KeepAoe::OnTriggerEnter(engine::Collider&) {}
