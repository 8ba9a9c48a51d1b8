// The battle's data: level set-up from the level and enemy tables (with the tables' gaps), the
// enemy groups, the end of the battle, formation slots, battle buffs and their pop-ups, voices,
// shop caches, weapon change and geometry.
#include "battle/flow/BattleDataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/units/IndividualBuff.h"
#include "battle/units/PopupText.h"
#include "core/data/BuffConfigModel.h"
#include "core/services/EventCenter.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using engine::LogLevel;
using engine::Vector3;

// Compares each axis on its own with a tolerance of 1e-4, since turned and summed floats rarely
// match exactly; a failure then names the axis.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The constructor starts a battle before each test body. Tests then edit the rows behind config()
// in place and call InitLevel again to see the effect, so an edit has to come before the call it
// is meant for.
class BattleDataManagerTest : public BattleFixture {
protected:
    BattleDataManagerTest() { StartBattle(2, 2); }

    // Rows are counted from 1, so difficulty 3 is element 2. The row is returned by reference and
    // edits reach the table itself. The difficulty must lie between 1 and the number of rows, as
    // nothing checks it here.
    Table_Star& Star(int32_t diff) { return *config().Table_Star[static_cast<size_t>(diff - 1)]; }
    // Every map size of difficulty `diff` holds `enemies` enemies, in `groups` groups.
    void SetStar(int32_t diff, int32_t enemies, std::vector<int32_t> groups) {
        // Equal lower and upper bounds take chance out of the enemy count: {10, 10} gives 10
        // whichever map size is drawn. The groups argument is also a pair of bounds, so {4, 4}
        // means exactly four groups.
        Table_Star& star = Star(diff);
        for (auto* size : {&star.map1, &star.map2, &star.map3, &star.map4, &star.map5}) {
            *size = {enemies, enemies};
        }
        star.mstGroup = std::move(groups);
    }
    void SetSpecials(int32_t diff, std::vector<int32_t> total, int32_t cap) {
        Table_Star& star = Star(diff);
        // The assignment runs from right to left: bigNum takes over the vector and the others copy
        // from it. All four special kinds thus share the same numbers.
        star.shieldNum = star.bombNum = star.runNum = star.bigNum = std::move(total);
        star.shieldPerGroup = star.bombPerGroup = star.runPerGroup = star.bigPerGroup = cap;
    }
    void AddBuffRow(int32_t id, int32_t type, float value) {
        auto row = std::make_shared<Table_Buff>();
        row->id = id;
        row->buffType = type;
        row->buffNum = value;
        // Indexing the map replaces a row that already has this id.
        BuffConfigModel::Instance().buffConfigDic[id] = row;
    }
};

// One row of the set-up table. tableDiff is what the level table says and diff what the battle
// must end up with; they differ only for the first level, where 2 becomes 7.
struct LevelCase {
    const char* name;
    int32_t chap;
    int32_t level;
    int32_t tableDiff;
    int32_t diff;
    GamePlayMode mode;
};

TEST_F(BattleDataManagerTest, LevelSetUpFollowsTheTablesAndTheFirstLevelRule) {
    const LevelCase cases[] = {
        {"chapter 1 level 1 is forced", 1, 1, 2, 7, GamePlayMode::Double},
        {"difficulty 6 is Double", 3, 2, 6, 6, GamePlayMode::Double},
        {"difficulty 5 outside chapter 1 is Normal", 2, 2, 5, 5, GamePlayMode::Normal},
        {"chapter 1 is Double", 1, 3, 2, 2, GamePlayMode::Double},
        {"a shop stop", 2, 0, 0, 0, GamePlayMode::Normal},
        {"a hand-made map", 2, 4, 9, 9, GamePlayMode::Double},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetAllLevelsDiff(c.tableDiff);
        // Each case as a fresh battle, which starts without groups.
        data().CurrentMonsterDataList.clear();
        data().InitLevel(c.chap, c.level, false);
        EXPECT_EQ(data().CurrentDiff, c.diff);
        EXPECT_EQ(data().CurrentGamePlayMode, c.mode);
        EXPECT_GE(data().CurrentFunId, 0);
        EXPECT_LE(data().CurrentFunId, 3);
        // Difficulty 7 does not draw its map size but always takes size 3.
        if (c.diff == 7) {
            EXPECT_EQ(data().CurrentMapId, 3);
        }
        // A shop stop has no enemies to group, and it uses map 1.
        if (c.diff == 0) {
            EXPECT_EQ(data().CurrentMapId, 1);
            EXPECT_EQ(data().CurrentMonsterWaves(), 0);
        }
        // Difficulties above 7 are outside the star rows, so only the span of the map id is
        // checked, not any counts.
        if (c.diff > 7) {
            EXPECT_GE(data().CurrentMapId, 1);
            EXPECT_LE(data().CurrentMapId, 3);
        }
        if (c.diff >= 1 && c.diff <= 7) {
            const Table_Star& star = Star(c.diff);
            // Map ids start at 1, so id 3 selects the third list, map3. A list whose first number
            // is 0 marks a size that must not be drawn.
            const auto* size = std::array{&star.map1, &star.map2, &star.map3, &star.map4,
                                          &star.map5}[static_cast<size_t>(data().CurrentMapId - 1)];
            EXPECT_NE(size->front(), 0) << "size " << data().CurrentMapId << " is not offered";
            EXPECT_GE(data().CurrentMonsterWaves(), star.mstGroup[0]);
            EXPECT_LE(data().CurrentMonsterWaves(), star.mstGroup[1]);
            EXPECT_GE(data().AllSoldierCount, size->front());
            EXPECT_LE(data().AllSoldierCount, size->back());
        }
    }
}

TEST_F(BattleDataManagerTest, GapsInTheTablesAreLoggedAndGiveTheSmallestLevel) {
    SetAllLevelsDiff(3);
    // Every level in the table was just set to difficulty 3, so the 1 expected here can only come
    // from the fallback.
    data().InitLevel(2, 60, false);
    EXPECT_EQ(data().CurrentDiff, 1) << "a level past the table";
    EXPECT_EQ(CountLog(LogLevel::Error, "has no level 60"), 1);

    Table_Star& star = Star(3);
    // A first number of 0 in all five lists leaves nothing to draw from, and size 1 is used
    // instead.
    star.map1 = star.map2 = star.map3 = star.map4 = star.map5 = {0, 0};
    data().InitLevel(2, 2, false);
    EXPECT_EQ(data().CurrentMapId, 1) << "no size offered";
    EXPECT_EQ(CountLog(LogLevel::Error, "No map size is offered at difficulty 3"), 1);

    // Leaves rows for difficulties 1 and 2 only. The reference star belongs to a row that was just
    // dropped and must not be used from here on.
    config().Table_Star.resize(2);
    data().InitLevel(2, 2, false);
    EXPECT_EQ(data().CurrentMapId, 1) << "no Table_Star row";
    EXPECT_EQ(data().CurrentMonsterWaves(), 0);
    // At least one entry, because one set-up may look the row up more than once.
    EXPECT_GE(CountLog(LogLevel::Error, "Table_Star has no row for difficulty 3"), 1);
}

TEST_F(BattleDataManagerTest, RandomNumByArrayDrawsWithinTheRangeUnlessItStartsAtZero) {
    // A range that starts at 0 stands for none: the upper bound 9 is ignored and nothing is drawn.
    EXPECT_EQ(BattleDataManager::RandomNumByArray({0, 9}), 0);
    EXPECT_EQ(BattleDataManager::RandomNumByArray({3, 3}), 3);
    std::set<int32_t> seen;
    // Both ends are included. With 200 draws from three values, leaving one of them out is
    // practically impossible.
    for (int i = 0; i < 200; ++i) seen.insert(BattleDataManager::RandomNumByArray({2, 4}));
    EXPECT_EQ(seen, (std::set<int32_t>{2, 3, 4}));
}

TEST_F(BattleDataManagerTest, TenEnemiesInFourGroupsGiveAtLeastThreePerGroup) {
    SetAllLevelsDiff(3);
    SetStar(3, 10, {4, 4});
    SetSpecials(3, {3, 6}, 2);
    for (uint64_t seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        // A known seed per pass makes a failure repeatable, and the trace names it.
        engine::Random::SetSeed(seed);
        data().InitLevel(2, 2, false);
        EXPECT_EQ(data().AllSoldierCount, 10);
        // The level is set up 25 times over, so this also shows that each set-up replaces the
        // groups of the one before.
        ASSERT_EQ(data().CurrentMonsterWaves(), 4);
        for (const auto& group : data().CurrentMonsterDataList) {
            // 10 / 4 = 2.5 is rounded up to 3. The groups together can therefore hold more than
            // AllSoldierCount, here at least 12 against 10.
            EXPECT_GE(group.size(), 3u);
            // A set counts the kinds, not the enemies: a group of 2002, 2002 and 2004 has two
            // special kinds. 2001 is the ordinary enemy and is left out.
            std::set<int32_t> specials;
            for (int32_t id : group) {
                EXPECT_GE(id, 2001);
                EXPECT_LE(id, 2005);
                if (id != 2001) specials.insert(id);
            }
            EXPECT_LE(specials.size(), 2u);
        }
    }
}

TEST_F(BattleDataManagerTest, GroupsWithoutSpecialsHoldOrdinaryEnemiesOnly) {
    SetAllLevelsDiff(3);
    SetStar(3, 10, {4, 4});
    SetSpecials(3, {0, 0}, 2);
    data().InitLevel(2, 2, false);
    ASSERT_EQ(data().CurrentMonsterWaves(), 4);
    for (const auto& group : data().CurrentMonsterDataList) {
        // Round brackets matter here: three elements of value 2001. Braces would give a list of
        // the two numbers 3 and 2001.
        EXPECT_EQ(group, std::vector<int32_t>(3, 2001));
    }
}

TEST_F(BattleDataManagerTest, NoGroupsWhenTheGroupCountIsZero) {
    SetAllLevelsDiff(3);
    // The lower bound of 0 wins over the upper bound of 5, by the same rule as in
    // RandomNumByArray. The enemy count is drawn separately and stays at 10.
    SetStar(3, 10, {0, 5});
    data().InitLevel(2, 2, false);
    EXPECT_EQ(data().CurrentMonsterWaves(), 0);
    EXPECT_EQ(data().AllSoldierCount, 10);
}

TEST_F(BattleDataManagerTest, RandomSortPermutesACopy) {
    const std::vector<int32_t> original = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<int32_t> argument = original;
    // Sorting the result back must give the ascending original, which proves that no element was
    // lost or doubled. The order itself is not checked, since a shuffle may happen to return the
    // input order.
    std::vector<int32_t> sorted = BattleDataManager::RandomSort(argument);
    EXPECT_EQ(argument, original);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, original);
}

TEST_F(BattleDataManagerTest, GameOverEndsTheBattleOnceAndStopsEveryUnit) {
    IndividualAttribute& soldier = Unit(1003, BattleArray::Blue);
    IndividualAttribute& enemy = Unit(2001, BattleArray::Red);
    EXPECT_TRUE(data().GameOver());
    EXPECT_TRUE(data().IsGameOver);
    EXPECT_FALSE(soldier.CanAttack);
    EXPECT_FALSE(enemy.CanAttack);
    // Switched back on by hand, so that a second GameOver that still went through the units would
    // be seen turning it off.
    enemy.CanAttack = true;
    EXPECT_FALSE(data().GameOver());
    EXPECT_TRUE(enemy.CanAttack);
}

TEST_F(BattleDataManagerTest, EveryWriteOfTheCoinsBroadcastsGoldChange) {
    // Set-up itself has already written the coins once, so the count below starts from 1.
    EXPECT_EQ(goldChanges, 1) << "the reset at set-up";
    EXPECT_EQ(data().CurrentGoldCount(), 0);
    data().SetCurrentGoldCount(4);
    EXPECT_EQ(goldChanges, 2);
    EXPECT_EQ(data().CurrentGoldCount(), 4);
}

TEST_F(BattleDataManagerTest, FormationSlotsAreCentredRowsBehindTheControlPoint) {
    struct SlotCase {
        int32_t count;
        std::vector<Vector3> slots;
    };
    // Columns and rows are 0.7 apart, and each row is centred by its own length. For seven units
    // in rows of three, three and one, the full rows sit at -0.7, 0 and 0.7, while the last unit
    // stands alone at x 0 and z -1.4.
    const SlotCase cases[] = {
        {1, {{0, 0, 0}}},
        {2, {{-0.35f, 0, 0}, {0.35f, 0, 0}}},
        {3, {{-0.35f, 0, 0}, {0.35f, 0, 0}, {0, 0, -0.7f}}},
        {4, {{-0.35f, 0, 0}, {0.35f, 0, 0}, {-0.35f, 0, -0.7f}, {0.35f, 0, -0.7f}}},
        {7,
         {{-0.7f, 0, 0},
          {0, 0, 0},
          {0.7f, 0, 0},
          {-0.7f, 0, -0.7f},
          {0, 0, -0.7f},
          {0.7f, 0, -0.7f},
          {0, 0, -1.4f}}},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.count);
        for (size_t i = 0; i < c.slots.size(); ++i) {
            ExpectNear(BattleDataManager::GetSoldierOffset(static_cast<int32_t>(i), c.count),
                       c.slots[i]);
        }
        // An index equal to the count is past the last slot and gives no offset.
        ExpectNear(BattleDataManager::GetSoldierOffset(c.count, c.count), Vector3::zero);
    }
    // Seventy units: ten columns, seven full rows.
    ExpectNear(BattleDataManager::GetSoldierOffset(0, 70), {-3.15f, 0, 0});
    // Column 9 of ten lies (9 - 4.5) * 0.7 = 3.15 to the right. Unit 69 is in the same column of
    // the seventh row, 6 * 0.7 = 4.2 behind.
    ExpectNear(BattleDataManager::GetSoldierOffset(9, 70), {3.15f, 0, 0});
    ExpectNear(BattleDataManager::GetSoldierOffset(69, 70), {3.15f, 0, -4.2f});
}

TEST_F(BattleDataManagerTest, BuffAddAppliesTheUnitBuffAndAnnouncesItsPopup) {
    IndividualAttribute& carrier = AddCarrier();
    IndividualAttribute& soldier = Unit(1003, BattleArray::Blue);
    // Read before any buff is added; the expected health text is a quarter of this value, rounded
    // up.
    const float hp = data().GetChaInfo().hp;
    // onCarrier tells which side receives the buff. The test checks both units each time, so a
    // buff given to both would fail too.
    struct BuffCase {
        int32_t type;
        float value;
        PropsType icon;
        std::string text;
        BuffType unitBuff;
        bool onCarrier;
    };
    const BuffCase cases[] = {
        {2, 0.25f, PropsType::MaxHP, "+" + std::to_string(PopupText::Ceil(hp * 0.25)),
         BuffType::MaxHPChange, true},
        {3, 0.15f, PropsType::Damage, "+15%", BuffType::AtkChange, false},
        {4, 0.1f, PropsType::AttackSpeed, "+10%", BuffType::AtkSpeedChange, false},
        {5, 0.2f, PropsType::MoveSpeed, "+20%", BuffType::MoveSpeedChange, false},
        {6, 1, PropsType::Shield, "+1", BuffType::Shield, true},
    };
    int32_t id = 900;
    for (const BuffCase& c : cases) {
        SCOPED_TRACE(c.type);
        // Emptied for each case, so the single pop-up expected below belongs to this buff.
        popups.clear();
        AddBuffRow(++id, c.type, c.value);
        // Goes through the event and not through a direct call, so the manager's subscription is
        // tested as well.
        EventCenter::Broadcast(GameEventType::BUFF_ADD_CHANGE, {&BattleDataManager::StaticType()},
                               id);
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0].type, c.icon);
        EXPECT_EQ(popups[0].text, c.text);
        EXPECT_EQ(carrier.HasBuff(c.unitBuff), c.onCarrier);
        EXPECT_EQ(soldier.HasBuff(c.unitBuff), !c.onCarrier);
    }
    // The buffs of all five cases are still active here. Attack is 1.15 times its base and the
    // carrier's health 1.25 times the character's, so the other buffs leave these two values
    // alone.
    EXPECT_NEAR(soldier.CurrentAttack(), soldier.BaseAttack * 1.15f, 1e-3f);
    EXPECT_NEAR(carrier.MaxHp(), data().GetChaInfo().hp * 1.25f, 1e-3f);
    const engine::Transform* shield = carrier.EffectRoot->Find("TeamShield(Clone)");
    EXPECT_NE(shield, nullptr) << "the shield's effect is attached to the carrier";
}

TEST_F(BattleDataManagerTest, BuffsWithoutUnitBuffChangeNoUnitAndShowNothing) {
    IndividualAttribute& soldier = Unit(1003, BattleArray::Blue);
    // Types 7 and 8 have valid rows but no matching unit buff. GetBuffDataById therefore returns
    // nothing even for an id that exists.
    AddBuffRow(911, 7, 500);
    AddBuffRow(912, 8, 1);
    data().BuffAdd(911);
    data().BuffAdd(912);
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(soldier.GetComponent<IndividualBuff>()->buffList.empty());
    EXPECT_FALSE(data().GetBuffDataById(911).has_value());
}

TEST_F(BattleDataManagerTest, UnknownBuffIdsAreLoggedAndSkipped) {
    IndividualAttribute& soldier = Unit(1003, BattleArray::Blue);
    EXPECT_NO_THROW(data().BuffAdd(4242));
    EXPECT_FALSE(data().GetBuffDataById(4242).has_value());
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(soldier.GetComponent<IndividualBuff>()->buffList.empty());
    // Two calls with the unknown id, two logged errors.
    EXPECT_EQ(CountLog(LogLevel::Error, "Unknown battle buff id 4242"), 2);
}

TEST_F(BattleDataManagerTest, HealBuffHealsTheSquadPool) {
    // Takes health away first, since a full pool would leave no room for the heal to show.
    player().RefreshBattleHp(-50, false);
    const float before = player().GetCurBattleHp();
    AddBuffRow(921, 1, 0.1f);
    data().BuffAdd(921);
    EXPECT_GT(player().GetCurBattleHp(), before);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].type, PropsType::RecoverHP);
    // Stored as float, 0.1 is slightly too large, so 100 health would give 10.0000001.
    // PopupText::Ceil still makes that 10, where a plain ceiling would make 11.
    EXPECT_EQ(popups[0].text,
              "+" + std::to_string(PopupText::Ceil(double{data().GetChaInfo().hp} * 0.1f)));
}

TEST_F(BattleDataManagerTest, VoicesOfSharedKindsAreRanked) {
    // With no squad unit placed, nothing outranks 1008 and it may speak. Each unit added below
    // silences the kinds ranked under it, while its own voice stays allowed.
    EXPECT_TRUE(data().CanPlayerAudio(1008));
    Unit(1005, BattleArray::Blue);
    EXPECT_FALSE(data().CanPlayerAudio(1008)) << "1005 outranks 1008";
    EXPECT_TRUE(data().CanPlayerAudio(1005));
    Unit(1013, BattleArray::Blue);
    EXPECT_FALSE(data().CanPlayerAudio(1005)) << "1013 outranks 1005";
    EXPECT_TRUE(data().CanPlayerAudio(1013));
    EXPECT_FALSE(data().CanPlayerAudio(1201));
    EXPECT_FALSE(data().CanPlayerAudio(2003));
}

TEST_F(BattleDataManagerTest, ShopCachesLiveForTheBattleAndStoreCopies) {
    BattleDataManager::BuyCondition& first = data().BuyConditionBuff();
    ASSERT_EQ(first.size(), 2u);
    // Keys keep the order 1, 0 and are not sorted, so position and key must not be confused.
    EXPECT_EQ(first.KeyAt(0), 1);
    EXPECT_EQ(first.KeyAt(1), 0);
    // Written through the reference and read back through a new call, which shows that the manager
    // hands out its own cache and not a copy.
    first[1][2] = true;
    EXPECT_TRUE(data().BuyConditionBuff()[1][2]);
    EXPECT_EQ(&data().BuyConditionBuff(), &first);

    std::vector<Table_Buff> offers(3);
    data().SetBuffIconTemp(offers);
    // Shrinking the caller's list afterwards leaves the stored three offers as they were.
    offers.pop_back();
    EXPECT_EQ(data().BuffIconTemp().size(), 3u);
    EXPECT_TRUE(data().SoldierIconTemp().empty());
}

TEST_F(BattleDataManagerTest, GeometryTurnsLeftHanded) {
    // A turn of +90 about y takes +x to -z.
    ExpectNear(BattleDataManager::GetRotateAxesPosition({1, 0, 0}, 90), {0, 0, -1});
    // The angle is directed and runs up to 360, so swapping the arguments gives 270 and not 90
    // again. It counts the other way round from the turn above: +x to +z is 90 here.
    EXPECT_NEAR(BattleDataManager::GetIncludedAngle({1, 0, 0}, {0, 0, 1}), 90, 1e-3f);
    EXPECT_NEAR(BattleDataManager::GetIncludedAngle({0, 0, 1}, {1, 0, 0}), 270, 1e-3f);
    EXPECT_EQ(BattleDataManager::GetOpposeBattleArray(BattleArray::Blue), BattleArray::Red);
    EXPECT_EQ(BattleDataManager::GetOpposeBattleArray(BattleArray::Red), BattleArray::Blue);
    // Green has no opponent and gets itself back.
    EXPECT_EQ(BattleDataManager::GetOpposeBattleArray(BattleArray::Green), BattleArray::Green);
    // Relative to the pivot the point is (1, 0, 0). The turn makes it (0, 0, -1), and adding the
    // pivot (1, 0, 1) gives (1, 0, 0).
    ExpectNear(BattleDataManager::RotatePointAroundPivot({2, 0, 1}, {1, 0, 1}, {0, 90, 0}),
               {1, 0, 0});
}

TEST_F(BattleDataManagerTest, DistanceToTargetSubtractsTheRadii) {
    IndividualAttribute& a = Unit(1003, BattleArray::Blue, {0, 0, 0});
    IndividualAttribute& b = Unit(2001, BattleArray::Red, {0, 0, 5});
    // A zero vector means measuring from the first unit itself, so both radii of 0.3 come off: 5 -
    // 0.6 = 4.4.
    EXPECT_NEAR(BattleDataManager::FindDistanceToTarget(&a, &b, Vector3::zero), 5 - 0.6f, 1e-4f);
    // Any other vector replaces the first unit's position. From (0, 0, 1) the distance is 4, and
    // only the target's radius is taken off, giving 3.7.
    EXPECT_NEAR(BattleDataManager::FindDistanceToTarget(&a, &b, {0, 0, 1}), 4 - 0.3f, 1e-4f);
    // No target counts as infinitely far, so it fails any comparison with a finite reach.
    EXPECT_TRUE(std::isinf(BattleDataManager::FindDistanceToTarget(&a, nullptr, Vector3::zero)));
}

TEST_F(BattleDataManagerTest, TheCentreOfAnEmptySquadIsTheControlPoint) {
    objects().ControlPoint()->SetPosition({2, 0, -7});
    ExpectNear(data().GetCenterPoint(), {2, 0, -7});
    Unit(1003, BattleArray::Blue, {1, 0, 0});
    Unit(1003, BattleArray::Blue, {3, 0, 0});
    // Once there are units, the centre is their mean, (1 + 3) / 2 = 2 in x. The z of 0 shows that
    // the control point at -7 no longer counts.
    const Vector3 centre = data().GetCenterPoint();
    EXPECT_NEAR(centre.x, 2, 1e-3f);
    EXPECT_NEAR(centre.z, 0, 1e-3f);
}

TEST_F(BattleDataManagerTest, SoldierAddJoinsAtTheControlPointAndReformsTheSquad) {
    Unit(1003, BattleArray::Blue);
    objects().ControlPoint()->SetPosition({0, 0, 4});
    // No step follows, so the unit must have joined by the time the broadcast returns.
    EventCenter::Broadcast(GameEventType::SOLDIER_ADD_CHANGE, {&BattleDataManager::StaticType()},
                           1005);
    const auto squad = objects().GetSoldier(BattleArray::Blue);
    ASSERT_EQ(squad.size(), 2u);
    EXPECT_EQ(squad[1]->AttributeId, 1005);
    ExpectNear(squad[1]->transform().position(), {0, 0, 4});
    // The first unit alone had the middle slot; with two units both move to the slots of a row of
    // two, at -0.35 and 0.35.
    ExpectNear(squad[0]->CurrentOffset, {-0.35f, 0, 0});
    ExpectNear(squad[1]->CurrentOffset, {0.35f, 0, 0});
}

TEST_F(BattleDataManagerTest, WeaponChangeReplacesTheSquadInPlace) {
    IndividualAttribute& first = Unit(1003, BattleArray::Blue, {1, 0, 2});
    Unit(1003, BattleArray::Blue, {-1, 0, 2});
    objects().RefurbishOffset();
    // Copied by value, because the weapon change destroys the unit that first refers to.
    const Vector3 offset = first.CurrentOffset;

    // A weapon without a template must leave the squad untouched. The step gives a wrongly started
    // removal time to show.
    data().SoldierChangeWeapon(1007);
    EXPECT_EQ(CountLog(LogLevel::Error, "No unit template for weapon 1007"), 1);
    Step();
    ASSERT_EQ(objects().GetSoldier(BattleArray::Blue).size(), 2u) << "the squad is kept";

    data().SoldierChangeWeapon(1005);
    Step();
    const auto squad = objects().GetSoldier(BattleArray::Blue);
    ASSERT_EQ(squad.size(), 2u);
    EXPECT_EQ(squad[0]->AttributeId, 1005);
    // The new unit takes over both the position and the formation offset of the one it replaces,
    // so the squad does not jump or regroup.
    ExpectNear(squad[0]->transform().position(), {1, 0, 2});
    ExpectNear(squad[0]->CurrentOffset, offset);
}

TEST_F(BattleDataManagerTest, TheGroundMarkerShowsWhileTheJoystickIsHeld) {
    auto* marker = objects().ControlPoint()->gameObject().GetComponent<engine::MeshRenderer>();
    // Hidden first, so the test does not depend on whether the marker starts out visible.
    EventCenter::Broadcast(GameEventType::JOYSTICK_HIDE, {});
    EXPECT_FALSE(marker->enabled());
    EventCenter::Broadcast(GameEventType::JOYSTICK_SHOW, {});
    EXPECT_TRUE(marker->enabled());
}

TEST(PopupTextTest, CeilingIgnoresSinglePrecisionNoise) {
    // As a double, 0.15f times 100 is about 15.0000006, which a plain ceiling would turn into 16.
    EXPECT_EQ(PopupText::Ceil(double{0.15f} * 100), 15);
    EXPECT_EQ(PopupText::Ceil(double{0.1f} * 100), 10);
    EXPECT_EQ(PopupText::Ceil(160 * double{0.25f}), 40);
    // Rounding is upwards and so towards zero for negative values: -11.2 becomes -11. A real
    // fraction such as 15.3 still goes up to 16.
    EXPECT_EQ(PopupText::Ceil(-11.2), -11);
    EXPECT_EQ(PopupText::Ceil(15.3), 16);
    EXPECT_EQ(PopupText::Signed(3), "+3");
    EXPECT_EQ(PopupText::Signed(-11), "-11");
}

}  // namespace
