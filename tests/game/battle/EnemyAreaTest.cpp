// Enemy and boss areas: the group created around the area in its order, and the single wake when
// a soldier enters the area's trigger.
#include "battle/map/EnemyArea.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/map/BossArea.h"
#include "battle/units/IndividualSeeker.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/MapAreaTest.h"

namespace {

using battle_test::MapAreaTest;

class EnemyAreaTest : public MapAreaTest {
protected:
    const engine::Vector3 kAt{2.0f, 0.0f, 6.0f};

    // A collider on the named layer, as a unit's would be.
    engine::Collider& Visitor(const char* layer) {
        // Has a layer and a collider but no unit component, so what the area does with it can
        // depend only on the layer.
        engine::GameObject& object = engine::GameObject::Create(std::string(layer) + "Visitor");
        object.SetLayer(engine::LayerMask::NameToLayer(layer));
        return object.AddComponent<engine::SphereCollider>();
    }
    // False for a seeker that is switched off and also for a unit without one, so only a true
    // result proves that a seeker exists.
    static bool Awake(const IndividualAttribute& unit) {
        const auto* seeker = unit.gameObject().GetComponent<IndividualSeeker>();
        return seeker && seeker->SeekerSwitch;
    }
};

TEST_F(EnemyAreaTest, AGroupIsCreatedInItsOrderAroundTheArea) {
    // Group ids start at 1000, so 1001 picks the second list. The first holds a single enemy, so a
    // wrong pick shows at once as 1 unit instead of 6.
    data().CurrentMonsterDataList = {{2001}, {2001, 2003, 2001, 2004, 2005, 2002}};
    EnemyArea& area = Place("EnemyArea", kAt).AddComponent<EnemyArea>();
    area.InitArea(1001, 2.0f);
    EXPECT_EQ(area.areaId, 1001);
    const std::vector<IndividualAttribute*> enemies = Units(BattleArray::Red);
    ASSERT_EQ(enemies.size(), 6u);
    ASSERT_EQ(area.curEnemyList.size(), 6u);
    // Unsorted and with 2001 twice, so sorting or merging equal kinds would break the comparison.
    const std::vector<int32_t> expected = {2001, 2003, 2001, 2004, 2005, 2002};
    for (size_t i = 0; i < enemies.size(); ++i) {
        EXPECT_EQ(enemies[i]->AttributeId, expected[i]);
        EXPECT_EQ(area.curEnemyList[i].get(), enemies[i]);
        const engine::Vector3 p = enemies[i]->transform().position();
        // The limit holds for each axis on its own, so the enemies lie in a square: x from 0 to 4
        // and z from 4 to 8.
        EXPECT_LE(std::abs(p.x - kAt.x), 2.0f);
        EXPECT_LE(std::abs(p.z - kAt.z), 2.0f);
        EXPECT_FALSE(Awake(*enemies[i]));
    }
}

TEST_F(EnemyAreaTest, ASoldierWakesTheGroupOnceAndOthersWakeNobody) {
    data().CurrentMonsterDataList = {{2001, 2001, 2001}};
    EnemyArea& area = Place("EnemyArea", kAt).AddComponent<EnemyArea>();
    area.InitArea(1000, 2.0f);
    const std::vector<IndividualAttribute*> enemies = Units(BattleArray::Red);
    ASSERT_EQ(enemies.size(), 3u);
    // This entry must neither wake the group nor use up its single wake, which the soldier below
    // still needs.
    area.OnTriggerEnter(Visitor("Enemy"));
    EXPECT_FALSE(Awake(*enemies[0]));
    // The area's list still has an entry for this enemy when the soldier enters, and waking must
    // pass over it to reach the third. The step completes the destruction.
    engine::Object::Destroy(&enemies[1]->gameObject());
    Step();
    area.OnTriggerEnter(Visitor("Soldier"));
    EXPECT_TRUE(Awake(*enemies[0]));
    EXPECT_TRUE(Awake(*enemies[2]));
    EXPECT_TRUE(area.curEnemyList.empty());
    // Switched off by hand, so that a second wake would be visible as the switch coming on again.
    enemies[0]->gameObject().GetComponent<IndividualSeeker>()->SeekerSwitch = false;
    area.OnTriggerEnter(Visitor("Soldier"));
    EXPECT_FALSE(Awake(*enemies[0])) << "a second entry wakes nobody";
}

TEST_F(EnemyAreaTest, AnAreaIdOutsideTheGroupsCreatesNobody) {
    data().CurrentMonsterDataList = {{2001}};
    // With one group only 1000 is valid: 1001 is one past the end, 999 would be index -1, and 0
    // lies far below. Each gives one error, hence the 3 below.
    for (const int32_t id : {1001, 999, 0}) {
        EnemyArea& area = Place("EnemyArea", kAt).AddComponent<EnemyArea>();
        area.InitArea(id, 2.0f);
        EXPECT_TRUE(area.curEnemyList.empty());
    }
    EXPECT_TRUE(Units(BattleArray::Red).empty());
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "names no enemy group"), 3);
}

TEST_F(EnemyAreaTest, TheBossAreaCreatesItsKindAtTheAreaAndWakesItLikeAGroup) {
    engine::GameObject& holder = HandMadeMap({"BossArea"});
    engine::GameObject& bossObject = holder.transform().Find("BossArea")->gameObject();
    bossObject.transform().SetLocalPosition(kAt);
    BossArea& area = bossObject.AddComponent<BossArea>();
    // The kind is set without InitArea and does not depend on the 0 passed next.
    EXPECT_EQ(area.BoosId, 2006);
    area.InitArea(0);
    const std::vector<IndividualAttribute*> bosses = Units(BattleArray::Red);
    ASSERT_EQ(bosses.size(), 1u);
    EXPECT_EQ(bosses[0]->AttributeId, 2006);
    // Exactly at the area, unlike a group, which is spread around it.
    EXPECT_EQ(bosses[0]->transform().position(), kAt);
    area.OnTriggerEnter(Visitor("Soldier"));
    EXPECT_TRUE(Awake(*bosses[0]));
}

}  // namespace
