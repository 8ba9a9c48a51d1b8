// FlatMesh: a mesh of flat convex polygons, each facing one way, written as the engine's mesh
// resource. For faces that show while the sides a primitive would add cover no pixels.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

#include "Node.h"

namespace stagegen {

class FlatMesh {
public:
    // A convex polygon of `corners` in order around its edge, its front facing along `normal`.
    void AddPolygon(const std::vector<Vec3>& corners, const Vec3& normal);

    // {"positions", "normals", "indices"} as the engine's mesh loader reads them.
    nlohmann::json ToJson() const;

private:
    std::vector<Vec3> positions_;
    std::vector<Vec3> normals_;
    std::vector<uint32_t> indices_;
};

}  // namespace stagegen
