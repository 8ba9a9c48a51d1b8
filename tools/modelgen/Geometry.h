// Geometry for baking parts into meshes: affine placements in the left-handed world (Euler
// angles applied z, x, then y), the engine's primitives (its sizes) with shared vertices on round
// parts and fewer sides on thin ones, and the solids they bound, to find faces hidden inside
// other parts.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

#include "Part.h"

namespace modelgen {

// `v` turned by Euler angles in degrees.
Vec3 Rotate(Vec3 v, Vec3 euler);

// A 3 x 4 matrix: rotation and scale, then translation.
struct Affine {
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    // Scale, then rotate, then translate, as a transform places its children.
    static Affine Place(Vec3 position, Vec3 euler, Vec3 scale);
    Affine operator*(const Affine& inner) const;
    Affine Inverse() const;
    Vec3 Point(Vec3 p) const;
    // A normal carried through the inverse transpose, unit length.
    Vec3 Normal(Vec3 n) const;
};

// How finely a round primitive is faceted: sides around, and steps per quarter circle of its
// rounded ends.
struct Detail {
    int slices = 8;
    int arcSteps = 3;

    // Eight sides (the engine's primitives) for parts at least 0.2 wide, fewer for thinner ones,
    // which cover a few pixels.
    static Detail ForWidth(float width);
    // How far inside the round surface the facets reach at worst, as a fraction of its radius.
    float inside() const;
};

// The volume of a placed primitive, a little inside its faceted surface.
struct Solid {
    Mesh kind = Mesh::None;
    // From the mesh's space into the primitive's own.
    Affine toPrimitive;
    Detail detail;

    bool Contains(Vec3 p) const;
};

// Triangles with per-vertex normals and colours, written as the engine's mesh resource.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<uint32_t> colours;  // 0xRRGGBB
    std::vector<uint32_t> indices;

    // Adds the primitive `kind` placed by `place`, in `rgb`, leaving out triangles inside any
    // of `hiders`.
    void AddPrimitive(Mesh kind, const Affine& place, Detail detail, uint32_t rgb,
                      const std::vector<Solid>& hiders);
    bool empty() const { return indices.empty(); }
    nlohmann::json ToJson() const;
};

}  // namespace modelgen
