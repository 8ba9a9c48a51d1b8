/*
 * Sets up the scene a battle launch needs, drives launches and teardowns through EventCenter
 * broadcasts, and reads the outcome back from the scene roots and the analytics lines. The
 * broadcasts are addressed to the BattleSceneControl type, so the constructor creates that control
 * before a test can launch. It empties the log last, so a test's log counts start after the
 * set-up.
 */
#include "game/battle/BattleTest.h"

#include "core/services/CoroutineManager.h"
#include "core/services/EventCenter.h"
#include "platform/CloudConfigManager.h"
#include "ui/framework/UIRoot.h"

namespace battle_test {

BattleTest::BattleTest() : link_(world(), std::make_unique<engine::ScriptedHost>()) {
    NewPlayer();
    CoroutineManager::Initialize();
    UIRoot::Init();
    CloudConfigManager::configData.banner_switch = true;
    control_ = &engine::GameObject::Create("BattleSceneControl").AddComponent<BattleSceneControl>();
    Step();
    ClearLog();
}

BattleTest::~BattleTest() {
    // Destruction completes with the step after the loop, while link_ still exists.
    for (engine::GameObject* root : world().roots()) engine::Object::Destroy(root);
    Step();
}

void BattleTest::Launch(int32_t chap, int32_t level, bool isSpecial) {
    EventCenter::Broadcast(GameEventType::BATTLE_SCENCE_CREATE, {&BattleSceneControl::StaticType()},
                           chap, level, isSpecial);
}

void BattleTest::TearDown(bool isDestory) {
    EventCenter::Broadcast(GameEventType::BATTLE_SCENCE_DESTORY,
                           {&BattleSceneControl::StaticType()}, isDestory);
}

std::vector<engine::GameObject*> BattleTest::Battles() {
    std::vector<engine::GameObject*> battles;
    for (engine::GameObject* root : world().roots()) {
        // A root marked for destruction can still be listed until the frame ends; CountRoots
        // counts it too.
        if (root->name() == "BaseMap(Clone)" && !root->isDestroying()) battles.push_back(root);
    }
    return battles;
}

int BattleTest::CountRoots(const std::string& name) {
    int count = 0;
    for (engine::GameObject* root : world().roots()) count += root->name() == name ? 1 : 0;
    return count;
}

std::vector<std::string> BattleTest::AnalyticsEvents() const {
    std::vector<std::string> names;
    for (const nlohmann::json& line : Analytics()) names.push_back(line.at("event"));
    return names;
}

}  // namespace battle_test
