/*
 * Kills enemies on contact and passes the result on by hand: first FinishArea's victory check, if
 * the map has such a zone, then a message addressed to the HUD window alone.
 */
#include "battle/map/DieBoxArea.h"

#include "battle/map/FinishArea.h"
#include "battle/units/IndividualAttribute.h"
#include "core/services/NamedBroadcast.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

QV_REGISTER_TYPE(DieBoxArea, engine::Component);

void DieBoxArea::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().layer() != engine::LayerMask::NameToLayer("Enemy")) return;
    // Projectiles and effects on the enemies' layer belong to no unit.
    auto* enemy = other.GetComponentInParent<IndividualAttribute>();
    if (!enemy) return;
    // A true result means the enemy was dead before this call, so a second collider of the same
    // body does not repeat the victory check and the HUD message.
    const bool wasDead = enemy->CatchHPChange(nullptr, 0.0f, true);
    if (wasDead) return;
    if (FinishArea* zone = engine::World::Current().FindObjectOfType<FinishArea>()) {
        zone->ShowWin();
    }
    NamedBroadcast::To({"BattleMainWindow"}, GameEventType::ENEMY_DIE);
}
