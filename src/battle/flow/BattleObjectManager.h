// BattleObjectManager: the factory and registry of one battle's live objects on the battle's
// "ControlRoot": units of both sides, projectiles, effects, beam lines, obstacles and pick-ups,
// each built from an object template by resource path. It tells which units of a side are
// alive, drops the loot of dead enemies and collects the coins at victory. Objects are not
// pooled. The registry holds weak handles, so a unit that is gone is never handed out.
//
// Callers outside the battle reach it through TryGet(), which never creates a manager.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/effects/BulletData.h"
#include "battle/units/BattleArray.h"
#include "battle/units/BuffData.h"
#include "battle/units/PropsType.h"
#include "core/services/SceneSingleton.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class BulletBase;
class IndividualAttribute;

namespace engine {
class LineRenderer;
}

class BattleObjectManager : public SceneSingleton<BattleObjectManager> {
    QV_TYPE(BattleObjectManager)

public:
    // Hero kind: the last one created is mainHero.
    static constexpr int32_t kHeroId = 1000;
    // Parents of units, projectiles, effects and pick-ups below "ControlRoot".
    engine::Ref<engine::Transform> soldierRoot;
    engine::Ref<engine::Transform> bulletRoot;
    engine::Ref<engine::Transform> effectRoot;
    engine::Ref<engine::Transform> itemRoot;
    // The last hero (kind 1000) created; none in a battle without one.
    engine::Ref<engine::Transform> mainHero;
    // Registered projectiles, in creation order.
    std::vector<engine::Ref<BulletBase>> battleBulletList;
    // Registered units and loot boxes, in creation order.
    std::vector<engine::Ref<IndividualAttribute>> battleSoldierList;
    // The squad's control point: child "ControlPoint".
    engine::Ref<engine::Transform> controlPoint;

    // Finds the parents below this object.
    void InitRoot();
    // Empties the registries.
    void InitData();

    // A unit of kind `soldierId` for `battleArray` at `root`'s transformation of
    // `localPosition` (the soldier root when `root` is null), or null when it has no template.
    IndividualAttribute* CreateSolider(int32_t soldierId, engine::Transform* root,
                                       const engine::Vector3& localPosition,
                                       BattleArray battleArray);
    // "Soldier/Soldier<id>/Soldier<id>", with "_Original" appended for an original template.
    static std::string SoldierTemplatePath(int32_t soldierId, bool original);
    // Whether kind `soldierId` of `battleArray` has a unit template in this battle's mode.
    bool HasSoldierTemplate(int32_t soldierId, BattleArray battleArray) const;
    // Every registered unit that exists, is of `battleArray` and has a bullet point, in
    // registry order.
    std::vector<IndividualAttribute*> GetSoldier(BattleArray battleArray) const;
    // Removes the first registry entry of `attribute`.
    void RemoveSoldier(const IndividualAttribute* attribute);
    // Gives each live own unit the formation slot of its place in GetSoldier(Blue).
    void RefurbishOffset();
    // Applies a battle buff: MaxHPChange and Shield to the squad health carrier, every other
    // type to each live own unit.
    void AddBuffToAllSoldier(const BuffData& buff);
    // The squad's control point.
    engine::Transform* ControlPoint() const { return controlPoint.get(); }

    // A projectile from template "Soldier/" + `bulletData.bulletName` at `attribute`'s bullet
    // point, flown by the component class `bulletType` (a plain BulletBase when that names no
    // projectile class), started and registered; null without a template.
    engine::GameObject* CreateBullet(IndividualAttribute* attribute, BulletData bulletData);
    // Removes the first registry entry of `bullet`.
    void RemoveBullet(const BulletBase* bullet);

    // Effect `name` under `root` at local `position` (moved under the effect root keeping its
    // world position when `isMoveToWorld`), or under the effect root; `particleValue` other than
    // 1 is the particles' start lifetime of the new instance. Null (logged) without a template.
    engine::GameObject* CreateEffect(const std::string& name, engine::Transform* root,
                                     const engine::Vector3& position, bool isMoveToWorld,
                                     float particleValue);
    // A beam line `name` from `begin`'s to `end`'s hit point, kept up each frame for `duration`
    // seconds of game time or until either unit is gone, then destroyed.
    void CreateLine(const std::string& name, IndividualAttribute* begin, IndividualAttribute* end,
                    float duration);
    // The line renderer of a new instance of effect `name`; the caller moves and destroys it.
    engine::LineRenderer* CreateLine(const std::string& name);
    // A new instance of effect `name` under the effect root.
    engine::GameObject* CreateLines(const std::string& name);

    // Map object `name` ("Stage/" + name) under `root` at local `position`, turned by a random
    // quarter turn when asked; null (logged) without a template.
    engine::GameObject* CreateObstacle(const std::string& name, engine::Transform* root,
                                       const engine::Vector3& position, bool useRandomRotation);
    // Pick-up `propsType` at world position `pos`; without a template it is logged and nothing
    // is made.
    void CreateItem(PropsType propsType, const engine::Vector3& pos, bool isJump);

    // Destroys the level map ("SceneRoot" beside this object's parent), then the whole battle.
    void DestoryScene();
    // The loot of an enemy that died at `position`.
    void EnemyDieItem(const engine::Vector3& position);
    // Every coin on the ground flies to the hero.
    void CatchAllCoin();

protected:
    void SingletonAwake() override;

private:
    engine::Task LineTask(engine::Ref<engine::GameObject> line,
                          engine::Ref<IndividualAttribute> begin,
                          engine::Ref<IndividualAttribute> end, float duration);
    // The instance of "Effects/" + name under `parent` at local `position`, its particles'
    // start lifetime set to `particleValue` unless that is 1; null (logged) without a template.
    engine::GameObject* InstantiateEffect(const std::string& name, engine::Transform* parent,
                                          const engine::Vector3& position, float particleValue);
    // The template of a unit of this kind and side in the running battle: "_Original" for own
    // units in Double mode.
    std::string TemplatePathFor(int32_t soldierId, BattleArray battleArray) const;
};
