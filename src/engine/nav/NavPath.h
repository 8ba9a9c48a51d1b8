// The answer to a path query: whether a path was found, and its corner points in the world from
// the start to the end.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// A smoothed path: the start, each corner where it turns, and the end. Empty when not found.
struct NavPath {
    bool found = false;
    std::vector<Vector3> points;
};

}  // namespace engine
