// Meshes: indexed triangle lists with normals and texture coordinates, in the left-handed world
// (front faces wind clockwise seen from outside), and the built-in primitives with the classic
// sizes: a 1-unit cube, sphere (diameter 1), capsule and cylinder (diameter 1, height 2, along
// y), a 10 x 10 plane facing up and a 1 x 1 quad facing -z; and a cone the size of the cylinder,
// its tip at the top (for spikes, horns, hoods and nozzles). Round primitives share their seam
// and pole vertices and close flat caps with fans of the fewest triangles, for the triangles drawn
// are what a software rasteriser's time grows with. The GPU copy follows revision().
// Each vertex carries a colour that multiplies the material's (white by default), so one mesh in
// one material can show many colours. A mesh may carry a coarse level, a mesh of fewer vertices
// drawn in its place where the difference covers few pixels (ScenePass), with its error: how far
// its surface departs from the full mesh at most, in mesh units; a coarse level may carry a
// coarser one in turn, its error still measured from the full mesh. Resources::Load<Mesh>(path)
// reads "<path>.mesh.json": {"positions": [x, y, z, ...], "normals": [x, y, z, ...], "colors":
// [r, g, b, a, ...] (bytes, optional), "indices": [a, b, c, ...], "coarse": {"error": e, the
// four arrays of the coarse level, and its own "coarse" (optional)} (optional)}; a malformed
// coarse level fails the whole file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class PrimitiveType {
    Sphere = 0,
    Capsule = 1,
    Cylinder = 2,
    Cube = 3,
    Plane = 4,
    Quad = 5,
    Cone = 6
};

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color32 color{255, 255, 255, 255};
};

// The GPU buffers of a mesh, owned by the graphics device.
struct GpuMeshHandle {
    uint32_t vertexArray = 0;
    uint32_t vertexBuffer = 0;
    uint32_t indexBuffer = 0;
    uint32_t generation = 0;
    uint64_t revision = 0;
};

class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // The shared built-in mesh of this kind.
    static const std::shared_ptr<Mesh>& Primitive(PrimitiveType type);
    // Null, after logging what is wrong, when the file is missing or malformed (an index out of
    // range, arrays of different lengths, in the full mesh or its coarse level).
    static std::shared_ptr<Mesh> LoadFile(const std::filesystem::path& file);

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    // Call after changing vertices or indices: refreshes the bounds and the GPU copy.
    void Changed();
    // A sphere around every vertex, in mesh space.
    const Vector3& boundsCenter() const { return boundsCenter_; }
    float boundsRadius() const { return boundsRadius_; }
    uint64_t revision() const { return revision_; }

    // The coarse level, or null.
    const Mesh* coarse() const { return coarse_.get(); }
    // How far the coarse level departs from the full mesh at most, in mesh units.
    float coarseError() const { return coarseError_; }
    // Sets the coarse level (null removes it) and its error.
    void SetCoarse(std::unique_ptr<Mesh> coarse, float error);

    // For the graphics device only.
    GpuMeshHandle& gpu() const { return gpu_; }

private:
    Vector3 boundsCenter_;
    float boundsRadius_ = 0.0f;
    uint64_t revision_ = 1;
    std::unique_ptr<Mesh> coarse_;
    float coarseError_ = 0.0f;
    mutable GpuMeshHandle gpu_;
};

}  // namespace engine
