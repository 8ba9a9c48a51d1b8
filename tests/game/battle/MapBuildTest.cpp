// What the map builder places: shops on a shop stop, obstacles and enemy areas on a fighting
// level, the areas of hand-made maps, and the spawn area and finish zone at the two ends, also
// when a hand-made map lacks its own.
#include "battle/map/MapCreate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "battle/flow/BattleMain.h"
#include "battle/map/EnemyArea.h"
#include "battle/map/FinishArea.h"
#include "battle/map/ShopArea.h"
#include "battle/map/SpawnArea.h"
#include "game/battle/MapAreaTest.h"

namespace {

using battle_test::MapAreaTest;

// Adds lookups by name and a shared check of the two end areas to the map fixture. Instantiated
// templates carry the "(Clone)" suffix, so names passed to the lookups must include it.
class MapBuildTest : public MapAreaTest {
protected:
    int CountPlaced(const std::string& name) const {
        const std::vector<std::string> names = Placed();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    engine::Transform* PlacedObject(const std::string& name) const {
        return obstacles().Find(name);
    }
    // The spawn area and finish zone were placed at the ends of a strip of `mapSize`.
    void ExpectEndsOfStrip(int32_t mapSize) const {
        // Both ends lie 2 units inside the strip's half length of 2 * h. With h = 8 the spawn area
        // is at z = -14 and the finish zone at z = 14.
        const float h = static_cast<float>(MapCreate::GetMapSizeH(mapSize));
        const engine::Transform* spawn = PlacedObject("SpawnArea(Clone)");
        const engine::Transform* finish = PlacedObject("FinishArea(Clone)");
        // A failed ASSERT leaves only this helper and protects the dereferences below; the calling
        // test carries on.
        ASSERT_NE(spawn, nullptr);
        ASSERT_NE(finish, nullptr);
        EXPECT_EQ(spawn->localPosition(), engine::Vector3(0, 0, 2 - 2 * h));
        EXPECT_EQ(finish->localPosition(), engine::Vector3(0, 0, 2 * h - 2));
        EXPECT_NE(spawn->gameObject().GetComponent<SpawnArea>(), nullptr);
        EXPECT_NE(finish->gameObject().GetComponent<FinishArea>(), nullptr);
        // The sibling index counts every child, while Placed() skips those being destroyed, so
        // such an object ahead of the finish zone would also fail this check.
        EXPECT_EQ(finish->GetSiblingIndex(), static_cast<int>(Placed().size()) - 1)
            << "the finish zone is placed last";
    }
};

// A placed shop: its name, its x and its ShopArea's type (-1 without one).
using PlacedShop = std::tuple<std::string, float, int32_t>;

// The shops are compared as a vector, so their order must match the sibling order under the
// obstacle parent. An empty list means that no shop may appear.
struct ShopCase {
    GamePlayMode mode;
    int32_t level;
    std::vector<PlacedShop> shops;
};

// Takes the parameter through WithParamInterface because the fixture already derives from the test
// base class, which TestWithParam would bring in a second time.
class MapBuildShopTest : public MapBuildTest, public testing::WithParamInterface<ShopCase> {};

TEST_P(MapBuildShopTest, AShopStopPlacesTheShopsOfThePlayersLevel) {
    const ShopCase& c = GetParam();
    while (player().GetCurLvl() < c.level) player().RefreshCurLvl();
    // Stops the test if the refreshes stepped past the wanted level, since the shops depend on it.
    ASSERT_EQ(player().GetCurLvl(), c.level);
    data().CurrentDiff = 0;
    data().CurrentGamePlayMode = c.mode;
    HandMadeMap({}).AddComponent<MapCreate>().CreateMap(1, 1, true);
    std::vector<PlacedShop> shops;
    for (const engine::Transform* child : obstacles().children()) {
        const std::string& name = child->gameObject().name();
        const auto* area = child->GetComponent<ShopArea>();
        // Matches only at position 0, so the spawn area, finish zone and other placed objects are
        // skipped.
        if (name.rfind("Shop", 0) == 0) {
            shops.emplace_back(name, child->localPosition().x, area ? area->shopType : -1);
        }
    }
    EXPECT_EQ(shops, c.shops);
    EXPECT_EQ(CountPlaced("EnemyArea(Clone)"), 0);
    ExpectEndsOfStrip(1);
}

// The template name does not fix the shop type: Shop01 has type 1 at level 5 but type 4 at level
// 20. Level 5 has a shop in Normal mode and none in Double, and level 7 has none, which covers the
// stops without a shop.
INSTANTIATE_TEST_SUITE_P(
    LevelsAndModes, MapBuildShopTest,
    testing::Values(ShopCase{GamePlayMode::Normal,
                             0,
                             {{"Shop00(Clone)", -3.5f, 0}, {"Shop01(Clone)", 3.5f, 1}}},
                    ShopCase{GamePlayMode::Normal, 5, {{"Shop01(Clone)", 0.0f, 1}}},
                    ShopCase{GamePlayMode::Normal, 10, {{"Shop00(Clone)", 0.0f, 0}}},
                    ShopCase{GamePlayMode::Normal, 20, {{"Shop01(Clone)", 0.0f, 4}}},
                    ShopCase{GamePlayMode::Double, 0, {{"Shop03(Clone)", 0.0f, 3}}},
                    ShopCase{GamePlayMode::Normal, 7, {}}, ShopCase{GamePlayMode::Double, 5, {}}));

// Three groups give three enemy areas, and their sizes 2 + 1 + 2 give the five red units.
TEST_F(MapBuildTest, AFightingLevelPlacesEveryCellsObstacleAndOneAreaPerGroup) {
    data().CurrentMonsterDataList = {{2001, 2001}, {2001}, {2001, 2004}};
    engine::GameObject& ground = HandMadeMap({});
    MapCreate& map = ground.AddComponent<MapCreate>();
    map.CreateMap(2, 3, false);
    int obstacles = 0;
    for (const int32_t code : map.map) {
        // Both bounds are inclusive. Only the presence of each code's template is checked, not how
        // many copies stand on the map.
        if (code >= MapCreate::kFirstObstacle && code <= MapCreate::kLastObstacle) {
            ++obstacles;
            EXPECT_GT(CountPlaced("MultiProps" + std::to_string(code) + "(Clone)"), 0);
        }
    }
    // Keeps the loop above from passing on a map without obstacles; the exact number is left open.
    EXPECT_GE(obstacles, 5);
    EXPECT_EQ(CountPlaced("EnemyArea(Clone)"), 3);
    EXPECT_EQ(Units(BattleArray::Red).size(), 5u);
    ExpectEndsOfStrip(3);
}

// Four markers meet two groups, so two markers get an area and the other two are switched off. The
// groups hold 1 + 2 = 3 units.
TEST_F(MapBuildTest, AHandMadeMapUsesItsMarkersUpToTheGroupCount) {
    data().CurrentMonsterDataList = {{2001}, {2001, 2001}};
    engine::GameObject& ground =
        HandMadeMap({"EnemyArea/A", "EnemyArea/B", "EnemyArea/C", "EnemyArea/D"});
    ground.AddComponent<MapCreate>().CreateCustomMap(2, false);
    int used = 0;
    int inactive = 0;
    for (const engine::Transform* marker : ground.transform().Find("EnemyArea")->children()) {
        const bool hasArea = marker->gameObject().GetComponent<EnemyArea>() != nullptr;
        used += hasArea ? 1 : 0;
        inactive += marker->gameObject().activeSelf() ? 0 : 1;
        // Holds when a marker either has an area and is active, or has none and is inactive. A
        // marker with both or neither state fails.
        EXPECT_NE(hasArea, !marker->gameObject().activeSelf());
    }
    EXPECT_EQ(used, 2);
    EXPECT_EQ(inactive, 2);
    EXPECT_EQ(Units(BattleArray::Red).size(), 3u);
    ExpectEndsOfStrip(2);
}

// The map has a BossArea object without the component and no EnemyArea at all. Each gap must give
// one error and no exception, and the single enemy group stays unspawned.
TEST_F(MapBuildTest, AHandMadeMapWithoutMarkersOrBossComponentIsLoggedAndStillGetsItsEnds) {
    data().CurrentMonsterDataList = {{2001}};
    HandMadeMap({"BossArea"}).AddComponent<MapCreate>().CreateCustomMap(4, false);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "has no EnemyArea"), 1);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "carries no BossArea"), 1);
    EXPECT_TRUE(Units(BattleArray::Red).empty());
    ExpectEndsOfStrip(4);
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

// HandMadeMap creates bare objects, so a SpawnArea or FinishArea component found on them was added
// by the builder. No clones may appear beside them, and the one blue unit shows that the map's own
// spawn area brought the squad.
TEST_F(MapBuildTest, AHardMapUsesItsOwnSpawnAndFinish) {
    data().CurrentMonsterDataList = {};
    engine::GameObject& ground = HandMadeMap({"EnemyArea", "SpawnArea", "FinishArea"});
    ground.AddComponent<MapCreate>().CreateCustomMap(2, true);
    EXPECT_NE(ground.transform().Find("SpawnArea")->gameObject().GetComponent<SpawnArea>(),
              nullptr);
    EXPECT_NE(ground.transform().Find("FinishArea")->gameObject().GetComponent<FinishArea>(),
              nullptr);
    EXPECT_EQ(CountPlaced("SpawnArea(Clone)"), 0);
    EXPECT_EQ(CountPlaced("FinishArea(Clone)"), 0);
    EXPECT_EQ(Units(BattleArray::Blue).size(), 1u);
}

// Only the missing spawn area is replaced, while the finish zone stays the map's own.
// ExpectEndsOfStrip does not fit here because no finish clone is placed, so the spawn position is
// checked directly.
TEST_F(MapBuildTest, AHardMapMissingItsOwnAreasGetsThemFromTheTables) {
    data().CurrentMonsterDataList = {};
    engine::GameObject& ground = HandMadeMap({"EnemyArea", "FinishArea"});
    ground.AddComponent<MapCreate>().CreateCustomMap(3, true);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "has no SpawnArea"), 1);
    ASSERT_NE(PlacedObject("SpawnArea(Clone)"), nullptr);
    EXPECT_EQ(PlacedObject("SpawnArea(Clone)")->localPosition(), engine::Vector3(0, 0, -14));
    EXPECT_NE(ground.transform().Find("FinishArea")->gameObject().GetComponent<FinishArea>(),
              nullptr);
    EXPECT_EQ(Units(BattleArray::Blue).size(), 1u);
}

TEST_F(MapBuildTest, AMissingMapTemplateIsLoggedAndAGeneratedMapTakesItsPlace) {
    data().CurrentDiff = 9;  // no Stage/Map9 maps exist
    data().CurrentMapId = 2;
    data().CurrentMonsterDataList = {{2001}, {2001, 2001}};
    // BattleMain goes on the parent of the scene root, the battle template's root, so that it
    // works on the instance set up by the fixture.
    BattleMain& main = sceneRoot().parent()->gameObject().AddComponent<BattleMain>();
    main.CreateBaseMap();
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "Stage/Map9/Ground02 is missing"), 1);
    ASSERT_EQ(sceneRoot().childCount(), 1);
    EXPECT_EQ(sceneRoot().GetChild(0)->gameObject().name(), "Ground02(Clone)");
    // Only the range of the generated map's type is checked, not a particular value.
    EXPECT_GE(main.mapType, 0);
    EXPECT_LE(main.mapType, 2);
    EXPECT_EQ(CountPlaced("EnemyArea(Clone)"), 2);
    EXPECT_EQ(Units(BattleArray::Red).size(), 3u);
    ExpectEndsOfStrip(2);
}

// The scene root still gets one child, an empty object in place of a map, while the end areas are
// placed as on a strip of size 2. The blue unit shows that the spawn area works without a map.
TEST_F(MapBuildTest, ANegativeDifficultyBuildsNoMapButStillBringsTheSquadAndTheFinishZone) {
    data().CurrentDiff = -1;
    data().CurrentMapId = 2;
    sceneRoot().parent()->gameObject().AddComponent<BattleMain>().CreateBaseMap();
    ASSERT_EQ(sceneRoot().childCount(), 1);
    EXPECT_EQ(sceneRoot().GetChild(0)->gameObject().name(), "EmptyMap");
    EXPECT_EQ(sceneRoot().GetChild(0)->childCount(), 0);
    EXPECT_EQ(CountPlaced("EnemyArea(Clone)"), 0);
    EXPECT_EQ(Units(BattleArray::Blue).size(), 1u);
    ExpectEndsOfStrip(2);
}

}  // namespace
