// Maps: the level map templates. Generated maps are a bare ground of one look (the map builder
// scatters obstacles and areas on it); hand-made maps add their own obstacles, the child
// "EnemyArea" whose children mark the enemy group positions, and as asked a "BossArea", their own
// "SpawnArea" and "FinishArea" (with "Root"), and the tutorial's guide arrows "ArrowRoot".
#pragma once

#include <cstdint>
#include <string>

#include "Gates.h"
#include "Look.h"
#include "Node.h"
#include "Prop.h"

namespace stagegen {

// `prop` as the obstacle `name` at `at`, turned by `yaw` degrees.
Node PlacedObstacle(const Prop& prop, const std::string& name, const Vec3& at, float yaw);
// Obstacle `code` of `look` ("MultiProps<code>") at `at`, turned by `yaw` degrees.
Node PlacedObstacle(const Look& look, int code, const Vec3& at, float yaw);

// "Stage/Map<look>/Ground0<size>".
Node GeneratedMap(int mapType, int mapSize);

struct CustomMapLayout {
    std::string name;
    int look = 0;
    int mapSize = 1;
    // Enemy area markers (the map builder uses as many as the level has groups).
    int markers = 0;
    bool boss = false;
    bool ownSpawnAndFinish = false;
    bool arrows = false;
    uint64_t seed = 0;
    // A pair of linked gates across the field a third of the way up, and a pond behind them.
    bool gates = false;
    GatePlan leftGate{};
    GatePlan rightGate{};
};

Node CustomMap(const CustomMapLayout& layout);

}  // namespace stagegen
