/*
 * Holds back the enemies that a derived area listed and starts them through their IndividualSeeker
 * when a soldier's collider arrives.
 */
#include "battle/map/EnemyGroupArea.h"

#include "battle/units/IndividualAttribute.h"
#include "battle/units/IndividualSeeker.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"

QV_REGISTER_TYPE(EnemyGroupArea, engine::Component);

void EnemyGroupArea::AllAttack() {
    for (const engine::Ref<IndividualAttribute>& enemy : curEnemyList) {
        // A listed enemy can be destroyed before the squad arrives; its reference then tests
        // false.
        if (!enemy) continue;
        if (auto* seeker = enemy->gameObject().GetComponent<IndividualSeeker>()) {
            seeker->SeekerSwitch = true;
        }
    }
    curEnemyList.clear();
}

void EnemyGroupArea::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().layer() == engine::LayerMask::NameToLayer("Soldier")) AllAttack();
}
