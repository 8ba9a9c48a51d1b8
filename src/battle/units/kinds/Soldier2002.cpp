#include "battle/units/kinds/Soldier2002.h"

#include "battle/effects/BulletLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"

QV_REGISTER_TYPE(Soldier2002, IndividualAttack);

void Soldier2002::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (object.layer() != engine::LayerMask::NameToLayer("Default")) return;
    auto* bullet = object.GetComponent<BulletLine>();
    // A bullet already on its way out (it met the body too in this step) is not ended twice.
    if (bullet && !object.isDestroying()) bullet->DestroySelf();
}
