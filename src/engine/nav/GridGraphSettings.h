// The shape of a grid graph: its name, where its cells lie on the ground and what the scan
// treats as an obstacle for an agent of a given size.
#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {

// The cells lie on the horizontal plane through `center` (the ground), `width` along x and
// `depth` along z, each `cellSize` world units square.
struct GridGraphSettings {
    std::string name;
    Vector3 center;
    int width = 0;
    int depth = 0;
    float cellSize = 1.0f;
    // The layers whose solid colliders block a cell.
    int obstacleLayers = 0;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;

    friend bool operator==(const GridGraphSettings&, const GridGraphSettings&) = default;
};

}  // namespace engine
