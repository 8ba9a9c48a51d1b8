// IndividualAttribute: the core component of every battle combatant: a squad soldier (Blue), an
// enemy (Red), the squad's shared health carrier on the control point (AttributeId 0) and the
// breakable loot box. It holds the unit's identity, side, base statistics and health, answers
// its current statistics with its buffs applied, takes every health change through
// CatchHPChange and runs the unit's death.
//
// Soldiers keep no health of their own: their hits go to the squad's pool as ENEMY_ATTACK
// (IndividualAttribute* origin, float value) to BloodAccount. Broadcasts to the battle overlay
// carry the unit's transform (engine::Transform*): ADD_BATTLE_BLOOD, REMOVE_BATTLE_BLOOD; the
// pop-up ADD_BUFF_SELECT_EFFECT carries (PropsType, std::string).
#pragma once

#include <cstdint>
#include <string>

#include "battle/units/BattleArray.h"
#include "battle/units/BuffData.h"
#include "battle/units/SoldierType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class IndividualBuff;

class IndividualAttribute : public engine::Component {
    QV_TYPE(IndividualAttribute)

public:
    // The Airman kind, the one unit of movement class Airman.
    static constexpr int32_t kAirmanId = 1101;
    // The boss of the boss area.
    static constexpr int32_t kBossId = 2006;
    // Seconds from a unit's death to the removal of its object.
    static constexpr float kDeathRemoveDelay = 2.5f;

    // Child "MainRoot" of the unit's object.
    engine::Ref<engine::Transform> MainRoot;
    // Child "MainRoot/MeshRoot": carries the animator.
    engine::Ref<engine::Transform> MeshRoot;
    // Child "MainRoot/EffectRoot": parent of attached effects.
    engine::Ref<engine::Transform> EffectRoot;
    // Child "MainRoot/InteractPoint".
    engine::Ref<engine::Transform> InteractPoint;
    // Child "MainRoot/BulletPoint": the muzzle; a unit without one is no combat unit for lists.
    engine::Ref<engine::Transform> BulletPoint;
    // Unit kind (1000.. soldiers, 2001.. enemies); 0 for the squad health carrier.
    int32_t AttributeId = 0;
    // Level used for the statistics.
    int32_t CurrentLevel = 0;
    // Side.
    BattleArray CurrentBattleArray = BattleArray::Red;
    // Movement class.
    SoldierType CurrentSoldierType = SoldierType::Normal;
    // Base move speed (squad units move at the player's speed instead).
    float BaseMoveSpeed = 0;
    // Damage per hit.
    float BaseAttack = 0;
    // Attacks per second.
    float BaseAtkSpeed = 0;
    // Attack and lock range.
    float BaseAttackDistance = 0;
    // Area radius of the unit's attack.
    float BaseAttackRange = 0;
    // Formation slot relative to the squad's control point.
    engine::Vector3 CurrentOffset;
    // May attack and may hurt by contact.
    bool CanAttack = false;
    // Killed by a kill volume: no loot, no kill event.
    bool InWater = false;

    // Combat unit set-up: InitRoot, InitData, InitComponent.
    void InitAttribute(int32_t soldierId, BattleArray battleArray);
    // Squad health carrier set-up with the squad's maximum health.
    void InitAttribute(float maxHp);
    // Breakable loot box set-up: side Red, one HitBackFree buff.
    void InitAttribute();
    // Finds the five child transforms; the first missing one is logged and ends the look-up.
    void InitRoot();
    // Fills the statistics of kind `soldierId` from the tables and the player's progress.
    void InitData(int32_t soldierId, BattleArray battleArray);
    // Adds the unit's companion components.
    void InitComponent();
    // Sets CurrentOffset.
    void RefurbishOffset(const engine::Vector3& offset);

    // Maximum health with buffs; in Double mode a Blue unit answers the live soldier count.
    float MaxHp() const;
    // Current health, never below 0; in Double mode a Blue unit answers the live soldier count.
    float CurrentHp() const;
    // Whether kind `soldierId` is one of the bomb throwers (2003, 2006, 2007): the only enemies
    // that look for targets and fire, and that stand once their target is within attack
    // distance.
    static bool IsBomber(int32_t soldierId);
    // Current health = the player's battle health.
    void SynCurrentHp();
    // Current attack with buffs.
    float CurrentAttack() const;
    // Current attacks per second with buffs.
    float CurrentAtkSpeed() const;
    // Current attack range with buffs.
    float CurrentAtkDistance() const;
    // Current move speed with buffs.
    float CurrentMoveSpeed() const;

    // The one entry point for health changes (value < 0 is damage); true only when the unit was
    // already at 0 health.
    virtual bool CatchHPChange(IndividualAttribute* origin, float value, bool isKill);

    // The buff operations below forward to the unit's IndividualBuff (nothing, or the neutral
    // answer, without one).
    // Adds a buff under the stacking rules.
    void AddBuff(const BuffData& buff);
    // Removes every buff caused by `origin`.
    void RemoveBuff(IndividualAttribute* origin);
    // Removes every buff of `type`.
    void RemoveBuff(BuffType type);
    // Removes every buff.
    void RemoveAllBuff();
    // Whether a buff of `type` is held.
    bool HasBuff(BuffType type) const;
    // The origin of the latest buff of `type`, or null.
    IndividualAttribute* GetBuffOrigin(BuffType type) const;
    // `value` with the buffs of `type` applied.
    float GetAdditionValue(BuffType type, float value) const;

    // Creates effect `name` under EffectRoot at local zero.
    void AddEffect(const std::string& name, bool isMoveToWorld);
    // Destroys the last attached instance of effect `name`.
    void RemoveEffect(const std::string& name);

    // Capsule collider radius; 1 without a capsule collider.
    float GetRadius() const;
    // Capsule collider height; 0.5 without a capsule collider.
    float GetHeight() const;
    // Health-bar anchor: MainRoot position + up x (height + 0.2).
    engine::Vector3 GetBloodPoint() const;
    // Where projectiles and effects aim: MainRoot position + up x (height x 0.5).
    engine::Vector3 GetHitPoint() const;

    // Runs the unit's death, once however often it is called; the squad health carrier never
    // dies.
    void DestorySelf();
    // True once the death has begun.
    bool IsDying() const { return dying_; }
    // Replaces this soldier by one of kind `soldierId` at the same place and slot.
    void ChangeWeapon(int32_t soldierId);

    // Contact with an attacking enemy's capsule (enter only).
    void OnCollisionEnter(const engine::Collision& collision) override;
    // The same contact rule for a touch reported as a trigger.
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // The squad health carrier: Blue with AttributeId 0.
    bool IsCarrier() const;
    IndividualBuff* Buffs() const;
    // The contact rule for a touch by `other`'s object.
    void TouchedBy(engine::GameObject& other);
    void InitEnemyData(int32_t soldierId);
    void InitTableSoldierData(int32_t soldierId);
    void InitPlayerSoldierData(int32_t soldierId);
    // Collider off, movement stopped: shared by the death and the weapon change.
    void StopActing();
    engine::Task DeathTask();
    void ShowDeathEffect(const std::string& name) const;

    float maxHp = 0;
    float currentHp = 0;
    bool dying_ = false;
};
