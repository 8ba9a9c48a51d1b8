// Fixture of the projectile and area-effect tests: the battle fixture in chapter 2 with a small
// bullet template (a 0.2 trigger sphere on a kinematic body, layer "Default"), a marker effect, a
// lingering-zone effect (a 1.0 trigger sphere on a kinematic body) and the chain line; standing
// enemies with kEnemyHp health; and an attack effect that records every run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/effects/AttackEffectBase.h"
#include "battle/effects/BulletBase.h"
#include "game/battle/BattleFixture.h"

namespace battle_test {

// An attack effect that records each run: its target (none for a point), its position and how
// many squad hits had been reported before it.
class RecordingEffect : public AttackEffectBase {
public:
    struct Run {
        IndividualAttribute* target;
        engine::Vector3 position;
        size_t attacksBefore;
    };
    explicit RecordingEffect(const std::vector<std::pair<IndividualAttribute*, float>>& attacks)
        : AttackEffectBase({}), attacks_(attacks) {}

    std::vector<Run> runs;

    void RunAttackEffect(IndividualAttribute* target,
                         const engine::Vector3& targetPosition) override {
        runs.push_back({target, targetPosition, attacks_.size()});
    }

private:
    const std::vector<std::pair<IndividualAttribute*, float>>& attacks_;
};

class ShotFixture : public BattleFixture {
protected:
    static constexpr float kEnemyHp = 1000;
    // Template names under "Soldier/" and "Effects/".
    static constexpr const char* kBullet = "Shot/Bullet";
    static constexpr const char* kMark = "Mark";
    static constexpr const char* kZone = "Zone";

    ShotFixture();

    // A standing enemy (kind 2001, layer "Enemy") at `at`.
    IndividualAttribute& Enemy(engine::Vector3 at);
    // An own soldier (kind 1003, layer "Soldier") at `at`, facing +z; its muzzle is 0.6 up and
    // 0.3 ahead.
    IndividualAttribute& Soldier(engine::Vector3 at = {});
    // Health the enemy has lost.
    static float Lost(const IndividualAttribute& enemy) { return kEnemyHp - enemy.CurrentHp(); }
    // A new recording effect.
    std::shared_ptr<RecordingEffect> Recorder() const {
        return std::make_shared<RecordingEffect>(attacks);
    }
    // `shooter` fires `data` from the fixture's bullet template; its projectile component.
    BulletBase* Fire(IndividualAttribute& shooter, BulletData data);
    // The live objects under the battle's effect root named `name` + "(Clone)".
    std::vector<engine::GameObject*> Effects(const std::string& name) const;
};

}  // namespace battle_test
