// The battle's object registry and factory: template paths by side and mode, live units only,
// effects with their particle lifetime, beam lines, obstacles, pick-up logs, loot and tear-down.
#include "battle/flow/BattleObjectManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "battle/effects/ParticleTest.h"
#include "battle/units/IndividualBuff.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using engine::LogLevel;
using engine::Vector3;

class BattleObjectManagerTest : public BattleFixture {
protected:
    // Takes a path relative to the resources folder, without the extension. The object has a name
    // and nothing else, enough for a template lookup but without the child objects of a unit.
    void AddTemplate(const std::string& path) {
        const std::filesystem::path file = dataDir() / "res" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << R"({ "name": "Only" })";
    }
    // Valid only after StartBattle, since it goes through the object manager.
    engine::Transform& effectRoot() { return *objects().effectRoot; }
};

class NoBattleTest : public BattleFixture {};

// Checks both halves of TryGet: without a battle it returns null and leaves no manager object
// behind, and with one it returns the very managers the fixture attached.
TEST_F(NoBattleTest, TryGetFindsNoManagerAndCreatesNone) {
    EXPECT_EQ(BattleObjectManager::TryGet(), nullptr);
    EXPECT_EQ(BattleDataManager::TryGet(), nullptr);
    EXPECT_EQ(Find("BattleObjectManager"), nullptr);
    EXPECT_EQ(Find("BattleDataManager"), nullptr);
    StartBattle(2, 2);
    EXPECT_EQ(BattleObjectManager::TryGet(), &objects());
    EXPECT_EQ(BattleDataManager::TryGet(), &data());
}

// Each id gets just one of the two file variants, 1007 the "_Original" and 2007 the plain one, and
// neither is among the fixture's own kinds. A lookup that picks the wrong variant therefore finds
// nothing.
TEST_F(BattleObjectManagerTest, OwnUnitsOfDoubleModeUseTheOriginalTemplates) {
    AddTemplate("Soldier/Soldier1007/Soldier1007_Original");
    AddTemplate("Soldier/Soldier2007/Soldier2007");
    StartBattle(1, 3);
    ASSERT_EQ(data().CurrentGamePlayMode, GamePlayMode::Double);
    EXPECT_TRUE(objects().HasSoldierTemplate(1007, BattleArray::Blue));
    EXPECT_TRUE(objects().HasSoldierTemplate(2007, BattleArray::Red));
    // Switching the mode alone changes the path: Blue now needs the plain file for 1007, which
    // does not exist, so creation returns null.
    data().CurrentGamePlayMode = GamePlayMode::Normal;
    EXPECT_FALSE(objects().HasSoldierTemplate(1007, BattleArray::Blue));
    EXPECT_EQ(objects().CreateSolider(1007, nullptr, {}, BattleArray::Blue), nullptr);
}

TEST_F(BattleObjectManagerTest, UnitsArePlacedRegisteredAndTheHeroRemembered) {
    StartBattle(2, 2);
    engine::Transform* point = objects().ControlPoint();
    point->SetPosition({2, 0, 3});
    IndividualAttribute* hero = objects().CreateSolider(1000, point, {1, 0, 0}, BattleArray::Blue);
    ASSERT_NE(hero, nullptr);
    // The offset is added to the position of the point: (2, 0, 3) + (1, 0, 0) = (3, 0, 3). The
    // unit is still parented to the soldier root, not to the point it was placed by.
    EXPECT_EQ(hero->transform().position(), Vector3(3, 0, 3));
    EXPECT_EQ(hero->CurrentOffset, Vector3(1, 0, 0));
    EXPECT_EQ(hero->transform().parent(), objects().soldierRoot.get());
    EXPECT_EQ(objects().mainHero.get(), &hero->transform());
    ASSERT_EQ(objects().battleSoldierList.size(), 1u);
}

TEST_F(BattleObjectManagerTest, GetSoldierNeverReturnsAGoneUnit) {
    StartBattle(2, 2);
    IndividualAttribute& first = Unit(1003, BattleArray::Blue);
    IndividualAttribute& second = Unit(1005, BattleArray::Blue);
    Unit(2001, BattleArray::Red);
    AddCarrier();
    EXPECT_EQ(objects().GetSoldier(BattleArray::Blue).size(), 2u) << "the carrier is not listed";
    // The list is read once before the next step and once after it, because a unit marked for
    // destruction has to vanish from the result at once and not only when the engine has removed
    // it.
    engine::Object::Destroy(&first.gameObject());
    EXPECT_EQ(objects().GetSoldier(BattleArray::Blue), std::vector<IndividualAttribute*>{&second});
    Step();
    EXPECT_EQ(objects().GetSoldier(BattleArray::Blue), std::vector<IndividualAttribute*>{&second});
    // With a single Blue unit left, the new formation puts it at the centre, hence the zero
    // offset.
    objects().RefurbishOffset();
    EXPECT_EQ(second.CurrentOffset, Vector3::zero);
    EXPECT_EQ(objects().GetSoldier(BattleArray::Red).size(), 1u);
}

TEST_F(BattleObjectManagerTest, SquadBuffsGoToTheCarrierOrToEverySoldier) {
    StartBattle(2, 2);
    IndividualAttribute& carrier = AddCarrier();
    IndividualAttribute& soldier = Unit(1003, BattleArray::Blue);
    IndividualAttribute& enemy = Unit(2001, BattleArray::Red);
    BuffData attack;
    attack.buffType = BuffType::AtkChange;
    attack.paramType = ParamType::CurrentPercentage;
    attack.buffUpdateType = BuffUpdateType::Superposition;
    attack.buffParam = 0.2f;
    objects().AddBuffToAllSoldier(attack);
    objects().AddBuffToAllSoldier(attack);
    // Superposed percentages add up on the base value: 1 + 0.2 + 0.2 = 1.4. Compounding them would
    // give 1.44 and fail.
    EXPECT_NEAR(soldier.CurrentAttack(), soldier.BaseAttack * 1.4f, 1e-3f);
    EXPECT_FALSE(carrier.HasBuff(BuffType::AtkChange));
    EXPECT_FALSE(enemy.HasBuff(BuffType::AtkChange));
    BuffData health;
    // Maximum health belongs to the whole squad, so this buff goes to the carrier alone, while the
    // attack buff above skips the carrier and reaches the soldiers. Neither touches the enemy.
    health.buffType = BuffType::MaxHPChange;
    health.buffParam = 100;
    const float before = carrier.MaxHp();
    objects().AddBuffToAllSoldier(health);
    EXPECT_FLOAT_EQ(carrier.MaxHp(), before + 100);
    EXPECT_FALSE(soldier.HasBuff(BuffType::MaxHPChange));
}

TEST_F(BattleObjectManagerTest, EffectsTakeTheirParticleLifetimeWithoutChangingTheTemplate) {
    StartBattle(2, 2);
    // The duration 3 replaces the template's 0.5 on the root's ParticleTest and on the child's
    // particle system.
    engine::GameObject* stretched =
        objects().CreateEffect("Countdown", nullptr, {1, 0, 2}, false, 3);
    ASSERT_NE(stretched, nullptr);
    EXPECT_EQ(stretched->transform().parent(), &effectRoot());
    EXPECT_EQ(stretched->transform().localPosition(), Vector3(1, 0, 2));
    EXPECT_FLOAT_EQ(stretched->GetComponent<ParticleTest>()->lifeTime, 3);
    EXPECT_FLOAT_EQ(stretched->GetComponentInChildren<engine::ParticleSystem>()->startLifetime(),
                    3);
    // Created after the stretched copy on purpose: reading 0.5 again shows that the first call
    // changed its own instance and not the shared template. A duration of 1 leaves the lifetime as
    // written.
    engine::GameObject* plain = objects().CreateEffect("Countdown", nullptr, {}, false, 1);
    EXPECT_FLOAT_EQ(plain->GetComponentInChildren<engine::ParticleSystem>()->startLifetime(), 0.5f);

    // With the flag set, the effect takes its place from the given parent, (4, 0, 0) + (0, 1, 0) =
    // (4, 1, 0), but hangs under the common effect root.
    IndividualAttribute& soldier = Unit(1003, BattleArray::Blue, {4, 0, 0});
    engine::GameObject* moved =
        objects().CreateEffect("TeamShield", soldier.EffectRoot.get(), {0, 1, 0}, true, 1);
    EXPECT_EQ(moved->transform().parent(), &effectRoot());
    EXPECT_EQ(moved->transform().position(), Vector3(4, 1, 0));

    EXPECT_EQ(objects().CreateEffect("Nope", nullptr, {}, false, 1), nullptr);
    EXPECT_EQ(CountLog(LogLevel::Info, "未找到对应的特效预制体:Nope"), 1);
}

TEST_F(BattleObjectManagerTest, ALineFollowsItsUnitsUntilItsTimeIsUp) {
    StartBattle(2, 2);
    IndividualAttribute& from = Unit(1003, BattleArray::Blue, {0, 0, 0});
    IndividualAttribute& to = Unit(2001, BattleArray::Red, {0, 0, 5});
    objects().CreateLine("Beam", &from, &to, 0.5f);
    engine::GameObject* line = Find("BaseMap(Clone)/ControlRoot/Effect/Beam(Clone)");
    ASSERT_NE(line, nullptr);
    auto* renderer = line->GetComponent<engine::LineRenderer>();
    // No step lies between creating the line and this check, so the end point must be set during
    // creation.
    EXPECT_EQ(renderer->GetPosition(1), to.GetHitPoint()) << "the first update is at once";
    to.transform().SetPosition({0, 0, 7});
    Step();
    EXPECT_EQ(renderer->GetPosition(1), to.GetHitPoint());
    // Holds the line weakly so that its disappearance can be seen; 0.6 s is just beyond the 0.5 s
    // it was given.
    engine::Ref<engine::GameObject> handle = line;
    StepSeconds(0.6f);
    EXPECT_FALSE(handle);
}

TEST_F(BattleObjectManagerTest, ALineEndsWhenAUnitGoesOrItIsDestroyedElsewhere) {
    StartBattle(2, 2);
    IndividualAttribute& from = Unit(1003, BattleArray::Blue);
    IndividualAttribute& to = Unit(2001, BattleArray::Red, {0, 0, 5});
    // The long duration of 10 rules out expiry, so the line can only have ended because its target
    // went away.
    objects().CreateLine("Beam", &from, &to, 10);
    engine::Ref<engine::GameObject> first = Find("BaseMap(Clone)/ControlRoot/Effect/Beam(Clone)");
    engine::Object::Destroy(&to.gameObject());
    Step(2);
    EXPECT_FALSE(first);

    // The first target is destroyed, so the surviving unit serves as both ends; the case needs
    // only a line that is running.
    objects().CreateLine("Beam", &from, &from, 10);
    engine::Ref<engine::GameObject> second = Find("BaseMap(Clone)/ControlRoot/Effect/Beam(Clone)");
    ASSERT_TRUE(second);
    engine::Object::Destroy(second);
    // Further steps give the line's update a chance to run after its object is gone; it must stop
    // without an exception or a missing-reference error.
    Step(3);
    EXPECT_EQ(CountLog(LogLevel::Exception), 0);
    EXPECT_EQ(CountLog(LogLevel::Error, "MissingReference"), 0);
}

TEST_F(BattleObjectManagerTest, ObstaclesArePlacedUnderTheirRootInQuarterTurns) {
    StartBattle(2, 2);
    engine::Transform* root = battle->transform().Find("ControlRoot/Obstacle");
    // Eight rocks are tried because the rotation may differ from one to the next, and each has to
    // meet the rule.
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* rock = objects().CreateObstacle("Rock", root, {4, 0, -2}, true);
        ASSERT_NE(rock, nullptr);
        EXPECT_EQ(rock->transform().parent(), root);
        EXPECT_EQ(rock->transform().localPosition(), Vector3(4, 0, -2));
        const float yaw = rock->transform().localEulerAngles().y;
        // The shift by 0.01 keeps rounding from breaking the remainder: a yaw of 89.999 becomes
        // 90.009 and leaves 0.009, within tolerance, whereas unshifted it would leave 89.999.
        EXPECT_NEAR(std::fmod(yaw + 0.01f, 90.0f), 0.01f, 0.02f) << yaw;
    }
    EXPECT_EQ(objects().CreateObstacle("Nope", root, {}, false), nullptr);
    EXPECT_EQ(CountLog(LogLevel::Info, "未找到对应的障碍预制体:Nope"), 1);
}

// The fixture writes no item templates, so each attempt to create an item logs one "not found"
// line. The test counts these lines to learn which items dropped and how many.
TEST_F(BattleObjectManagerTest, EnemyLootFollowsTheModeAndTheFirstCharacterRule) {
    StartBattle(2, 2);
    ASSERT_EQ(data().CurrentGamePlayMode, GamePlayMode::Normal);
    objects().CreateItem(PropsType::SuitCase, {}, true);
    EXPECT_EQ(CountLog(LogLevel::Info, "未找到对应的道具预制体:SuitCase"), 1);

    data().SetCurrentGoldCount(16);
    // With a gold count of 16 in normal mode the enemy drops three coins and at least one
    // Character, and the drop clears ChangeBigFirst.
    objects().EnemyDieItem({1, 0, 1});
    EXPECT_EQ(CountLog(LogLevel::Info, "未找到对应的道具预制体:Coin"), 3);
    EXPECT_GE(CountLog(LogLevel::Info, "未找到对应的道具预制体:Character"), 1);
    EXPECT_FALSE(data().ChangeBigFirst);

    // The log counts are cumulative, so the first half has to be cleared before the second is
    // counted.
    ClearLog();
    data().CurrentDiff = 8;
    data().CurrentGamePlayMode = GamePlayMode::Double;
    data().ChangeBigFirst = true;
    objects().EnemyDieItem({1, 0, 1});
    EXPECT_EQ(CountLog(LogLevel::Info, "未找到对应的道具预制体:Coin"), 5);
    // The shorter text matches a missing item of any kind. A total equal to the five coins proves
    // that double mode dropped nothing else, and ChangeBigFirst stays set because no Character was
    // due.
    EXPECT_EQ(CountLog(LogLevel::Info, "未找到对应的道具预制体"), 5) << "coins only";
    EXPECT_TRUE(data().ChangeBigFirst);
}

TEST_F(BattleObjectManagerTest, DestorySceneRemovesTheMapAndTheBattle) {
    StartBattle(2, 2);
    // Both references are taken before the call: one to the map part alone, one to the whole tree.
    // After one step both must be empty, and TryGet must not return the destroyed manager.
    engine::Ref<engine::GameObject> map = Find("BaseMap(Clone)/SceneRoot");
    engine::Ref<engine::GameObject> whole = battle;
    objects().DestoryScene();
    Step();
    EXPECT_FALSE(map);
    EXPECT_FALSE(whole);
    EXPECT_EQ(BattleObjectManager::TryGet(), nullptr);
}

}  // namespace
