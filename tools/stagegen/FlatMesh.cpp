/*
 * Turns flat polygons into one triangle mesh and writes it out as JSON. Each polygon brings its
 * own copies of its corners, all with the polygon's single normal, so edges between neighbours
 * stay hard. The position and normal arrays grow together, and the triangle indices count from
 * where a polygon's first corner landed.
 */
#include "FlatMesh.h"

#include <utility>

namespace stagegen {

namespace {

Vec3 Sub(const Vec3& a, const Vec3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

float Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

void FlatMesh::AddPolygon(const std::vector<Vec3>& corners, const Vec3& normal) {
    const auto first = static_cast<uint32_t>(positions_.size());
    for (const Vec3& corner : corners) {
        positions_.push_back(corner);
        normals_.push_back(normal);
    }
    // A fan from the first corner, wound clockwise seen from the front as the engine draws it.
    for (uint32_t k = 1; k + 1 < corners.size(); ++k) {
        // Four corners give the triangles 0,1,2 and 0,2,3, offset by `first`; fewer than three
        // corners give none, though their vertices are still stored.
        uint32_t b = first + k;
        uint32_t c = first + k + 1;
        const Vec3 face =
            Cross(Sub(positions_[b], positions_[first]), Sub(positions_[c], positions_[first]));
        // Makes the triangle's cross product point along `normal`, so callers may list corners in
        // either direction. Corners (0,0,0), (1,0,0), (1,1,0) cross to (0,0,1); with normal
        // (0,0,-1) the dot is -1 and the last two swap.
        if (Dot(face, normal) < 0.0f) std::swap(b, c);
        indices_.insert(indices_.end(), {first, b, c});
    }
}

nlohmann::json FlatMesh::ToJson() const {
    nlohmann::json positions = nlohmann::json::array();
    nlohmann::json normals = nlohmann::json::array();
    for (size_t i = 0; i < positions_.size(); ++i) {
        for (const float f : {positions_[i].x, positions_[i].y, positions_[i].z})
            positions.push_back(f);
        for (const float f : {normals_[i].x, normals_[i].y, normals_[i].z}) normals.push_back(f);
    }
    return {{"positions", positions}, {"normals", normals}, {"indices", indices_}};
}

}  // namespace stagegen
