// Soldier1011: the laser: a beam that sweeps 2 degrees per frame from the left edge to the right
// edge of a cone of BaseAttackRange degrees around the aim, hurting each enemy it crosses once;
// enlarged, 3 to 5 beams start 0.1 s apart and sweep side by side.
#pragma once

#include <utility>
#include <vector>

#include "battle/units/IndividualAttack.h"
#include "engine/math/Vector3.h"

class Soldier1011 final : public IndividualAttack {
    QV_TYPE(Soldier1011)

public:
    // Degrees the beam turns per frame.
    static constexpr int kSweepStep = 2;
    // Bounds of an enlarged unit's sweep count, the upper one excluded.
    static constexpr int kMinSweeps = 3;
    static constexpr int kMaxSweepsExcluded = 6;

    // The units one beam has hurt.
    using HitList = std::vector<engine::Ref<engine::Transform>>;
    // Each running beam with the units it has hurt. A sweep enters its beam when it starts and
    // leaves when it ends, so the sweeps of earlier attacks keep their own lists.
    std::vector<std::pair<engine::Ref<engine::GameObject>, HitList>> atkedSoldier;

    // The voice and one sweep, or the enlarged unit's sweeps.
    void Attack() override;
    // Hurts every enemy along the ray from `start` that `beam` has not hurt yet.
    void AttackEnemy(const engine::Ref<engine::GameObject>& beam, const engine::Vector3& start,
                     const engine::Vector3& direction, float length);
    // Also removes the beams of sweeps the unit's removal cut short.
    void OnDestroy() override;

private:
    // One beam turning from the start ray `left` across the cone.
    engine::Task Sweep(engine::Vector3 left);
    // Both lines of `beam` from `from` to `to`.
    static void DrawBeam(const engine::GameObject& beam, const engine::Vector3& from,
                         const engine::Vector3& to);
};
