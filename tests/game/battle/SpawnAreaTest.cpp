// The squad's entry at the spawn area: who is created where and in which slot, the saved buffs,
// and the drop-off helicopter.
#include "battle/map/SpawnArea.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/BuffConfigModel.h"
#include "game/battle/MapAreaTest.h"

namespace {

using battle_test::MapAreaTest;

// All but the last test follow one path: edit the player's saved squad, the saved buffs or the
// stage data, call Spawn(), then read back the blue units, their offsets and the children of the
// area. That order matters, because Spawn() runs InitArea at once and later edits would not be
// part of the entry being checked. The player, stage data and object access come from the
// MapAreaTest fixture. The last test calls SortSoldier directly and needs no area.
class SpawnAreaTest : public MapAreaTest {
protected:
    static constexpr float kEps = 1e-4f;
    const engine::Vector3 kSpawn{0.0f, 0.0f, -14.0f};

    engine::GameObject& Spawn() {
        engine::GameObject& area = Place("SpawnArea", kSpawn);
        area.AddComponent<SpawnArea>().InitArea();
        return area;
    }
    static void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, kEps);
        EXPECT_NEAR(actual.y, expected.y, kEps);
        EXPECT_NEAR(actual.z, expected.z, kEps);
    }
    static int CountKind(const std::vector<IndividualAttribute*>& units, int32_t kind) {
        return static_cast<int>(std::count_if(
            units.begin(), units.end(), [kind](auto* unit) { return unit->AttributeId == kind; }));
    }
};

TEST_F(SpawnAreaTest, TheHeroTakesTheFrontSlotAndTheSoldiersPourOutOfTheSpawnPoint) {
    player().RefreshBattleSquadList(1003);
    player().RefreshBattleSquadList(1003);
    player().RefreshBattleSquadList(1000);
    // The entry for 1000 stays in the list with a count of zero and must add nobody. The one unit
    // with id 1000 is the hero, so hero plus two 1003 gives the three units expected below.
    player().ReduceBattleSquadList(1000);  // {1003: 2, 1000: 0}
    engine::GameObject& area = Spawn();

    ExpectNear(objects().ControlPoint()->position(), kSpawn);
    const std::vector<IndividualAttribute*> units = Units(BattleArray::Blue);
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[0]->AttributeId, 1000);
    ExpectNear(units[0]->transform().position(), kSpawn + engine::Vector3(-0.35f, 0, 0));
    ExpectNear(units[0]->CurrentOffset, {-0.35f, 0, 0});
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(units[i]->AttributeId, 1003);
        // Unlike the hero, who already stands in his slot, the soldiers are created on the spawn
        // point itself; only their CurrentOffset tells them apart.
        ExpectNear(units[i]->transform().position(), kSpawn);
    }
    ExpectNear(units[1]->CurrentOffset, {0.35f, 0, 0});
    ExpectNear(units[2]->CurrentOffset, {0, 0, -0.7f});
    EXPECT_NE(area.transform().Find("Helicopter(Clone)"), nullptr);
}

TEST_F(SpawnAreaTest, DoubleModeBringsTheLeaderAloneAndKeepsTheSavedSquad) {
    player().RefreshBattleSquadList(1003);
    player().RefreshBattleBuffList(18, false);
    data().CurrentGamePlayMode = GamePlayMode::Double;
    Spawn();
    const std::vector<IndividualAttribute*> units = Units(BattleArray::Blue);
    // The saved 1003 and the saved buff 18 would each add a unit in the normal mode, so a count of
    // one shows that both were left out.
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0]->AttributeId, 1001);
    ExpectNear(units[0]->transform().position(), kSpawn);
    EXPECT_EQ(player().GetCurBattleSquadList().at(1003), 1);
    EXPECT_EQ(player().GetCurBattleBuffList().at(18), 1);
}

TEST_F(SpawnAreaTest, EachSavedAirmanAddsA1101AndTheSlotsAreReassigned) {
    player().RefreshBattleBuffList(18, false);
    player().RefreshBattleBuffList(18, false);
    Spawn();
    const std::vector<IndividualAttribute*> units = Units(BattleArray::Blue);
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(CountKind(units, 1101), 2);
    // The slots expected are those of a full squad of three. A unit that kept an offset handed out
    // while fewer units existed would fail here if that offset differs.
    for (size_t i = 0; i < units.size(); ++i) {
        ExpectNear(units[i]->CurrentOffset,
                   BattleDataManager::GetSoldierOffset(static_cast<int32_t>(i), 3));
    }
}

TEST_F(SpawnAreaTest, AStaleSavedBuffIsSkippedAndTheEntryCompletes) {
    player().RefreshBattleBuffList(3, false);
    // Erasing after saving leaves the list with an id that the configuration no longer holds.
    BuffConfigModel::Instance().buffConfigDic.erase(3);
    engine::GameObject& area = Spawn();
    EXPECT_EQ(Units(BattleArray::Blue).size(), 1u);
    EXPECT_NE(area.transform().Find("Helicopter(Clone)"), nullptr);
    // The hero and the helicopter could also appear after an exception that was caught and logged,
    // so the log count is what proves a plain skip.
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

TEST_F(SpawnAreaTest, AShopStopHasNoDropOffHelicopter) {
    data().CurrentDiff = 0;
    engine::GameObject& area = Spawn();
    EXPECT_EQ(area.transform().Find("Helicopter(Clone)"), nullptr);
    EXPECT_EQ(Units(BattleArray::Blue).size(), 1u);
}

TEST_F(SpawnAreaTest, SortSoldierDropsEmptyAndNegativeCountsAndRanksByAttackDistance) {
    engine::serial::Dictionary<int32_t, int32_t> squad;
    squad.insert(1001, 1);  // distance 7
    squad.insert(1002, 2);  // distance 5
    squad.insert(1003, 0);
    squad.insert(1004, -2);
    squad.insert(1201, 1);  // ranked with 1001
    squad.insert(4242, 1);  // no such soldier: distance 0
    // Ids come out nearest attack distance first, each repeated by its count: 4242 at 0, 1002
    // twice at 5, then 1001 and 1201, which tie at 7 and come out in this order. 1003 and 1004
    // vanish because their counts are not positive.
    EXPECT_EQ(SpawnArea::SortSoldier(squad), (std::vector<int32_t>{4242, 1002, 1002, 1001, 1201}));
}

}  // namespace
