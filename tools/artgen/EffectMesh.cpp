/*
 * Builds coloured triangle meshes by turning profiles about an axis and exports them as JSON
 * arrays. AddLathe does the geometry, and AddGroundRing is a two-ring case of it. Each call
 * appends to the same vertex and index lists, so several shapes can share one mesh. ToJson can be
 * called once the shapes are in and leaves the mesh unchanged.
 */
#include "EffectMesh.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace artgen {

namespace {

Vec3 Add(const Vec3& a, const Vec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 Sub(const Vec3& a, const Vec3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 Scale(const Vec3& v, double s) {
    return {v.x * s, v.y * s, v.z * s};
}
double Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// A zero vector becomes straight up, which avoids a division by zero and keeps NaN out of the
// mesh.
Vec3 Normalized(const Vec3& v) {
    const double length = std::sqrt(Dot(v, v));
    return length > 0.0 ? Scale(v, 1.0 / length) : Vec3{0.0, 1.0, 0.0};
}

// Snaps to the nearest multiple of step, which keeps long fractions out of the written files.
double Round(double value, double step) {
    return std::round(value / step) * step;
}

}  // namespace

Rgba Rgba::Hex(const std::string& hex) {
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') {
        throw std::invalid_argument("bad colour " + hex);
    }
    // The length check above keeps these reads inside the string. "#FFC030" gives 255, 192, 48
    // and, with no alpha digits, 255.
    const auto byte = [&hex](size_t at) {
        return static_cast<uint8_t>(std::stoul(hex.substr(at, 2), nullptr, 16));
    };
    return {byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : uint8_t{255}};
}

// Mixes each channel, alpha included, and rounds to the nearest value: 48 towards 255 at 0.6 is
// 172.2, so 172. Keep t within 0 to 1, or the result may not fit a byte.
Rgba Rgba::Lerp(const Rgba& from, const Rgba& to, double t) {
    const auto mix = [t](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::lround(a + (b - a) * t));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

std::vector<Ring> Ellipsoid(double radius, double halfLength, const Rgba& backColour,
                            const Rgba& frontColour, int steps) {
    std::vector<Ring> profile;
    for (int i = 0; i <= steps; ++i) {
        // Equal angles, not equal distances, crowd the rings towards the tips, where the outline
        // curves most. There are steps + 1 rings, and steps must be at least 1 because it divides
        // here.
        const double angle = std::numbers::pi * i / steps;
        const double t = static_cast<double>(i) / steps;
        profile.push_back({radius * std::sin(angle), -halfLength * std::cos(angle),
                           Rgba::Lerp(backColour, frontColour, t)});
    }
    return profile;
}

void EffectMesh::AddLathe(const std::vector<Ring>& profile, const Vec3& origin, const Vec3& axis,
                          int sides, const LatheStyle& style) {
    const Vec3 a = Normalized(axis);
    // Two directions across the axis.
    const Vec3 helper = std::abs(a.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    // The helper must not be parallel to the axis, or this cross product would vanish. For +z the
    // helper is y, which gives u = +x and v = +y.
    const Vec3 u = Normalized(Cross(helper, a));
    const Vec3 v = Cross(a, u);
    const auto first = static_cast<uint32_t>(positions_.size());
    // The way each new vertex's surface faces, which decides the winding.
    std::vector<Vec3> surface;
    for (size_t i = 0; i < profile.size(); ++i) {
        // The profile's slope in (radius, along) gives the outward normal.
        const Ring& before = profile[i == 0 ? 0 : i - 1];
        const Ring& after = profile[i + 1 < profile.size() ? i + 1 : i];
        // The slope is taken between the neighbouring rings, or from the ring itself at either
        // end. The normal is out * da - axis * dr: a cylinder (dr = 0) faces straight out, and a
        // shape narrowing forwards leans forwards. Rings must run forwards along the axis, since a
        // negative da would turn the surface inwards.
        const double dr = after.radius - before.radius;
        const double da = after.along - before.along;
        for (int s = 0; s < sides; ++s) {
            const double angle = 2.0 * std::numbers::pi * s / sides;
            const Vec3 out = Add(Scale(u, std::cos(angle)), Scale(v, std::sin(angle)));
            const Ring& ring = profile[i];
            positions_.push_back(Add(origin, Add(Scale(a, ring.along), Scale(out, ring.radius))));
            surface.push_back(
                style.facesAlongAxis ? a : Normalized(Add(Scale(out, da), Scale(a, -dr))));
            normals_.push_back(style.shadingNormal.value_or(surface.back()));
            colours_.push_back(ring.colour);
        }
    }
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int s = 0; s < sides; ++s) {
            const auto at = [&](size_t ring, int side) {
                // The remainder joins the last side to the first, so no seam vertices are needed.
                // Adding first skips the vertices of earlier shapes.
                return first + static_cast<uint32_t>(ring * sides + (side % sides));
            };
            const uint32_t quad[4] = {at(i, s), at(i + 1, s), at(i + 1, s + 1), at(i, s + 1)};
            // Front faces wind clockwise seen from outside (cross(b - a, c - a) points out):
            // each triangle is turned to face the way its normals point.
            for (const auto& tri : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
                uint32_t p0 = quad[tri[0]];
                uint32_t p1 = quad[tri[1]];
                uint32_t p2 = quad[tri[2]];
                const Vec3 face =
                    Cross(Sub(positions_[p1], positions_[p0]), Sub(positions_[p2], positions_[p0]));
                // A ring of radius 0 still has one vertex per side, all at the same point, so one
                // triangle of each quad there has no area. It is dropped, as it has no direction
                // to test.
                if (Dot(face, face) < 1e-12) continue;
                const auto local = [&](uint32_t index) { return surface[index - first]; };
                // Uses the true surface directions and not normals_, which a shading normal may
                // have replaced. With glow normals all pointing up, the underside would otherwise
                // be wound inside out.
                const Vec3 wanted = Add(Add(local(p0), local(p1)), local(p2));
                if (Dot(face, wanted) < 0.0) std::swap(p1, p2);
                indices_.insert(indices_.end(), {p0, p1, p2});
            }
        }
    }
}

void EffectMesh::AddGroundRing(double inner, double outer, double y, const Rgba& innerColour,
                               const Rgba& outerColour, int sides) {
    // On a flat ring da is 0, so the slope rule would give a downward direction when outer exceeds
    // inner. The facesAlongAxis flag uses the axis itself, up, instead.
    AddLathe({{inner, 0.0, innerColour}, {outer, 0.0, outerColour}}, {0.0, y, 0.0}, {0, 1, 0},
             sides, {true, Vec3{0.0, 1.0, 0.0}});
}

Json EffectMesh::ToJson() const {
    Json p = Json::array();
    Json n = Json::array();
    Json c = Json::array();
    // Each vertex adds three position numbers, three normal numbers and four colour bytes, in
    // step, so one index addresses all three arrays.
    for (size_t i = 0; i < positions_.size(); ++i) {
        for (const double f : {positions_[i].x, positions_[i].y, positions_[i].z}) {
            p.push_back(Round(f, 0.0001));
        }
        for (const double f : {normals_[i].x, normals_[i].y, normals_[i].z}) {
            n.push_back(Round(f, 0.001));
        }
        for (const uint8_t byte : {colours_[i].r, colours_[i].g, colours_[i].b, colours_[i].a}) {
            c.push_back(byte);
        }
    }
    return {{"positions", p}, {"normals", n}, {"colors", c}, {"indices", indices_}};
}

}  // namespace artgen
