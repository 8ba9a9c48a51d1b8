// Pointer hits on a canvas tree: the topmost raycast-target graphic under a canvas point, in
// drawing order (later drawn is on top; a nested canvas with a higher sorting order is above
// the rest). A graphic is hit when the point lies inside its rectangle and inside every mask
// above it, its canvas groups let it block raycasts, and the graphic accepts the spot.
#pragma once

#include <climits>

#include "engine/math/Vector2.h"

namespace engine {

class CanvasTree;

class CanvasRaycaster {
public:
    struct Hit {
        int node = -1;
        int sortingOrder = INT_MIN;
    };
    static Hit Raycast(const CanvasTree& tree, Vector2 point);
};

}  // namespace engine
