// ItemBase: one pick-up on the battle ground. It jumps out of the spot where it is created, flies
// to the soldier that touches it (in Normal mode only the hero collects; in Double mode any own
// unit does) and applies its effect on arrival: a coin for the battle, a diamond for the player,
// health for the squad, a fire-rate boost for one soldier or the squad's shield. A loot box
// (SuitCase) is not collected: projectiles break it after kBoxHp hits and it spills the loot of
// row 0 of Table_Loot_Item.
//
// A pick-up flies at most once and is applied at most once, however many soldiers touch it in
// one step and however often CatchAllCoin calls it.
#pragma once

#include <cstdint>
#include <string_view>

#include "battle/units/PropsType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/TaskHandle.h"

class IndividualAttribute;

class ItemBase : public engine::Component {
    QV_TYPE(ItemBase)

public:
    // Hits a loot box takes before it opens.
    static constexpr int32_t kBoxHp = 10;
    // Loot item ids are the pick-up kind plus this base (1020 is a coin).
    static constexpr int32_t kLootItemBase = 1020;
    // The saved battle buff of the team shield.
    static constexpr int32_t kShieldBuffId = 16;

    // The pick-up's kind.
    PropsType propsType = PropsType::Coin;
    // Hits a loot box can still take.
    int32_t boxHp = 0;

    // Stores the kind, sets boxHp and, unless it is a loot box, jumps out when `isJump`.
    void InitItem(PropsType type, bool isJump);
    // The jump-out: half a second over a random nearby spot and down onto it.
    void Jump();
    // Flies to `target` and is collected there (at once when the target is gone); a health
    // pick-up stays on the ground while the squad is at full health. Ignored once flying.
    void FlyToTarget(engine::Transform* target);
    // Starts the opening of a loot box.
    void OpenBox();
    // Applies the pick-up, once.
    void GetProps();
    PropsType GetPropsType() const { return propsType; }

    // A soldier collects the pick-up; a projectile hits the loot box.
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // The unit `other` belongs to when it may collect pick-ups in this battle's mode, else null.
    static IndividualAttribute* Collector(engine::Collider& other);
    // Whether the squad's health carrier is at its maximum health.
    static bool SquadAtFullHealth();
    // A projectile hit on the loot box.
    void HitBox();
    // Sets trigger `name` on the animator of "MainRoot/MeshRoot".
    void SetMeshTrigger(std::string_view name) const;
    // Applies the pick-up and destroys it.
    void Collect();
    // The boost of one soldier drawn at random; nothing with an empty squad.
    static void BoostRandomSoldier();
    // The loot of row 0 of Table_Loot_Item, dropped jumping at the box's position.
    void DropLoot() const;

    engine::Task JumpTask(engine::Vector3 start, engine::Vector3 mid, engine::Vector3 end);
    engine::Task FlyTask(engine::Ref<engine::Transform> target);
    engine::Task OpenTask();

    engine::TaskHandle jumpTask_;
    bool flying_ = false;
    bool collected_ = false;
};
