/*
 * Drains the target without bullets: Attack deals the damage and makes the beam line when there is
 * none, Update moves both ends of the line, and RemoveBeam destroys it on loss of the target or of
 * the unit.
 */
#include "battle/units/kinds/Soldier1015.h"

#include "battle/flow/BattleObjectManager.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/kinds/KindFire.h"
#include "core/data/PlayerCtr.h"
#include "core/data/PlayerModel.h"
#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"

QV_REGISTER_TYPE(Soldier1015, IndividualAttack);

void Soldier1015::Attack() {
    IndividualAttribute* target = Target();
    if (!KindFire::Ready(*attribute, target)) return;
    KindFire::Voice(*attribute);
    if (!lineAbsorb) lineAbsorb = BattleObjectManager::Instance().CreateLine("Absorb");
    target->CatchHPChange(attribute.get(), -attribute->CurrentAttack(), false);
    curAddHp += attribute->CurrentAttack();
    // With an attack of 0.4 the sum runs 0.4, 0.8, 1.2: the third attack heals 1 and keeps 0.2. A
    // sum of exactly 1 does not heal yet.
    if (curAddHp <= kHealStep) return;
    curAddHp -= kHealStep;
    if (const auto player = PlayerCtr::Instance().GetCurPlayerInfo()) {
        player->RefreshBattleHp(kHealStep, false);
    }
}

void Soldier1015::Update() {
    if (!lineAbsorb) return;
    const engine::Vector3 muzzle = attribute->BulletPoint->position();
    lineAbsorb->SetPosition(0, muzzle);
    const IndividualAttribute* target = Target();
    if (!target || muzzle == engine::Vector3::zero ||
        target->GetHitPoint() == engine::Vector3::zero) {
        RemoveBeam();
        return;
    }
    lineAbsorb->SetPosition(1, target->GetHitPoint());
}

void Soldier1015::OnDestroy() {
    IndividualAttack::OnDestroy();
    RemoveBeam();
}

void Soldier1015::RemoveBeam() {
    if (lineAbsorb) engine::Object::Destroy(&lineAbsorb->gameObject());
    // Clearing the reference makes a repeated call do nothing and lets the next Attack create a
    // new line.
    lineAbsorb = nullptr;
}
