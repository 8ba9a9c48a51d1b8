// Fixture of the squad's unit kinds: the battle fixture in chapter 2 with a unit template for
// every own kind, a bullet template per kind, small effect templates (the laser beam with its two
// lines, the drain line), and one standing enemy 4 ahead of a soldier at the origin facing +z.
// Soldiers fight with attack 4 and attack distance 6; their muzzle is at (0, 0.6, 0.3) and the
// enemy's hit point at (0, 0.6, 4), so they aim straight along +z.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/effects/BulletBase.h"
#include "battle/units/IndividualAttack.h"
#include "game/battle/BattleFixture.h"

namespace battle_test {

class SoldierKindFixture : public BattleFixture {
protected:
    static constexpr float kAttack = 4;
    static constexpr float kDistance = 6;
    static constexpr float kEnemyHp = 1000;
    static constexpr engine::Vector3 kEnemyAt{0, 0, 4};

    SoldierKindFixture();

    // Destroys the battle and sets a new one up, for the next row of a table.
    void NewBattle();
    // A soldier of kind `id` at the origin with the fixture's attack and distance and shape
    // number `range` (BaseAttackRange); its kind component.
    IndividualAttack& Arm(int32_t id, float range = 2);
    // An enemy with kEnemyHp health at `at`.
    IndividualAttribute& Enemy(engine::Vector3 at = kEnemyAt);
    // Health the enemy has lost.
    static float Lost(const IndividualAttribute& enemy) { return kEnemyHp - enemy.CurrentHp(); }
    // The live projectiles, in creation order.
    std::vector<BulletBase*> Bullets() const;
    // Names of the objects under the unit's muzzle.
    static std::vector<std::string> MuzzleEffects(const IndividualAttribute& unit);
    // The objects under the battle's effect root named `name` + "(Clone)".
    std::vector<engine::GameObject*> Effects(const std::string& name) const;
    // Objects seen at least once, by identity.
    using Seen = std::vector<engine::Ref<engine::Object>>;
    // Steps `frames` frames, adding to `seen` what `found` reports now and after each frame.
    void Collect(int frames, const std::function<std::vector<engine::Object*>()>& found,
                 Seen& seen);
    // The bearing of `point` from the origin about the vertical, in degrees, positive towards +x.
    static float Bearing(const engine::Vector3& point);

    // Every own kind that has a class of its own.
    static const std::vector<int32_t> kKinds;

private:
    void WriteKindTemplates() const;
};

}  // namespace battle_test
