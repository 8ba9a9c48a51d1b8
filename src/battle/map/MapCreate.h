// MapCreate: lays out one level on the map instance BattleMain chose. A level is a strip of
// 4 x 4 unit cells, W across and H along, numbered row by row from the finish end (row 0, +z) to
// the spawn end; the cells are split into blocks ("groups") that each take at most one obstacle
// or enemy group per pass. CreateMap generates the level (shops on a shop stop; obstacles and
// enemy areas on a fighting level), CreateCustomMap sets up a hand-made map's own areas; both end
// with the spawn area and the finish zone. Everything is placed under the battle's
// "ControlRoot/Obstacle" through BattleObjectManager::CreateObstacle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class MapCreate final : public engine::Component {
    QV_TYPE(MapCreate)

public:
    // Cell codes.
    static constexpr int32_t kFree = 0;
    static constexpr int32_t kEdge = 3;
    static constexpr int32_t kFirstObstacle = 51;
    static constexpr int32_t kLastObstacle = 65;
    static constexpr int32_t kFirstEnemy = 1000;
    // Side of a cell in world units.
    static constexpr float kCellSize = 4.0f;
    // Enemies of a group are scattered this far around their area.
    static constexpr float kEnemyRadius = 2.0f;

    // Parent of everything placed: the battle template's "ControlRoot/Obstacle".
    engine::Ref<engine::Transform> ObstacleRoot;
    int32_t bigGridW = 0;
    int32_t bigGridH = 0;
    int32_t groupW = 0;
    int32_t groupH = 0;
    int32_t gridW = 0;
    int32_t gridH = 0;
    // One code per cell, row 0 first.
    std::vector<int32_t> map;

    // Generates the level; `mapType` (0 to 2) selects the obstacle set.
    void CreateMap(int32_t mapType, int32_t mapSize, bool isShop);
    // Sets up a hand-made level; `useSF` uses the map's own spawn area and finish zone.
    void CreateCustomMap(int32_t mapSize, bool useSF);
    // Only the spawn area and the finish zone, at the ends of a strip of size `mapSize`: the
    // level of a difficulty that has no map still brings in the squad and can end.
    void CreateEmptyMap(int32_t mapSize);

    // The size tables (0 outside sizes 1 to 5).
    static int32_t GetMapSizeW(int32_t mapSize);
    static int32_t GetMapSizeH(int32_t mapSize);
    static int32_t GetMapGroupW(int32_t mapSize);
    static int32_t GetMapGroupH(int32_t mapSize);
    // A random obstacle count for the size (5 outside sizes 1 to 5).
    static int32_t GetObstacleCount(int32_t mapSize);

    // Sets the grid and block sizes from the tables and fills `map`: edge rows (0, H - 2 and
    // H - 1, but for the first cell of row H - 2) get kEdge, the rest kFree.
    void InitGrid(int32_t mapSize);
    // Places `count` codes, at most one per block and pass: type 0 obstacles, type 1 enemy
    // groups (group g gets code 1000 + g, each group at most once).
    void RandomGridType(int32_t obstacleCount, int32_t type);
    // A random free cell of the block whose first cell is `beginIndex`, or -1.
    int32_t GetRandomGridIndex(int32_t beginIndex) const;
    // The first cell of block `group`.
    int32_t GetGroupBeginIndex(int32_t group) const;
    // Position of cell `index` local to ObstacleRoot: the map is centred on it.
    engine::Vector3 GetMapVector(int32_t index) const;
    static int32_t RandomObstacle();
    static int32_t RandomEnemy(int32_t index) { return kFirstEnemy + index; }

    // Template path, under "Stage/", of obstacle `code` in map look `mapType`.
    static std::string ObstacleName(int32_t mapType, int32_t code);

protected:
    void Awake() override;

private:
    // Gives block `group` one free cell with `code` (a fresh obstacle number for type 0).
    void PlaceInGroup(int32_t group, int32_t type, int32_t code);
    void PlaceShops();
    void PlaceCells(int32_t mapType);
    void SetUpEnemyMarkers();
    void SetUpBoss();
    // The spawn area at the spawn end and the finish zone at the far end of the strip.
    void PlaceSpawn();
    void PlaceFinish();
};
