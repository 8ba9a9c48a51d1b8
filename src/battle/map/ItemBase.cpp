/*
 * Runs a pick-up from its drop to its reward, and the loot box that spawns more of them. A pick-up
 * may jump out first; a collector's touch then starts FlyTask, which ends in Collect, where
 * GetProps pays the reward and the object is destroyed. A SuitCase takes another path: bullets
 * lower boxHp in HitBox, and at 0 OpenTask plays the opening, drops the loot through CreateItem
 * and removes the box. The flags flying_ and collected_ keep the flight and the reward from
 * happening twice.
 */
#include "battle/map/ItemBase.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/effects/BulletBase.h"
#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/units/IndividualAttribute.h"
#include "battle/units/TableRead.h"
#include "core/data/ConfigReader.h"
#include "core/data/PlayerCtr.h"
#include "core/data/ResourcesType.h"
#include "core/services/AudioManager.h"
#include "core/services/Debugger.h"
#include "core/services/GameTools.h"
#include "core/services/NamedBroadcast.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/tasks/Waits.h"

QV_REGISTER_TYPE(ItemBase, engine::Component);

namespace {

// Jump-out: the farthest landing offset on each ground axis, the height of the arc, the game
// time of each half and the share of the remaining way covered per frame.
constexpr float kJumpSpread = 1.5f;
constexpr float kJumpHeight = 0.5f;
constexpr float kJumpHalfTime = 0.25f;
// The share applies per frame, so the way covered depends on the number of frames: 15 frames in
// one half leave 0.9^15, about 21%, of the distance.
constexpr float kJumpEase = 0.1f;
// Flight: the distance covered per frame and the distance at which the pick-up arrives.
constexpr float kFlyStep = 0.2f;
// Must stay well above kFlyStep: steps of 0.2 cannot leap over a circle of radius 0.5 around a
// target that stands still, so the flight does not overshoot and turn back.
constexpr float kArriveDistance = 0.5f;
// Healing: the player's health stat / kHealDivisor x kHealFactor, at least kHealFactor.
constexpr float kHealDivisor = 160.0f;
constexpr float kHealFactor = 5.0f;
// The fire-rate boost: doubles the soldier's rate for kBoostSeconds.
constexpr float kBoostSeconds = 15.0f;
constexpr const char* kBoostEffect = "ChangeBig";
// Loot box: game time from the opening to the loot, and from the loot to the box's removal.
constexpr float kOpenDelay = 0.5f;

void ShowPopup(PropsType type, const char* text) {
    NamedBroadcast::To({"BattleSceneWindow"}, GameEventType::ADD_BUFF_SELECT_EFFECT, type,
                       std::string(text));
}

void PlaySound(const char* name) {
    AudioManager::Instance().PlayBattleAudioEffect(name);
}

// One step of the jump: a share of the remaining way to `target` on the ground axes and to
// `height` upwards.
void EaseTowards(engine::Transform& transform, const engine::Vector3& target, float height) {
    engine::Vector3 position = transform.position();
    position.x += (target.x - position.x) * kJumpEase;
    position.z += (target.z - position.z) * kJumpEase;
    position.y += (height - position.y) * kJumpEase;
    transform.SetPosition(position);
}

}  // namespace

void ItemBase::InitItem(PropsType type, bool isJump) {
    propsType = type;
    boxHp = kBoxHp;
    // A loot box stays where it was placed, even when the caller asks for a jump.
    if (propsType != PropsType::SuitCase && isJump) Jump();
}

void ItemBase::Jump() {
    const engine::Vector3 offset{engine::Random::Range(-kJumpSpread, kJumpSpread), 0,
                                 engine::Random::Range(-kJumpSpread, kJumpSpread)};
    const engine::Vector3 start = transform().position();
    // The middle point is half the offset: an offset of (1.0, 0, -0.6) gives (0.5, 0, -0.3). The
    // task is kept so that FlyToTarget can stop it.
    jumpTask_ = StartTask(JumpTask(start, start + offset / 2, start + offset));
}

// The points are taken by value because the coroutine goes on after Jump has returned and its
// locals are gone.
engine::Task ItemBase::JumpTask(engine::Vector3 start, engine::Vector3 mid, engine::Vector3 end) {
    for (float clock = 0; clock < kJumpHalfTime; clock += engine::Time::deltaTime()) {
        // The first half aims at the midpoint and the raised height, the second at the landing
        // point and the starting height. The heights come from start.y, so the y of mid and end is
        // not used.
        EaseTowards(transform(), mid, start.y + kJumpHeight);
        co_await engine::NextFrame{};
    }
    for (float clock = 0; clock < kJumpHalfTime; clock += engine::Time::deltaTime()) {
        EaseTowards(transform(), end, start.y);
        co_await engine::NextFrame{};
    }
}

void ItemBase::FlyToTarget(engine::Transform* target) {
    // This test comes before flying_ is set, so a refused healing item stays on the ground and a
    // later touch can still collect it.
    if (propsType == PropsType::RecoverHP && SquadAtFullHealth()) return;
    // Another soldier's touch during the flight does not change the target or start a second
    // FlyTask.
    if (flying_) return;
    flying_ = true;
    // The flight alone moves the pick-up from here on.
    StopTask(jumpTask_);
    StartTask(FlyTask(target));
}

// Holding the target as a Ref lets the loop notice that the collector was destroyed on the way.
engine::Task ItemBase::FlyTask(engine::Ref<engine::Transform> target) {
    while (true) {
        // With the collector gone, the reward is paid on the spot instead of being lost.
        if (!target) {
            Collect();
            co_return;
        }
        const engine::Vector3 position = transform().position();
        const engine::Vector3 direction = (target->position() - position).normalized();
        // The direction is worked out again each frame, so the flight follows a moving collector.
        transform().SetPosition(position + direction * kFlyStep);
        if (engine::Vector3::Distance(transform().position(), target->position()) <
            kArriveDistance) {
            Collect();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void ItemBase::Collect() {
    GetProps();
    engine::Object::Destroy(&gameObject());
}

void ItemBase::GetProps() {
    // Set before the reward is paid, so a repeated call grants nothing.
    if (collected_) return;
    collected_ = true;
    const std::shared_ptr<PlayerModel> player = PlayerCtr::Instance().GetCurPlayerInfo();
    switch (propsType) {
        case PropsType::Coin:
            PlaySound("PickGold");
            // Without battle data the coin is not counted, though its sound has already played.
            if (BattleDataManager* data = BattleDataManager::TryGet())
                data->SetCurrentGoldCount(data->CurrentGoldCount() + 1);
            break;
        case PropsType::Diamond:
            PlaySound("PickItem");
            if (player) player->AddRes(ResourcesType::Diamond, 1, false);
            ShowPopup(PropsType::Diamond, "+1");
            break;
        case PropsType::RecoverHP:
            PlaySound("PickItem");
            if (player) {
                const float hp = player->GetChaInfo().hp;
                // Health 800 gives 800 / 160 * 5 = 25. Health 100 would give 3.125 and is raised
                // to 5; the minimum applies below 160.
                player->RefreshBattleHp(std::max(hp / kHealDivisor * kHealFactor, kHealFactor),
                                        false);
            }
            break;
        case PropsType::Character:
            PlaySound("PickItem");
            BoostRandomSoldier();
            ShowPopup(PropsType::Character, "+100%");
            break;
        case PropsType::Shield:
            PlaySound("PickItem");
            if (player) player->RefreshBattleBuffList(kShieldBuffId, false);
            ShowPopup(PropsType::Shield, "+1");
            break;
        // A SuitCase has no reward of its own; its content comes from DropLoot.
        default:
            break;
    }
}

void ItemBase::BoostRandomSoldier() {
    const BattleObjectManager* objects = BattleObjectManager::TryGet();
    if (!objects) return;
    const std::vector<IndividualAttribute*> squad = objects->GetSoldier(BattleArray::Blue);
    // The squad can be gone when a pick-up arrives: there is no one to boost.
    if (squad.empty()) return;
    // The upper end is excluded, as DropLoot's + 1 also relies on: a squad of 3 draws 0, 1 or 2,
    // each a valid index.
    const auto drawn = GameTools::GetRandomNum(0, static_cast<int32_t>(squad.size()));
    BuffData boost;
    boost.buffType = BuffType::AtkSpeedChange;
    boost.buffEffectName = kBoostEffect;
    boost.duration = kBoostSeconds;
    boost.paramType = ParamType::CurrentPercentage;
    // A share rather than a percentage: 1 adds the whole current rate once more, the +100% that
    // the popup shows.
    boost.buffParam = 1;
    boost.buffUpdateType = BuffUpdateType::Replace;
    squad[static_cast<size_t>(drawn)]->AddBuff(boost);
}

bool ItemBase::SquadAtFullHealth() {
    const BattleObjectManager* objects = BattleObjectManager::TryGet();
    const engine::Transform* point = objects ? objects->ControlPoint() : nullptr;
    const auto* carrier = point ? point->gameObject().GetComponent<IndividualAttribute>() : nullptr;
    // The unit at the control point stands for the whole squad. If it cannot be found the answer
    // is false, and a healing item is collected as usual.
    return carrier && carrier->CurrentHp() >= carrier->MaxHp();
}

void ItemBase::OnTriggerEnter(engine::Collider& other) {
    // Boxes react to bullets alone, so a soldier walking into one neither collects nor opens it.
    if (propsType == PropsType::SuitCase) {
        if (other.GetComponentInParent<BulletBase>()) HitBox();
        return;
    }
    if (IndividualAttribute* unit = Collector(other)) FlyToTarget(&unit->transform());
}

IndividualAttribute* ItemBase::Collector(engine::Collider& other) {
    if (other.gameObject().layer() != engine::LayerMask::NameToLayer("Soldier")) return nullptr;
    auto* unit = other.GetComponentInParent<IndividualAttribute>();
    if (!unit) return nullptr;
    const BattleDataManager* data = BattleDataManager::TryGet();
    const bool everyoneCollects = data && data->CurrentGamePlayMode == GamePlayMode::Double;
    // Outside Double mode, or without battle data, only the unit with the hero's id collects;
    // other soldiers pass over the item.
    return (everyoneCollects || unit->AttributeId == BattleObjectManager::kHeroId) ? unit : nullptr;
}

void ItemBase::HitBox() {
    // Hits during the opening delay stop here, so boxHp reaches 0 once and the loot drops once.
    if (boxHp <= 0) return;
    --boxHp;
    if (boxHp == 0) OpenBox();
    SetMeshTrigger("OnHit");
}

void ItemBase::SetMeshTrigger(std::string_view name) const {
    const engine::Transform* mesh = transform().Find("MainRoot/MeshRoot");
    if (auto* animator = mesh ? mesh->gameObject().GetComponent<engine::Animator>() : nullptr)
        animator->SetTrigger(name);
}

void ItemBase::OpenBox() {
    StartTask(OpenTask());
}

engine::Task ItemBase::OpenTask() {
    SetMeshTrigger("Die");
    // The loot appears 0.5 seconds after the opening and the box goes 0.5 seconds later, 1 second
    // in all.
    co_await engine::WaitSeconds{kOpenDelay};
    DropLoot();
    co_await engine::WaitSeconds{kOpenDelay};
    engine::Object::Destroy(&gameObject());
}

void ItemBase::DropLoot() const {
    const ConfigData* config = ConfigReader::configData.get();
    BattleObjectManager* objects = BattleObjectManager::TryGet();
    // Only the first row of the table is used, so it must exist before front() is called.
    if (!config || config->Table_Loot_Item.empty() || !objects) return;
    const Table_Loot_Item& loot = *config->Table_Loot_Item.front();
    const engine::Vector3 position = transform().position();
    const auto entries = static_cast<int32_t>(loot.itemNum.size());
    for (int32_t i = 0; i < entries; ++i) {
        // The table's item numbers are offset by kLootItemBase. Results outside Coin to Shield are
        // logged and skipped before the cast to PropsType; the other entries still drop.
        const int32_t kind = loot.itemNum[static_cast<size_t>(i)] - kLootItemBase;
        if (kind < static_cast<int32_t>(PropsType::Coin) ||
            kind > static_cast<int32_t>(PropsType::Shield)) {
            Debugger::LogError("Table_Loot_Item: item " +
                               std::to_string(loot.itemNum[static_cast<size_t>(i)]) +
                               " is no pick-up and is skipped");
            continue;
        }
        // The + 1 makes maxNum reachable: a minimum of 1 and a maximum of 3 call GetRandomNum(1,
        // 4) and give 1, 2 or 3.
        const int32_t count =
            GameTools::GetRandomNum(TableRead::At(loot.minNum, i, "Table_Loot_Item.minNum"),
                                    TableRead::At(loot.maxNum, i, "Table_Loot_Item.maxNum") + 1);
        // All copies start at the box's position; the jump requested by the last argument spreads
        // them out.
        for (int32_t n = 0; n < count; ++n)
            objects->CreateItem(static_cast<PropsType>(kind), position, true);
    }
}
