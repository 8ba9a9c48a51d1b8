/*
 * Builds a generated level in stages: InitGrid sizes a grid of codes and marks its ends,
 * RandomGridType writes obstacle and enemy codes into free cells, and PlaceCells turns the codes
 * into objects. The grid members are shared state, so InitGrid has to run before anything that
 * places by cell or by strip length. Hand-made maps leave the codes unused and dress up their own
 * child transforms, falling back to the grid size when a spawn or finish area is absent.
 */
#include "battle/map/MapCreate.h"

#include <array>
#include <numeric>

#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/map/BossArea.h"
#include "battle/map/EnemyArea.h"
#include "battle/map/FinishArea.h"
#include "battle/map/ShopArea.h"
#include "battle/map/SpawnArea.h"
#include "core/data/PlayerCtr.h"
#include "core/services/GameTools.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

QV_REGISTER_TYPE(MapCreate, engine::Component);

namespace {

constexpr int32_t kSizes = 6;
// Indexed by map size; index 0 holds 0.
constexpr std::array<int32_t, kSizes> kMapW = {0, 4, 4, 5, 5, 5};
constexpr std::array<int32_t, kSizes> kMapH = {0, 6, 8, 8, 10, 12};
// Blocks across and along, not cells per block: size 2 has 4 x 8 cells in 2 x 2 blocks, so a block
// is 2 x 4 cells.
constexpr std::array<int32_t, kSizes> kGroupW = {0, 2, 2, 5, 5, 5};
constexpr std::array<int32_t, kSizes> kGroupH = {0, 3, 2, 2, 2, 2};
// Obstacle counts per size: [min, max].
constexpr std::array<std::array<int32_t, 2>, kSizes> kObstacles = {
    {{0, 0}, {4, 6}, {5, 6}, {5, 7}, {6, 8}, {7, 9}}};
constexpr int32_t kOtherObstacleCount = 5;

// The two kinds of codes RandomGridType places.
constexpr int32_t kObstacleType = 0;
constexpr int32_t kEnemyType = 1;

int32_t FromTable(const std::array<int32_t, kSizes>& table, int32_t mapSize) {
    return mapSize >= 0 && mapSize < kSizes ? table[static_cast<size_t>(mapSize)] : 0;
}

// The shops of a shop stop, by mode and the player's level.
struct ShopStop {
    GamePlayMode mode;
    int32_t level;
    const char* name;
    float x;
    int32_t shopType;
};
constexpr ShopStop kShopStops[] = {
    {GamePlayMode::Normal, 0, "Shop00", -3.5f, 0}, {GamePlayMode::Normal, 0, "Shop01", 3.5f, 1},
    {GamePlayMode::Normal, 5, "Shop01", 0.0f, 1},  {GamePlayMode::Normal, 15, "Shop01", 0.0f, 1},
    {GamePlayMode::Normal, 10, "Shop00", 0.0f, 0}, {GamePlayMode::Normal, 20, "Shop01", 0.0f, 4},
    {GamePlayMode::Double, 0, "Shop03", 0.0f, 3},
};

}  // namespace

void MapCreate::Awake() {
    // The battle root is two levels up, so the map instance has to be parented by the time Awake
    // runs; otherwise ObstacleRoot stays null.
    const engine::Transform* parent = transform().parent();
    const engine::Transform* battle = parent ? parent->parent() : nullptr;
    ObstacleRoot = battle ? battle->Find("ControlRoot/Obstacle") : nullptr;
}

int32_t MapCreate::GetMapSizeW(int32_t mapSize) {
    return FromTable(kMapW, mapSize);
}
int32_t MapCreate::GetMapSizeH(int32_t mapSize) {
    return FromTable(kMapH, mapSize);
}
int32_t MapCreate::GetMapGroupW(int32_t mapSize) {
    return FromTable(kGroupW, mapSize);
}
int32_t MapCreate::GetMapGroupH(int32_t mapSize) {
    return FromTable(kGroupH, mapSize);
}

int32_t MapCreate::GetObstacleCount(int32_t mapSize) {
    if (mapSize < 1 || mapSize >= kSizes) return kOtherObstacleCount;
    const auto& [min, max] = kObstacles[static_cast<size_t>(mapSize)];
    return GameTools::GetRandomNum(min, max + 1);
}

int32_t MapCreate::RandomObstacle() {
    return GameTools::GetRandomNum(kFirstObstacle, kLastObstacle + 1);
}

std::string MapCreate::ObstacleName(int32_t mapType, int32_t code) {
    return "Map" + std::to_string(mapType) + "/MultiProps" + std::to_string(code);
}

void MapCreate::InitGrid(int32_t mapSize) {
    bigGridW = GetMapSizeW(mapSize);
    bigGridH = GetMapSizeH(mapSize);
    groupW = GetMapGroupW(mapSize);
    groupH = GetMapGroupH(mapSize);
    // A size outside 1 to 5 has zero blocks. The test avoids a division by zero, and
    // RandomGridType then returns at once.
    gridW = groupW > 0 ? bigGridW / groupW : 0;
    gridH = groupH > 0 ? bigGridH / groupH : 0;
    const int32_t cells = bigGridW * bigGridH;
    map.assign(static_cast<size_t>(cells), kFree);
    for (int32_t i = 0; i < cells; ++i) {
        // Size 1 has 24 cells in rows of 4, so cells 0 to 3 and 17 to 23 become edge; cell 16
        // stays free because the comparison is strict.
        if (i < bigGridW || i > cells - 2 * bigGridW) map[static_cast<size_t>(i)] = kEdge;
    }
}

// Divides by groupW, so it needs a grid with blocks; RandomGridType checks that first. In size 1,
// block 3 is in block column 1 and block row 1, which gives cell 2 * 4 + 2 = 10.
int32_t MapCreate::GetGroupBeginIndex(int32_t group) const {
    const int32_t column = gridW * (group % groupW);
    const int32_t row = gridH * (group / groupW);
    return row * bigGridW + column;
}

int32_t MapCreate::GetRandomGridIndex(int32_t beginIndex) const {
    // Listing the free cells first takes a single draw, gives each of them the same chance and
    // shows a full block without retrying.
    std::vector<int32_t> free;
    for (int32_t i = 0; i < gridW; ++i) {
        for (int32_t j = 0; j < gridH; ++j) {
            const int32_t cell = beginIndex + i + j * bigGridW;
            if (cell >= 0 && cell < static_cast<int32_t>(map.size()) &&
                map[static_cast<size_t>(cell)] == kFree) {
                free.push_back(cell);
            }
        }
    }
    if (free.empty()) return -1;
    return free[static_cast<size_t>(GameTools::GetRandomNum(0, static_cast<int32_t>(free.size())))];
}

void MapCreate::PlaceInGroup(int32_t group, int32_t type, int32_t code) {
    const int32_t cell = GetRandomGridIndex(GetGroupBeginIndex(group));
    // A block with no free cell is passed over, so fewer codes than requested can end up in the
    // grid.
    if (cell < 0) return;
    map[static_cast<size_t>(cell)] = type == kObstacleType ? RandomObstacle() : RandomEnemy(code);
}

void MapCreate::RandomGridType(int32_t obstacleCount, int32_t type) {
    const int32_t n = groupW * groupH;
    if (n <= 0) return;
    // Each full pass gives every block one code; enemy groups are numbered on across passes,
    // so no group is placed twice.
    int32_t pass = 0;
    // With 6 blocks and a count of 8, one pass gives blocks 0 to 5 the numbers 0 to 5. The
    // remaining 2 go to the first two blocks of the shuffled order with numbers 6 and 7, from 1 *
    // 6 + k.
    while (obstacleCount >= n) {
        for (int32_t group = 0; group < n; ++group) PlaceInGroup(group, type, pass * n + group);
        obstacleCount -= n;
        ++pass;
        if (obstacleCount == 0) return;
    }
    std::vector<int32_t> groups(static_cast<size_t>(n));
    std::iota(groups.begin(), groups.end(), 0);
    const std::vector<int32_t> order = BattleDataManager::RandomSort(groups);
    for (int32_t k = 0; k < obstacleCount; ++k) {
        PlaceInGroup(order[static_cast<size_t>(k)], type, pass * n + k);
    }
}

engine::Vector3 MapCreate::GetMapVector(int32_t index) const {
    if (bigGridW <= 0) return engine::Vector3::zero;
    const int32_t column = index % bigGridW;
    const int32_t row = index / bigGridW;
    // For size 1 (4 x 6), cell 0 lies at x -6, z 10 and cell 23 at x 6, z -10, symmetric about the
    // origin.
    return {kCellSize * static_cast<float>(column) - 2.0f * static_cast<float>(bigGridW) + 2.0f,
            0.0f, 2.0f * static_cast<float>(bigGridH) - 2.0f - kCellSize * static_cast<float>(row)};
}

void MapCreate::CreateMap(int32_t mapType, int32_t mapSize, bool isShop) {
    InitGrid(mapSize);
    if (isShop) {
        PlaceShops();
    } else {
        // Obstacles are written first, so enemy groups get the cells left over. Both have to be in
        // the grid before PlaceCells reads it.
        RandomGridType(GetObstacleCount(mapSize), kObstacleType);
        RandomGridType(BattleDataManager::Instance().CurrentMonsterWaves(), kEnemyType);
        PlaceCells(mapType);
    }
    PlaceSpawn();
    PlaceFinish();
}

void MapCreate::CreateEmptyMap(int32_t mapSize) {
    InitGrid(mapSize);
    PlaceSpawn();
    PlaceFinish();
}

void MapCreate::PlaceShops() {
    const GamePlayMode mode = BattleDataManager::Instance().CurrentGamePlayMode;
    const int32_t level = PlayerCtr::Instance().GetCurPlayerInfo()->GetCurLvl();
    for (const ShopStop& stop : kShopStops) {
        // The level has to match exactly, and several rows may match: Normal at level 0 gets two
        // shops, at x -3.5 and 3.5, while Normal at level 7 gets none.
        if (stop.mode != mode || stop.level != level) continue;
        engine::GameObject* shop = BattleObjectManager::Instance().CreateObstacle(
            stop.name, ObstacleRoot.get(), {stop.x, 0.0f, 0.0f}, false);
        if (shop) shop->AddComponent<ShopArea>().InitArea(stop.shopType);
    }
}

void MapCreate::PlaceCells(int32_t mapType) {
    BattleObjectManager& objects = BattleObjectManager::Instance();
    for (int32_t i = 0; i < static_cast<int32_t>(map.size()); ++i) {
        const int32_t code = map[static_cast<size_t>(i)];
        // Free and edge codes (0 and 3) fall into neither range and place nothing.
        if (code >= kFirstObstacle && code <= kLastObstacle) {
            objects.CreateObstacle(ObstacleName(mapType, code), ObstacleRoot.get(), GetMapVector(i),
                                   true);
        } else if (code >= kFirstEnemy) {
            engine::GameObject* area =
                objects.CreateObstacle("EnemyArea", ObstacleRoot.get(), GetMapVector(i), false);
            if (area) area->AddComponent<EnemyArea>().InitArea(code, kEnemyRadius);
        }
    }
}

void MapCreate::CreateCustomMap(int32_t mapSize, bool useSF) {
    // Here the grid only serves the positions of PlaceSpawn and PlaceFinish, so a map with both
    // areas of its own does without it.
    if (!useSF) InitGrid(mapSize);
    SetUpEnemyMarkers();
    SetUpBoss();
    if (!useSF) {
        PlaceSpawn();
        PlaceFinish();
        return;
    }
    engine::Transform* spawn = transform().Find("SpawnArea");
    engine::Transform* finish = transform().Find("FinishArea");
    if (!spawn || !finish) {
        engine::Log::Error(gameObject().name() + " has no " + (spawn ? "FinishArea" : "SpawnArea") +
                           " of its own; placing the missing areas at the ends of the map");
        // The placed areas take their z from bigGridH. With a height of 0 the spawn would land at
        // z 2 and the finish at z -2, the wrong way round.
        InitGrid(mapSize);
    }
    if (spawn) {
        spawn->gameObject().AddComponent<SpawnArea>().InitArea();
    } else {
        PlaceSpawn();
    }
    if (finish) {
        finish->gameObject().AddComponent<FinishArea>().InitArea();
    } else {
        PlaceFinish();
    }
}

void MapCreate::SetUpEnemyMarkers() {
    engine::Transform* markers = transform().Find("EnemyArea");
    if (!markers) {
        engine::Log::Error(gameObject().name() + " has no EnemyArea: no enemy group is placed");
        return;
    }
    const int32_t waves = BattleDataManager::Instance().CurrentMonsterWaves();
    const std::vector<engine::Transform*> order =
        BattleDataManager::RandomSort(markers->children());
    // With 5 markers and 3 waves, the first three in shuffled order get codes 1000 to 1002 and the
    // other two are switched off. With fewer markers than waves, the surplus waves get no area.
    for (int32_t i = 0; i < static_cast<int32_t>(order.size()); ++i) {
        engine::GameObject& marker = order[static_cast<size_t>(i)]->gameObject();
        if (i < waves) {
            marker.AddComponent<EnemyArea>().InitArea(RandomEnemy(i), kEnemyRadius);
        } else {
            marker.SetActive(false);
        }
    }
}

void MapCreate::SetUpBoss() {
    engine::Transform* boss = transform().Find("BossArea");
    // Having no boss is normal and is not logged. The BossArea component has to be on the child
    // already, whereas EnemyArea is added at run time.
    if (!boss) return;
    if (auto* area = boss->gameObject().GetComponent<BossArea>()) {
        area->InitArea(0);
    } else {
        engine::Log::Error(gameObject().name() +
                           "/BossArea carries no BossArea: no boss is placed");
    }
}

void MapCreate::PlaceSpawn() {
    // Centre line of the last row: for a height of 6, z is 2 - 12 = -10, the z GetMapVector gives
    // row 5. PlaceFinish mirrors it at z 10, row 0.
    const engine::Vector3 at{0.0f, 0.0f, 2.0f - 2.0f * static_cast<float>(bigGridH)};
    engine::GameObject* area =
        BattleObjectManager::Instance().CreateObstacle("SpawnArea", ObstacleRoot.get(), at, false);
    if (area) area->AddComponent<SpawnArea>().InitArea();
}

void MapCreate::PlaceFinish() {
    const engine::Vector3 at{0.0f, 0.0f, 2.0f * static_cast<float>(bigGridH) - 2.0f};
    engine::GameObject* area =
        BattleObjectManager::Instance().CreateObstacle("FinishArea", ObstacleRoot.get(), at, false);
    if (area) area->AddComponent<FinishArea>().InitArea();
}
