// The kill volumes: an enemy that enters one dies at once without loot or ENEMY_DIE, the HUD's
// enemy count is refreshed, and own soldiers, dead enemies and colliders of no unit pass.
#include "battle/map/DieBoxArea.h"

#include <gtest/gtest.h>

#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/BattleFixture.h"
#include "ui/screens/BattleMainWindow.h"

namespace {

class DieBoxAreaTest : public battle_test::BattleFixture {
protected:
    DieBoxAreaTest() {
        StartBattle(2, 2);
        // Registered under the HUD window's type, so it hears ENEMY_DIE as sent to that window,
        // while enemyDies counts the general event. The listener is declared below but already
        // built, as members are initialised before the constructor's body.
        EventCenter::AddListener(GameEventType::ENEMY_DIE, BattleMainWindow::StaticType(),
                                 hudListener);
        pond = &engine::GameObject::Create("Pond").AddComponent<DieBoxArea>();
    }
    ~DieBoxAreaTest() override {
        // The callback captures this fixture, so it must be gone from the event centre before the
        // fixture is.
        EventCenter::RemoveListener(GameEventType::ENEMY_DIE, BattleMainWindow::StaticType(),
                                    hudListener);
    }
    // Calls the handler directly, so no physics step is needed. The unit must have a capsule
    // collider, which is dereferenced unchecked.
    void Enter(IndividualAttribute& unit) const {
        pond->OnTriggerEnter(*unit.GetComponent<engine::CapsuleCollider>());
    }

    DieBoxArea* pond = nullptr;
    int hudRefreshes = 0;
    CallBack<> hudListener{engine::CallbackToken{this, 7}, [this] { ++hudRefreshes; }};
};

TEST_F(DieBoxAreaTest, AnEnemyDrownsWithoutLootOrEnemyDieAndTheHudCountsAgain) {
    Unit(1003, BattleArray::Blue);
    IndividualAttribute& enemy = Unit(2001, BattleArray::Red);
    Enter(enemy);
    EXPECT_TRUE(enemy.IsDying());
    EXPECT_TRUE(enemy.InWater);
    // Checked before any step: the enemy leaves the list within the call itself.
    EXPECT_TRUE(objects().GetSoldier(BattleArray::Red).empty());
    EXPECT_EQ(enemyDies, 0);
    EXPECT_EQ(hudRefreshes, 1);
    // A second contact of the dying enemy changes nothing.
    Enter(enemy);
    EXPECT_EQ(hudRefreshes, 1);
    // Time runs on so that loot asked for later in the death would still show. The message looked
    // for reports that no prefab was found for an item.
    StepSeconds(2.6f);
    EXPECT_EQ(CountLog(engine::LogLevel::Info, "未找到对应的道具预制体"), 0) << "no loot asked for";
}

TEST_F(DieBoxAreaTest, OwnSoldiersAndCollidersOfNoUnitPass) {
    IndividualAttribute& soldier = Unit(1003, BattleArray::Blue);
    Enter(soldier);
    EXPECT_FALSE(soldier.IsDying());
    engine::GameObject& shot = engine::GameObject::Create("Shot");
    // The layer alone must not be enough: this object is on the enemies' layer but has no unit
    // attribute.
    shot.SetLayer(engine::LayerMask::NameToLayer("Enemy"));
    pond->OnTriggerEnter(shot.AddComponent<engine::SphereCollider>());
    EXPECT_EQ(hudRefreshes, 0);
    EXPECT_TRUE(attacks.empty());
}

}  // namespace
