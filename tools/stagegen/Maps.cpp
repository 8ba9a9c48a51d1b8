#include "Maps.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "Areas.h"
#include "Ground.h"
#include "Look.h"
#include "Prop.h"
#include "Rng.h"
#include "Shapes.h"

namespace stagegen {

namespace {

// Kept clear around the spawn pad and the finish zone.
constexpr float kSpawnClear = 4.5f;
constexpr float kFinishClear = 5.5f;
// The boss waits this far before the finish zone.
constexpr float kBossBeforeFinish = 9.0f;
// Centre pieces need this much room between two groups.
constexpr float kCentrePieceGap = 5.0f;
// A band of this length, a third of the way up, holds the gates and behind them the pond; the
// enemy groups keep out of it.
constexpr float kGateBand = 9.0f;
constexpr float kGatesInBand = 2.0f;
constexpr float kPondInBand = 6.0f;
constexpr float kPondWidth = 6.0f;
constexpr float kPondDepth = 2.4f;

std::string ObstacleName(int code) {
    return "MultiProps" + std::to_string(code);
}

Node ArrowRoot(float fromZ, float toZ) {
    Node arrows("ArrowRoot");
    arrows.Inactive();
    int i = 0;
    for (float z = fromZ; z <= toZ; z += 2.4f, ++i) {
        Node chevron("Arrow" + std::to_string(i));
        chevron.At({0.0f, 0.06f, z});
        for (float side : {-1.0f, 1.0f}) {
            chevron.Child(Box("ArrowGlow", {side * 0.35f, 0.0f, -0.25f}, {0.22f, 0.04f, 1.05f},
                              {0.0f, -side * 45.0f, 0.0f}));
        }
        arrows.Child(std::move(chevron));
    }
    return arrows;
}

}  // namespace

Node PlacedObstacle(const Prop& prop, const std::string& name, const Vec3& at, float yaw) {
    Node obstacle = prop.Obstacle(name);
    obstacle.At(at).Turn({0.0f, yaw, 0.0f});
    return obstacle;
}

Node PlacedObstacle(const Look& look, int code, const Vec3& at, float yaw) {
    Prop p;
    look.obstacle(p, code);
    return PlacedObstacle(p, ObstacleName(code), at, yaw);
}

Node GeneratedMap(int mapType, int mapSize) {
    const auto seed = static_cast<uint64_t>(1000 + mapType * 10 + mapSize);
    return Ground("Ground0" + std::to_string(mapSize), LookOf(mapType), mapSize, seed);
}

Node CustomMap(const CustomMapLayout& layout) {
    const Look& look = LookOf(layout.look);
    const Extent e = ExtentOf(layout.mapSize);
    Node map = Ground(layout.name, look, layout.mapSize, layout.seed);
    Rng rng(layout.seed * 7919u + 17u);

    const float z0 = e.spawnZ() + kSpawnClear;
    const float bossZ = e.finishZ() - kBossBeforeFinish;
    const float z1 = layout.boss ? bossZ - kBossAreaRadius : e.finishZ() - kFinishClear;
    if (layout.markers < 1 || z1 <= z0) throw std::invalid_argument("no room for " + layout.name);

    // Enemy groups zigzag up the field; an obstacle covers the far flank of every group, and a
    // centre piece breaks up each second gap. A band a third of the way up stays open: for the
    // gates and the pond on a map with gates, else for the flanks only.
    Node areas("EnemyArea");
    Node obstacles("Obstacles");
    const float band = layout.gates ? kGateBand : 0.0f;
    const float step = (z1 - z0 - band) / static_cast<float>(layout.markers);
    const float flank = e.width() * 0.5f - 2.3f;
    const float gateBand = z0 + (z1 - z0) / 3.0f;
    // Markers before the gates' band; on a map without gates, all.
    const int before = layout.gates ? (layout.markers + 1) / 3 : layout.markers;
    const float bandStart = z0 + step * static_cast<float>(before);
    int code = kFirstObstacle + static_cast<int>(layout.seed % 15);
    const auto nextCode = [&code] {
        const int c = code;
        code = c == kLastObstacle ? kFirstObstacle : c + 1;
        return c;
    };
    for (int k = 0; k < layout.markers; ++k) {
        const float side = k % 2 ? 1.0f : -1.0f;
        const float z = z0 + step * (static_cast<float>(k) + 0.5f) + (k < before ? 0.0f : band);
        areas.Child(EnemyArea("Area" + std::to_string(k)).At({side * e.width() * 0.18f, 0.0f, z}));
        if (!layout.gates && std::abs(z - gateBand) < 2.5f) continue;
        const float yaw = 90.0f * static_cast<float>(rng.Int(0, 3));
        obstacles.Child(PlacedObstacle(look, nextCode(), {-side * flank, 0.0f, z}, yaw));
        if (k % 2 == 1 && k + 1 < layout.markers && k + 1 != before && step >= kCentrePieceGap) {
            obstacles.Child(PlacedObstacle(look, nextCode(), {0.0f, 0.0f, z + step * 0.5f}, yaw));
        }
    }
    if (layout.gates) {
        map.Child(GatePair("Gates", layout.leftGate, layout.rightGate, e.width(),
                           bandStart + kGatesInBand));
        map.Child(KillVolume("Pond", {0.0f, 0.0f, bandStart + kPondInBand},
                             std::min(kPondWidth, e.width() * 0.35f), kPondDepth));
    }
    map.Child(std::move(obstacles));
    map.Child(std::move(areas));
    if (layout.boss) {
        map.Child(BossArea("BossArea").At({0.0f, 0.0f, bossZ}));
        for (float side : {-1.0f, 1.0f}) {
            map.Child(PlacedObstacle(look, nextCode(), {side * flank, 0.0f, bossZ + 1.0f}, 0.0f));
        }
    }
    if (layout.ownSpawnAndFinish) {
        map.Child(SpawnArea("SpawnArea").At({0.0f, 0.0f, e.spawnZ()}));
        map.Child(FinishArea("FinishArea").At({0.0f, 0.0f, e.finishZ()}));
    }
    if (layout.arrows) map.Child(ArrowRoot(z0, e.finishZ() - kFinishClear + 1.0f));
    return map;
}

}  // namespace stagegen
