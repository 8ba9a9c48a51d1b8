/*
 * Stands between the battle's hit events and the health pool kept in the player's data. GetDamage
 * decides whether a hit counts and passes it to the player; SoldierHpChange then reads the pool
 * back and works out the difference to show. currentHp is therefore a copy, refreshed from the
 * player and not reduced by the hit itself. An empty pool can lead to a RECORD_CLOSE broadcast,
 * which this component also listens for, and that opens the result window. InitBloodAccount has to
 * run before hits can reach the pool, because the copy starts at 0.
 */
#include "battle/control/BloodAccount.h"

#include <algorithm>

#include "battle/flow/BattleDataManager.h"
#include "battle/units/BuffType.h"
#include "battle/units/IndividualAttribute.h"
#include "core/data/PlayerCtr.h"
#include "core/data/PlayerModel.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "engine/core/Time.h"
#include "platform/ThirdSdkRecorder.h"
#include "ui/framework/WindowManager.h"

QV_REGISTER_TYPE(BloodAccount, engine::Component);

void BloodAccount::Awake() {
    damageCd = 1;
    curDamageCd = 0;
    const engine::TypeInfo& self = StaticType();
    EventCenter::AddListener(GameEventType::ENEMY_ATTACK, self,
                             CallBack<IndividualAttribute*, float>(this, &BloodAccount::GetDamage));
    EventCenter::AddListener(GameEventType::SOLDIER_HP_CHANGE, self,
                             CallBack<>(this, &BloodAccount::SoldierHpChange));
    EventCenter::AddListener(GameEventType::RECORD_CLOSE, self,
                             CallBack<>(this, &BloodAccount::RecordClose));
}

void BloodAccount::Update() {
    // The clamp must end at exactly 0: GetDamage tests for `!= 0`, so a remainder below zero would
    // block hits for good.
    curDamageCd = std::max(curDamageCd - engine::Time::deltaTime(), 0.0f);
}

void BloodAccount::OnDestroy() {
    const engine::TypeInfo& self = StaticType();
    // Event, type and callback repeat those given in Awake; a listener added there needs its
    // counterpart here.
    EventCenter::RemoveListener(
        GameEventType::ENEMY_ATTACK, self,
        CallBack<IndividualAttribute*, float>(this, &BloodAccount::GetDamage));
    EventCenter::RemoveListener(GameEventType::SOLDIER_HP_CHANGE, self,
                                CallBack<>(this, &BloodAccount::SoldierHpChange));
    EventCenter::RemoveListener(GameEventType::RECORD_CLOSE, self,
                                CallBack<>(this, &BloodAccount::RecordClose));
}

void BloodAccount::InitBloodAccount() {
    attribute = GetComponent<IndividualAttribute>();
    // Without a carrier both health values keep their defaults.
    if (!attribute) return;
    maxHp = attribute->MaxHp();
    currentHp = attribute->CurrentHp();
}

void BloodAccount::GetDamage(IndividualAttribute* origin, float damage) {
    // A blast that deals nothing (grenades, bombs) is no hit: it neither uses up a shield nor
    // starts the cool-down.
    if (damage == 0) return;
    // With a cool-down of 1, a hit 0.4 seconds after the last one finds 0.6 left and is dropped.
    // This comes before the shield test, so a dropped hit does not cost the shield.
    if (curDamageCd != 0) return;
    const auto player = PlayerCtr::Instance().GetCurPlayerInfo();
    // The shield goes from the carrier and from the player's saved buffs. It starts the cool-down
    // too, so the next hit in the same burst does not reach the health.
    if (attribute && attribute->HasBuff(BuffType::Shield)) {
        attribute->RemoveBuff(BuffType::Shield);
        if (player) player->RefreshBattleBuffList(kShieldBuffId, true);
        curDamageCd = damageCd;
        return;
    }
    if (currentHp > 0) {
        curDamageCd = damageCd;
        if (player) player->RefreshBattleHp(damage, false);
    }
    curDamageOrigin = origin;
}

void BloodAccount::SoldierHpChange() {
    const auto player = PlayerCtr::Instance().GetCurPlayerInfo();
    if (!player) return;
    // Taken before the copy is refreshed, since the carrier is told the difference: from 100 to 70
    // it gets -30.
    const float old = currentHp;
    currentHp = player->GetCurBattleHp();
    BattleDataManager* data = BattleDataManager::TryGet();
    // GameOver is asked only once the pool is empty. If it returns false, the change is shown on
    // the carrier like any other.
    if (currentHp <= 0 && data && data->GameOver()) {
        ThirdSdkRecorder::StopRecord();
        EventCenter::Broadcast(GameEventType::RECORD_CLOSE, {&StaticType()});
        return;
    }
    if (attribute) attribute->CatchHPChange(curDamageOrigin.get(), currentHp - old, false);
}

void BloodAccount::RecordClose() {
    // The result window opens at normal speed, whatever time scale the battle was running at.
    engine::Time::setTimeScale(1.0f);
    const BattleDataManager* data = BattleDataManager::TryGet();
    const bool isDouble = data && data->CurrentGamePlayMode == GamePlayMode::Double;
    WindowManager::Instance().OpenWindow(WindowName::FailedResultWindow, isDouble);
}
