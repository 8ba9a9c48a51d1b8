#include "engine/render/Mesh.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/render/GpuRelease.h"
#include "engine/render/JsonFile.h"

namespace engine {

namespace {

// Eight sides keep the round primitives cheap enough for hundreds of units on a software
// rasteriser, whose cost grows with the vertices drawn.
constexpr int kSlices = 8;

// A point of a profile revolved about the y axis: radius and height, and the normal's radial
// and vertical parts.
struct ProfilePoint {
    float radius;
    float y;
    float normalRadial;
    float normalY;
};

// Appends a triangle, wound clockwise seen from the side its vertices' normals face; triangles
// without area are dropped.
void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const MeshVertex& va = mesh.vertices[a];
    // In the left-handed world this product points towards the side from which a, b, c run
    // clockwise.
    const Vector3 cross = Vector3::Cross(mesh.vertices[b].position - va.position,
                                         mesh.vertices[c].position - va.position);
    // Compares the squared length, so a cross product shorter than 1e-6 counts as no area. This is
    // what removes the collapsed triangles at poles and between doubled profile points.
    if (cross.sqrMagnitude() < 1e-12f) return;
    const Vector3 normal = va.normal + mesh.vertices[b].normal + mesh.vertices[c].normal;
    // For the cube's bottom face the corners give a cross product along +y while the normals sum
    // to (0, -3, 0); the dot product is negative, so b and c trade places.
    if (Vector3::Dot(cross, normal) < 0.0f) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// The corners must go round the outline in order, since the quad is split along the diagonal from
// a to c.
void AddQuad(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

// Revolves a profile (bottom to top) about the y axis. A ring shares its first vertex with its
// last (no program samples mesh texture coordinates, so the seam needs no vertices of its own).
// A point on the axis whose normal runs along it is one pole vertex, and none at all where it
// centres a flat cap (a ring of its own normal next to it), which is a fan from its first vertex.
void Lathe(Mesh& mesh, const std::vector<ProfilePoint>& profile) {
    const auto onAxis = [&](size_t i) {
        return profile[i].radius == 0.0f && profile[i].normalRadial == 0.0f;
    };
    const auto capOf = [&](size_t i, size_t ring) {
        return onAxis(i) && profile[ring].normalRadial == 0.0f &&
               profile[ring].normalY == profile[i].normalY;
    };
    const size_t last = profile.size() - 1;
    std::vector<uint32_t> rowStart;
    for (size_t i = 0; i < profile.size(); ++i) {
        const ProfilePoint& p = profile[i];
        const float v = static_cast<float>(i) / static_cast<float>(last);
        rowStart.push_back(static_cast<uint32_t>(mesh.vertices.size()));
        if ((i == 0 && capOf(0, 1)) || (i == last && capOf(last, last - 1))) continue;
        if (onAxis(i)) {
            mesh.vertices.push_back({{0.0f, p.y, 0.0f}, {0.0f, p.normalY, 0.0f}, {0.5f, v}});
            continue;
        }
        for (int s = 0; s < kSlices; ++s) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(s) / kSlices;
            const float sx = std::sin(angle);
            const float cz = std::cos(angle);
            mesh.vertices.push_back(
                {{p.radius * sx, p.y, p.radius * cz},
                 Vector3(p.normalRadial * sx, p.normalY, p.normalRadial * cz).normalized(),
                 {static_cast<float>(s) / kSlices, v}});
        }
    }
    const auto at = [&](size_t row, uint32_t s) {
        return onAxis(row) ? rowStart[row] : rowStart[row] + s % kSlices;
    };
    const auto slices = static_cast<uint32_t>(kSlices);
    for (size_t ring = 0; ring < last; ++ring) {
        const bool bottomCap = ring == 0 && capOf(0, 1);
        const bool topCap = ring + 1 == last && capOf(last, last - 1);
        if (bottomCap || topCap) {
            const size_t rim = bottomCap ? 1 : ring;
            for (uint32_t s = 1; s + 1 < slices; ++s) {
                AddTriangle(mesh, at(rim, 0), at(rim, s), at(rim, s + 1));
            }
            continue;
        }
        for (uint32_t s = 0; s < slices; ++s) {
            AddQuad(mesh, at(ring, s), at(ring + 1, s), at(ring + 1, s + 1), at(ring, s + 1));
        }
    }
}

// Half a sphere of `radius` centred at height `centre`, from `fromDeg` to `toDeg` latitude.
void AddArc(std::vector<ProfilePoint>& profile, float radius, float centre, float fromDeg,
            float toDeg, int steps) {
    // Both ends are included: 8 steps add 9 points, which Lathe turns into 9 x 13 = 117 vertices.
    for (int i = 0; i <= steps; ++i) {
        const float lat =
            (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / steps) * Mathf::Deg2Rad;
        const float c = std::cos(lat);
        const float s = std::sin(lat);
        profile.push_back({radius * c, centre + radius * s, c, s});
    }
}

void AddFace(Mesh& mesh, const Vector3& normal, const Vector3& right, const Vector3& up,
             float halfWidth, float halfHeight) {
    // Indices are relative to the whole mesh, so the count is taken before the four corners are
    // appended; this lets several faces share one mesh.
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    const Vector3 centre = normal * 0.5f;
    const std::array<Vector2, 4> corners{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
    for (const Vector2 c : corners) {
        mesh.vertices.push_back({centre + right * (c.x * halfWidth) + up * (c.y * halfHeight),
                                 normal,
                                 {c.x * 0.5f + 0.5f, c.y * 0.5f + 0.5f}});
    }
    AddQuad(mesh, base, base + 1, base + 2, base + 3);
}

std::shared_ptr<Mesh> Build(PrimitiveType type) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<ProfilePoint> profile;
    switch (type) {
        case PrimitiveType::Sphere:
            AddArc(profile, 0.5f, 0.0f, -90.0f, 90.0f, 6);
            Lathe(*mesh, profile);
            break;
        case PrimitiveType::Capsule:
            AddArc(profile, 0.5f, -0.5f, -90.0f, 0.0f, 3);
            AddArc(profile, 0.5f, 0.5f, 0.0f, 90.0f, 3);
            Lathe(*mesh, profile);
            break;
        case PrimitiveType::Cylinder:
            profile = {{0.0f, -1.0f, 0.0f, -1.0f}, {0.5f, -1.0f, 0.0f, -1.0f},
                       {0.5f, -1.0f, 1.0f, 0.0f},  {0.5f, 1.0f, 1.0f, 0.0f},
                       {0.5f, 1.0f, 0.0f, 1.0f},   {0.0f, 1.0f, 0.0f, 1.0f}};
            Lathe(*mesh, profile);
            break;
        case PrimitiveType::Cone:
            // The side's normal leans up by the slope of a 0.5 radius over a height of 2.
            profile = {{0.0f, -1.0f, 0.0f, -1.0f},
                       {0.5f, -1.0f, 0.0f, -1.0f},
                       {0.5f, -1.0f, 2.0f, 0.5f},
                       {0.0f, 1.0f, 2.0f, 0.5f}};
            Lathe(*mesh, profile);
            break;
        case PrimitiveType::Cube:
            AddFace(*mesh, Vector3::up, Vector3::right, Vector3::forward, 0.5f, 0.5f);
            AddFace(*mesh, Vector3::down, Vector3::right, Vector3::forward, 0.5f, 0.5f);
            AddFace(*mesh, Vector3::right, Vector3::forward, Vector3::up, 0.5f, 0.5f);
            AddFace(*mesh, Vector3::left, Vector3::forward, Vector3::up, 0.5f, 0.5f);
            AddFace(*mesh, Vector3::forward, Vector3::right, Vector3::up, 0.5f, 0.5f);
            AddFace(*mesh, Vector3::back, Vector3::right, Vector3::up, 0.5f, 0.5f);
            break;
        case PrimitiveType::Plane:
            // The face sits at the origin: AddFace places it half a unit along the normal.
            AddFace(*mesh, Vector3::up, Vector3::right, Vector3::forward, 5.0f, 5.0f);
            for (MeshVertex& v : mesh->vertices) v.position.y = 0.0f;
            break;
        case PrimitiveType::Quad:
            AddFace(*mesh, Vector3::back, Vector3::right, Vector3::up, 0.5f, 0.5f);
            for (MeshVertex& v : mesh->vertices) v.position.z = 0.0f;
            break;
    }
    mesh->Changed();
    return mesh;
}

// The numbers of `key` in `doc` into `out`: false when the key is not an array of numbers.
template <class T>
bool ReadNumbers(const nlohmann::json& doc, const char* key, std::vector<T>& out) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_array()) return false;
    out.reserve(it->size());
    for (const nlohmann::json& n : *it) {
        if (!n.is_number()) return false;
        out.push_back(n.get<T>());
    }
    return true;
}

// Fills the mesh's vertices and indices from the document; the name of the first bad key, or
// empty.
std::string ReadLevel(const nlohmann::json& doc, Mesh& mesh) {
    if (!doc.is_object()) return "document";
    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<int> colors;
    std::vector<int64_t> indices;
    if (!ReadNumbers(doc, "positions", positions) || positions.size() % 3 != 0) {
        return "positions";
    }
    const size_t count = positions.size() / 3;
    if (!ReadNumbers(doc, "normals", normals) || normals.size() != positions.size()) {
        return "normals";
    }
    if (doc.contains("colors") &&
        (!ReadNumbers(doc, "colors", colors) || colors.size() != count * 4 ||
         std::any_of(colors.begin(), colors.end(), [](int c) { return c < 0 || c > 255; }))) {
        return "colors";
    }
    if (!ReadNumbers(doc, "indices", indices) || indices.size() % 3 != 0 ||
        std::any_of(indices.begin(), indices.end(),
                    [count](int64_t i) { return i < 0 || static_cast<uint64_t>(i) >= count; })) {
        return "indices";
    }
    mesh.vertices.resize(count);
    for (size_t v = 0; v < count; ++v) {
        MeshVertex& vertex = mesh.vertices[v];
        vertex.position = {positions[3 * v], positions[3 * v + 1], positions[3 * v + 2]};
        vertex.normal = {normals[3 * v], normals[3 * v + 1], normals[3 * v + 2]};
        if (!colors.empty()) {
            const auto byte = [&](size_t c) { return static_cast<uint8_t>(colors[4 * v + c]); };
            vertex.color = {byte(0), byte(1), byte(2), byte(3)};
        }
    }
    mesh.indices.assign(indices.begin(), indices.end());
    return {};
}

// Fills the mesh and its coarse levels (each nested in the level before it) from the document;
// the name of the first bad key, or empty.
std::string Read(const nlohmann::json& doc, Mesh& mesh) {
    if (std::string bad = ReadLevel(doc, mesh); !bad.empty()) return bad;
    Mesh* finer = &mesh;
    const nlohmann::json* at = &doc;
    std::string where = "coarse";
    for (auto level = at->find("coarse"); level != at->end(); level = at->find("coarse")) {
        if (!level->is_object()) return where;
        const auto error = level->find("error");
        if (error == level->end() || !error->is_number() || error->get<float>() < 0.0f) {
            return where + " error";
        }
        auto coarse = std::make_unique<Mesh>();
        if (std::string bad = ReadLevel(*level, *coarse); !bad.empty()) return where + " " + bad;
        coarse->Changed();
        Mesh* next = coarse.get();
        finer->SetCoarse(std::move(coarse), error->get<float>());
        finer = next;
        at = &*level;
        where += " coarse";
    }
    return {};
}

const ResourceLoaderRegistrar<Mesh> meshLoader(".mesh.json", &Mesh::LoadFile);

}  // namespace

std::shared_ptr<Mesh> Mesh::LoadFile(const std::filesystem::path& file) {
    std::shared_ptr<Mesh> mesh = LoadJsonFile<Mesh>(file, "Mesh", &Read);
    if (mesh) mesh->Changed();
    return mesh;
}

Mesh::~Mesh() {
    // A zero vertex array means there are no GPU buffers to give back, and the release hook is
    // tested because it can be unset.
    if (gpu_.vertexArray != 0 && GpuRelease::mesh) GpuRelease::mesh(gpu_);
}

const std::shared_ptr<Mesh>& Mesh::Primitive(PrimitiveType type) {
    constexpr int kCount = static_cast<int>(PrimitiveType::Cone) + 1;
    static const std::array<std::shared_ptr<Mesh>, kCount> meshes = [] {
        std::array<std::shared_ptr<Mesh>, kCount> built;
        for (int i = 0; i < kCount; ++i) built[i] = Build(static_cast<PrimitiveType>(i));
        return built;
    }();
    return meshes[std::clamp(static_cast<int>(type), 0, kCount - 1)];
}

void Mesh::SetCoarse(std::unique_ptr<Mesh> coarse, float error) {
    coarse_ = std::move(coarse);
    coarseError_ = coarse_ ? error : 0.0f;
}

void Mesh::Changed() {
    // Advances even for an emptied mesh, so that the change is still noticed by whoever compares
    // revisions.
    ++revision_;
    if (vertices.empty()) {
        boundsCenter_ = Vector3::zero;
        boundsRadius_ = 0.0f;
        return;
    }
    Vector3 lo = vertices[0].position;
    Vector3 hi = lo;
    for (const MeshVertex& v : vertices) {
        lo = Vector3::Min(lo, v.position);
        hi = Vector3::Max(hi, v.position);
    }
    boundsCenter_ = (lo + hi) * 0.5f;
    boundsRadius_ = 0.0f;
    // A second pass, because the distances need the final centre. The unit cube gets centre zero
    // and radius sqrt(0.75), about 0.87.
    for (const MeshVertex& v : vertices) {
        boundsRadius_ = std::max(boundsRadius_, Vector3::Distance(v.position, boundsCenter_));
    }
}

}  // namespace engine
