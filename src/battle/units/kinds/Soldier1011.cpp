/*
 * Hurts enemies by casting a ray along a turning beam rather than by firing bullets. Attack works
 * out the start ray once and starts one or more Sweep tasks; each creates its own beam, enters it
 * in atkedSoldier, then draws it and applies damage once per frame. The beam is the key by which
 * AttackEnemy finds the units already hurt, so the entry has to exist before the first call.
 * OnDestroy removes the beams still listed when the unit goes.
 */
#include "battle/units/kinds/Soldier1011.h"

#include <algorithm>

#include "battle/flow/BattleObjectManager.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/kinds/KindAim.h"
#include "battle/units/kinds/KindFire.h"
#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tasks/Waits.h"

QV_REGISTER_TYPE(Soldier1011, IndividualAttack);

void Soldier1011::Attack() {
    const IndividualAttribute* target = Target();
    if (!KindFire::Ready(*attribute, target)) return;
    KindFire::Voice(*attribute);
    // Subtracting the muzzle leaves a bare offset, which can be turned about the origin and added
    // to wherever the muzzle is in a later frame.
    const engine::Vector3 aim =
        KindAim::AimPoint(*attribute, target) - attribute->BulletPoint->position();
    const engine::Vector3 left = KindAim::TurnedDirection(aim, -attribute->BaseAttackRange / 2);
    if (!KindAim::IsEnlarged(*attribute)) {
        StartTask(Sweep(left));
        return;
    }
    const int count = engine::Random::Range(kMinSweeps, kMaxSweepsExcluded);
    // Each repeat starts a sweep without waiting for it to end, so sweeps can overlap; they share
    // the start ray worked out at the attack.
    StartTask(KindFire::Repeat(count, [this, left] { StartTask(Sweep(left)); }));
}

engine::Task Soldier1011::Sweep(engine::Vector3 left) {
    const engine::Ref<engine::GameObject> beam =
        BattleObjectManager::Instance().CreateLines("LaserEyes");
    if (!beam) co_return;
    atkedSoldier.emplace_back(beam, HitList{});
    // With a BaseAttackRange of 60 the start ray lies 30 degrees left of the aim and i runs 1, 3,
    // up to 59: 30 frames from 29 degrees left to 29 degrees right. The beam is tested as well
    // because it may be destroyed between frames.
    for (int i = 1; static_cast<float>(i) < attribute->BaseAttackRange && beam; i += kSweepStep) {
        const engine::Vector3 muzzle = attribute->BulletPoint->position();
        const engine::Vector3 end = muzzle + KindAim::TurnedDirection(left, static_cast<float>(i));
        DrawBeam(*beam, muzzle, end);
        AttackEnemy(beam, muzzle, (end - muzzle).normalized(), attribute->CurrentAtkDistance());
        co_await engine::NextFrame{};
    }
    // Other sweeps may have added or removed entries during the waits, so the entry is found by
    // its beam; an index or iterator kept from the start could be stale.
    std::erase_if(atkedSoldier, [&beam](const auto& entry) { return entry.first == beam; });
    engine::Object::Destroy(beam);
}

void Soldier1011::DrawBeam(const engine::GameObject& beam, const engine::Vector3& from,
                           const engine::Vector3& to) {
    for (int child = 0; child < 2; ++child) {
        const engine::Transform* part = beam.transform().GetChild(child);
        auto* line = part ? part->GetComponent<engine::LineRenderer>() : nullptr;
        if (!line) continue;
        line->SetPosition(0, from);
        line->SetPosition(1, to);
    }
}

void Soldier1011::AttackEnemy(const engine::Ref<engine::GameObject>& beam,
                              const engine::Vector3& start, const engine::Vector3& direction,
                              float length) {
    const auto entry = std::find_if(atkedSoldier.begin(), atkedSoldier.end(),
                                    [&beam](const auto& e) { return e.first == beam; });
    if (entry == atkedSoldier.end()) return;
    HitList& hit = entry->second;
    const int enemy = engine::LayerMask::NameToLayer("Enemy");
    for (const engine::RaycastHit& ray : engine::Physics::RaycastAll(start, direction, length)) {
        engine::GameObject& object = ray.collider->gameObject();
        const engine::Ref<engine::Transform> unit = &object.transform();
        if (object.layer() != enemy || std::find(hit.begin(), hit.end(), unit) != hit.end()) {
            continue;
        }
        // Listed even if the object turns out to have no IndividualAttribute, so it is passed over
        // in later frames of this beam.
        hit.push_back(unit);
        if (auto* enemyUnit = object.GetComponent<IndividualAttribute>()) {
            enemyUnit->CatchHPChange(attribute.get(), -attribute->CurrentAttack(), false);
        }
    }
}

void Soldier1011::OnDestroy() {
    IndividualAttack::OnDestroy();
    for (const auto& [beam, hit] : atkedSoldier) engine::Object::Destroy(beam);
}
