#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "engine/render/Mesh.h"

namespace {

using engine::Mesh;
using engine::PrimitiveType;
using engine::Vector3;

struct PrimitiveCase {
    PrimitiveType type;
    const char* name;
    Vector3 size;  // extent of the bounding box
};

const PrimitiveCase kPrimitives[] = {
    {PrimitiveType::Sphere, "sphere", {1, 1, 1}},
    {PrimitiveType::Capsule, "capsule", {1, 2, 1}},
    {PrimitiveType::Cylinder, "cylinder", {1, 2, 1}},
    {PrimitiveType::Cube, "cube", {1, 1, 1}},
    {PrimitiveType::Plane, "plane", {10, 0, 10}},
    {PrimitiveType::Quad, "quad", {1, 1, 0}},
    {PrimitiveType::Cone, "cone", {1, 2, 1}},
};

// Every triangle winds clockwise seen from the side its normals face (the left-handed front), so
// back-face culling keeps the outside.
TEST(MeshTest, PrimitivesHaveClassicSizesAndOutwardFrontFaces) {
    for (const PrimitiveCase& c : kPrimitives) {
        SCOPED_TRACE(c.name);
        const Mesh& mesh = *Mesh::Primitive(c.type);
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        Vector3 lo = mesh.vertices[0].position;
        Vector3 hi = lo;
        for (const auto& v : mesh.vertices) {
            lo = Vector3::Min(lo, v.position);
            hi = Vector3::Max(hi, v.position);
            EXPECT_NEAR(v.normal.magnitude(), 1.0f, 1e-4f);
        }
        EXPECT_EQ(hi - lo, c.size);
        EXPECT_EQ((hi + lo) * 0.5f, Vector3::zero) << "centred on the origin";
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
            const auto& a = mesh.vertices[mesh.indices[i]];
            const auto& b = mesh.vertices[mesh.indices[i + 1]];
            const auto& d = mesh.vertices[mesh.indices[i + 2]];
            const Vector3 face = Vector3::Cross(b.position - a.position, d.position - a.position);
            ASSERT_GT(Vector3::Dot(face, a.normal + b.normal + d.normal), 0.0f)
                << "triangle " << i / 3;
            // A closed primitive's faces point away from its centre.
            if (c.type != PrimitiveType::Plane && c.type != PrimitiveType::Quad) {
                ASSERT_GT(Vector3::Dot(face, a.position + b.position + d.position), 0.0f);
            }
        }
        // The bounding sphere holds the box's widest axis and lies inside its corners.
        const float halfWidest = std::max({c.size.x, c.size.y, c.size.z}) * 0.5f;
        EXPECT_GE(mesh.boundsRadius(), halfWidest - 1e-4f);
        EXPECT_LE(mesh.boundsRadius(), (c.size * 0.5f).magnitude() + 1e-4f);
    }
    // The quad faces a camera looking along +z.
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Quad)->vertices[0].normal, Vector3::back);
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Plane)->vertices[0].normal, Vector3::up);
}

// The closed primitives have no holes, seams and caps included: every edge, taken by position,
// is walked once each way by the triangles on either side of it.
TEST(MeshTest, ClosedPrimitivesAreWatertight) {
    for (const PrimitiveCase& c : kPrimitives) {
        if (c.type == PrimitiveType::Plane || c.type == PrimitiveType::Quad) continue;
        SCOPED_TRACE(c.name);
        const Mesh& mesh = *Mesh::Primitive(c.type);
        // Positions rounded to a grid much finer than any edge, so vertices at one point meet.
        const auto key = [&mesh](uint32_t i) {
            const Vector3& p = mesh.vertices[i].position;
            return std::array<long, 3>{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f),
                                       std::lround(p.z * 1e4f)};
        };
        std::map<std::pair<std::array<long, 3>, std::array<long, 3>>, int> walked;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            for (size_t k = 0; k < 3; ++k) {
                ++walked[{key(mesh.indices[i + k]), key(mesh.indices[i + (k + 1) % 3])}];
            }
        }
        for (const auto& [edge, count] : walked) {
            ASSERT_EQ(count, 1);
            ASSERT_EQ(walked.count({edge.second, edge.first}), 1u);
        }
    }
}

TEST(MeshTest, ChangedRefreshesBoundsAndRevision) {
    Mesh mesh;
    mesh.vertices = {{{0, 0, 0}, Vector3::up, {}}, {{4, 0, 0}, Vector3::up, {}}};
    const uint64_t revision = mesh.revision();
    mesh.Changed();
    EXPECT_GT(mesh.revision(), revision);
    EXPECT_EQ(mesh.boundsCenter(), Vector3(2, 0, 0));
    EXPECT_FLOAT_EQ(mesh.boundsRadius(), 2.0f);
}

}  // namespace
