// Geometry for baking parts into meshes: affine placements in the left-handed world (Euler
// angles applied z, x, then y), the engine's primitives (its sizes) with shared vertices on round
// parts and fewer sides on thin ones, coarser still for a mesh's coarse level, and the solids they
// bound, to find faces hidden inside other parts.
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
    // Negative for a placement that mirrors.
    float Determinant() const;
    Affine Inverse() const;
    Vec3 Point(Vec3 p) const;
    // A normal carried through the inverse transpose, unit length.
    Vec3 Normal(Vec3 n) const;
    // How far the primitive's own `axis` (0 to 2) is stretched: the length of its column.
    float Stretch(int axis) const;
    // The most any axis is stretched.
    float LargestStretch() const;
};

// How finely a round primitive is faceted: sides around, and steps per quarter circle of its
// rounded ends.
struct Detail {
    int slices = 8;
    int arcSteps = 3;

    // Eight sides (the engine's primitives) for parts at least 0.2 wide, fewer for thinner ones,
    // which cover a few pixels.
    static Detail ForWidth(float width);
    // The cheapest faceting no finer than `full` whose facets reach no further inside a round
    // `kind` of `radius` than `budget` (or than those of `full` do).
    static Detail Coarse(Mesh kind, float radius, float budget, Detail full);
    // How far inside the round surface of `kind` the facets reach at worst, as a fraction of its
    // radius: 0 for a cube.
    float Departure(Mesh kind) const;
    // How far inside the round surface the facets reach at worst, as a fraction of its radius.
    float inside() const;
    // Equal sides and steps.
    bool operator==(const Detail&) const = default;
};

// What a coarse level leaves out of a placed primitive beyond its faceting, in mesh units. Faces
// that face down (unseen from a camera above) share the vertices of the faces beside them.
struct Coarsening {
    // A cube face goes where the cube is thinner than this along one of the face's edges but
    // not across the face: the rims of thin plates and the ends of thin bars.
    float sliver = 0.0f;
    // A cube less than this across its middle axis shares its corners between its faces,
    // shaded smooth.
    float smooth = 0.0f;

    // Whether the face across `axis` of a cube placed by `place` goes.
    bool Drops(const Affine& place, int axis) const;
    // Whether a cube placed by `place` is shaded smooth.
    bool Smooths(const Affine& place) const;
    // How far the changes to a placed primitive depart from it: a side left out counts the
    // cube's thickness there, smooth shading half the cube's middle extent.
    float Departure(Mesh kind, const Affine& place) const;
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
    // of `hiders`, and simplified by `coarsening` when one is given.
    void AddPrimitive(Mesh kind, const Affine& place, Detail detail, uint32_t rgb,
                      const std::vector<Solid>& hiders, const Coarsening* coarsening = nullptr);
    bool empty() const { return indices.empty(); }
    nlohmann::json ToJson() const;
};

}  // namespace modelgen
