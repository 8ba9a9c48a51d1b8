// Look: one of the three map looks of the generated levels (0 grass field, 1 desert, 2 snowy
// town): the ground colours, how a border wall, a piece of outside scenery and a small field
// detail are built, and the fifteen obstacles 51 to 65.
#pragma once

#include <string_view>

#include "Prop.h"
#include "Rng.h"

namespace stagegen {

struct Look {
    std::string_view field;
    std::string_view stripe;
    std::string_view outer;
    std::string_view path;
    // Decoration along one border segment of `length` centred on `at`, running along the local x
    // axis turned by `yaw` (the border's collider is added by the ground).
    void (*border)(Prop& p, const Vec3& at, float length, float yaw);
    // One piece of scenery outside the walls.
    void (*scenery)(Prop& p, Rng& rng, const Vec3& at);
    // One small flat detail on the field (never in the way).
    void (*detail)(Prop& p, Rng& rng, const Vec3& at);
    // Obstacle `code` (51 to 65), centred on the origin within a 4 x 4 cell.
    void (*obstacle)(Prop& p, int code);
};

constexpr int kMapLooks = 3;
constexpr int kFirstObstacle = 51;
constexpr int kLastObstacle = 65;

// The look of map type 0, 1 or 2.
const Look& LookOf(int mapType);
const Look& GrassLook();
const Look& DesertLook();
const Look& SnowLook();

}  // namespace stagegen
