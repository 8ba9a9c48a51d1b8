/*
 * Starts and tears down battles on request of two events and keeps a handle to the standing one. A
 * create request instantiates the battle template and hands over to BattleMain; a tear-down
 * destroys the battle, frees unused resources a frame later and may start a delayed rebuild, which
 * comes back through the same create method.
 */
#include "battle/flow/BattleSceneControl.h"

#include <memory>
#include <string>

#include "battle/flow/BattleMain.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/map/MapContentCheck.h"
#include "core/data/ConfigReader.h"
#include "core/data/PlayerCtr.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"

QV_REGISTER_TYPE(BattleSceneControl, engine::Component);

void BattleSceneControl::Awake() {
    EventCenter::AddListener(GameEventType::BATTLE_SCENCE_DESTORY, GetType(),
                             CallBack<bool>(this, &BattleSceneControl::BattleSceneDestory));
    EventCenter::AddListener(
        GameEventType::BATTLE_SCENCE_CREATE, GetType(),
        CallBack<int32_t, int32_t, bool>(this, &BattleSceneControl::BattleSceneCreate));
}

// The callbacks hold this object, so each listener added in Awake is removed here with the same
// event, type and method.
void BattleSceneControl::OnDestroy() {
    EventCenter::RemoveListener(GameEventType::BATTLE_SCENCE_DESTORY, GetType(),
                                CallBack<bool>(this, &BattleSceneControl::BattleSceneDestory));
    EventCenter::RemoveListener(
        GameEventType::BATTLE_SCENCE_CREATE, GetType(),
        CallBack<int32_t, int32_t, bool>(this, &BattleSceneControl::BattleSceneCreate));
}

// A battle marked for destruction already counts as gone, so a new one may be created in the same
// frame as the tear-down.
engine::GameObject* BattleSceneControl::CurrentBattle() const {
    engine::GameObject* battle = battle_.get();
    return battle && !battle->isDestroying() ? battle : nullptr;
}

void BattleSceneControl::BattleSceneCreate(int32_t chap, int32_t level, bool isSpecial) {
    if (CurrentBattle()) {
        engine::Log::Error("BattleSceneCreate(" + std::to_string(chap) + ", " +
                           std::to_string(level) + ") ignored: a battle is already running");
        return;
    }
    // The flag is set only once the tables are loaded, so a create that comes earlier leaves the
    // check to a later one.
    if (!contentChecked_ && ConfigReader::configData) {
        contentChecked_ = true;
        MapContentCheck::LogMissing(*ConfigReader::configData);
    }
    engine::GameObject* battle = engine::Resources::Instantiate(kBattleTemplate);
    if (!battle) {
        engine::Log::Error(std::string("Battle template ") + kBattleTemplate + " is missing");
        return;
    }
    // Stored before InitScene, so a create request raised while the scene is being set up is
    // refused.
    battle_ = battle;
    battle->AddComponent<BattleMain>().InitScene(chap, level, isSpecial);
}

void BattleSceneControl::BattleSceneDestory(bool isDestory) {
    // Without a standing battle there is nothing to tear down, and asking the object manager
    // for its instance would create a stray one.
    if (CurrentBattle()) {
        if (BattleObjectManager* objects = BattleObjectManager::TryGet()) {
            objects->DestoryScene();
        } else {
            engine::Object::Destroy(battle_.get());
        }
    }
    StartTask(UnloadLevel());
    if (isDestory) return;
    // Restarts the delay from the latest request: tear-downs at 0 and 1 seconds lead to one
    // rebuild at 2.5 seconds.
    if (rebuild_) StopTask(rebuild_);
    rebuild_ = StartTask(Rebuild());
}

engine::Task BattleSceneControl::UnloadLevel() {
    // The battle's objects are gone once this frame ends.
    co_await engine::NextFrame{};
    engine::Resources::UnloadUnused();
}

engine::Task BattleSceneControl::Rebuild() {
    co_await engine::WaitSeconds{kRebuildDelay};
    // Cleared before the create, so a tear-down raised from inside it does not try to stop the
    // task that is running. Chapter and level are read after the wait and so reflect the player's
    // progress at that time.
    rebuild_ = {};
    const std::shared_ptr<PlayerModel> player = PlayerCtr::Instance().GetCurPlayerInfo();
    BattleSceneCreate(player->GetCurChap(), player->GetCurLvl(), false);
}
