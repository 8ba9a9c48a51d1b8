// The baked primitives at their full and coarse levels: which faceting the coarse level picks,
// what it leaves out of cubes and flat caps, and that every face still faces out.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Geometry.h"

namespace {

using modelgen::Affine;
using modelgen::Coarsening;
using modelgen::Detail;
using modelgen::Mesh;
using modelgen::MeshData;
using modelgen::Vec3;

// The coarse level's limits of the unit models, in the units of an unscaled joint.
const Coarsening kCoarsening{0.025f, 0.08f};

float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Sub(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// Passing null for `coarsening` bakes the full level and passing limits bakes the coarse one, so
// the tests below get both levels of the same shape by changing only this argument.
MeshData Baked(Mesh kind, const Affine& place, Detail detail, const Coarsening* coarsening) {
    MeshData data;
    data.AddPrimitive(kind, place, detail, 0xFFFFFF, {}, coarsening);
    return data;
}

// Sweeps 19 radii, from 0.005 up to about 0.56 in steps of 1.3, so that tiny limbs and wide parts
// are checked against the same budget.
TEST(CoarseDetailTest, TheCoarseFacetingIsTheCheapestWithinTheBudgetAndNeverFiner) {
    constexpr float kBudget = 0.04f;
    for (const Mesh kind : {Mesh::Sphere, Mesh::Capsule, Mesh::Cylinder, Mesh::Cone}) {
        for (float radius = 0.005f; radius < 0.6f; radius *= 1.3f) {
            const Detail full = Detail::ForWidth(2.0f * radius);
            // `ForWidth` takes a width, hence the doubled radius, while `Coarse` takes the radius
            // itself.
            const Detail coarse = Detail::Coarse(kind, radius, kBudget, full);
            SCOPED_TRACE(testing::Message()
                         << "kind " << static_cast<int>(kind) << ", radius " << radius << ": "
                         << coarse.slices << " sides, " << coarse.arcSteps << " steps");
            EXPECT_LE(coarse.slices, full.slices);
            EXPECT_LE(coarse.arcSteps, full.arcSteps);
            // `Departure` is a fraction of the radius, so it is multiplied by the radius before it
            // is compared with the budget, which is a length. Where the full faceting already
            // departs by more than the budget, the coarse one may depart as far as that but no
            // further. The last term absorbs float rounding.
            EXPECT_LE(radius * coarse.Departure(kind),
                      std::max(kBudget, radius * full.Departure(kind)) + 1e-6f);
            if (full.slices == 8) {
                EXPECT_GE(coarse.slices, 6) << "wide parts keep six sides";
            }
        }
    }
    // At radius 0.05 the budget of 0.04 allows a departure of 0.8 of the radius, enough for four
    // sides and one step.
    EXPECT_EQ(Detail::Coarse(Mesh::Capsule, 0.05f, kBudget, {6, 2}), (Detail{4, 1}))
        << "a limb is a four-sided bar";
    // At radius 0.5 the same budget allows only 0.08 of the radius, so nothing cheaper than the
    // full faceting fits.
    EXPECT_EQ(Detail::Coarse(Mesh::Sphere, 0.5f, kBudget, {8, 3}), (Detail{8, 3}))
        << "a large part keeps its faceting";
    // A cube has no round surface to facet, so the detail passed in comes back unchanged.
    EXPECT_EQ(Detail::Coarse(Mesh::Cube, 0.05f, kBudget, {6, 2}), (Detail{6, 2}));
}

// Each case fixes the vertex and triangle counts of one coarse shape. The box drops from 24
// vertices to 20 because its bottom shares the corners of its sides, yet it keeps all 12
// triangles; the upright plate keeps two faces of 4 vertices and 2 triangles each.
TEST(CoarseGeometryTest, CoarseCubesAndCapsKeepWhatACameraAboveSees) {
    struct Case {
        const char* name;
        Mesh kind;
        Vec3 size;
        size_t vertices;
        size_t triangles;
        // How far the coarse level departs from the full one.
        float departure;
    };
    const Case cases[] = {
        {"a box: its bottom takes the vertices of its sides",
         Mesh::Cube,
         {0.3f, 0.3f, 0.3f},
         20,
         12,
         0.0f},
        {"an upright plate: its rims go", Mesh::Cube, {0.3f, 0.3f, 0.01f}, 8, 4, 0.01f},
        {"a flat plate: its rims go, its bottom takes theirs",
         Mesh::Cube,
         {0.3f, 0.01f, 0.3f},
         8,
         4,
         0.01f},
        {"a thin bar: its ends go, its sides are shaded smooth",
         Mesh::Cube,
         {0.01f, 0.02f, 0.3f},
         8,
         8,
         0.02f},
        {"a small cube: shaded smooth", Mesh::Cube, {0.05f, 0.06f, 0.05f}, 8, 12, 0.025f},
        {"a cylinder: its bottom cap takes the side's ring",
         Mesh::Cylinder,
         {0.3f, 0.3f, 0.3f},
         18,
         20,
         0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Affine place = Affine::Place({}, {}, c.size);
        // Six sides give the cylinder 24 vertices too, two side rings and two caps of 6 each, so
        // the one check of the full level holds for cubes and cylinders alike.
        const MeshData full = Baked(c.kind, place, {6, 1}, nullptr);
        const MeshData coarse = Baked(c.kind, place, {6, 1}, &kCoarsening);
        EXPECT_EQ(full.positions.size(), 24u) << "each face of the full level has its vertices";
        EXPECT_EQ(coarse.positions.size(), c.vertices);
        EXPECT_EQ(coarse.indices.size(), 3 * c.triangles);
        // The departure is worked out from the kind and placement alone, not measured on the baked
        // meshes, so it has to be kept in step with what the coarse level leaves out.
        EXPECT_FLOAT_EQ(kCoarsening.Departure(c.kind, place), c.departure);
    }
}

TEST(CoarseGeometryTest, EveryTriangleFacesOutAtBothLevels) {
    // Turned and stretched, so that no face is on an axis and one face leans down.
    const Affine place = Affine::Place({1, 2, 3}, {150, 30, 20}, {0.4f, 0.3f, 0.2f});
    // Shares the position of `place`, so the one `centre` below serves both.
    const Affine thin = Affine::Place({1, 2, 3}, {150, 30, 20}, {0.4f, 0.05f, 0.01f});
    const Vec3 centre = place.Point({});
    for (const Mesh kind : {Mesh::Sphere, Mesh::Capsule, Mesh::Cylinder, Mesh::Cube, Mesh::Cone}) {
        for (const Affine& where : {place, thin}) {
            // The cast gives both list entries one type; a bare `nullptr` beside a pointer would
            // not let the list's type be deduced.
            for (const Coarsening* coarsening :
                 {static_cast<const Coarsening*>(nullptr), &kCoarsening}) {
                SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind)
                                                << (coarsening ? ", coarse" : ", full"));
                const MeshData data = Baked(kind, where, {5, 1}, coarsening);
                // Without this an empty mesh would pass, as the loop below would check nothing.
                ASSERT_FALSE(data.empty());
                for (size_t t = 0; t < data.indices.size(); t += 3) {
                    const Vec3 a = data.positions[data.indices[t]];
                    const Vec3 b = data.positions[data.indices[t + 1]];
                    const Vec3 c = data.positions[data.indices[t + 2]];
                    const Vec3 u = Sub(b, a);
                    const Vec3 v = Sub(c, a);
                    // The cross product of two edges gives the normal that the winding order a, b,
                    // c implies.
                    const Vec3 face{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z,
                                    u.x * v.y - u.y * v.x};
                    const Vec3 middle = (a + b + c) * (1.0f / 3.0f);
                    // For a convex shape, a normal that faces out points away from an inner point.
                    // A triangle with swapped indices gives a negative product and one with no
                    // area gives zero, so both fail.
                    EXPECT_GT(Dot(face, Sub(middle, centre)), 0.0f) << "triangle " << t / 3;
                }
            }
        }
    }
}

}  // namespace
