// Particles and lines as the renderer takes them: particle systems submit camera-facing
// billboards and line renderers submit strips of points each frame (before the Render phase);
// every camera draws them after the transparent objects, alpha blended, depth tested against
// the scene without writing depth.
#pragma once

#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"

namespace engine {

class Texture;

struct Billboard {
    Vector3 position;  // world space
    float size = 1.0f;
    float rotation = 0.0f;  // degrees, about the view axis
    Color32 color{255, 255, 255, 255};
};

struct BillboardList {
    std::vector<Billboard> billboards;
    const Texture* texture = nullptr;  // null: soft round dots
    int layer = 0;
};

struct LineStrip {
    std::vector<Vector3> points;  // world space
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color32 startColor{255, 255, 255, 255};
    Color32 endColor{255, 255, 255, 255};
    int layer = 0;
};

}  // namespace engine
