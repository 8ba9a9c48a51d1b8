/*
 * Turns placed primitives into the triangles of one mesh. Build makes a shape in its own space,
 * Primitive keeps it for reuse, and MeshData::AddPrimitive places the vertices with an Affine,
 * skips triangles hidden in a Solid, welds vertices and appends what is left. The shapes share
 * fixed sizes that Solid::Contains repeats, so the two must change together: radius 0.5 for round
 * shapes, y from -1 to 1 for capsule, cylinder and cone, half an edge of 0.5 for the cube. Detail
 * sets the number of facets, Coarsening what a cube may lose besides, and both can tell how far
 * the result departs from the true shape.
 */
#include "Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace modelgen {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDeg = kPi / 180.0f;
// Just short of the cube's half edge of 0.5, so a face flush with a solid's face does not count as
// inside it and stays drawn. Doubled, it serves the half height of 1 in the same way.
constexpr float kFlatInside = 0.499f;

float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec3 Sub(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// A zero vector has no direction and comes back unchanged instead of dividing by zero.
Vec3 Normalized(Vec3 v) {
    const float length = std::sqrt(Dot(v, v));
    return length > 0.0f ? v * (1.0f / length) : v;
}

// A primitive in its own space, before placing.
struct Shape {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<std::array<uint32_t, 3>> triangles;

    uint32_t Vertex(Vec3 p, Vec3 n) {
        positions.push_back(p);
        normals.push_back(Normalized(n));
        return static_cast<uint32_t>(positions.size() - 1);
    }
};

// A ring of the lathe: radius, height and the normal's radial and vertical parts. A ring of
// radius 0 is a single pole vertex.
struct Ring {
    float radius;
    float y;
    float normalRadial;
    float normalY;
};

// `turn` is a fraction of a full circle starting at +z: 0 gives +z, 0.25 gives +x.
Vec3 Around(float turn, float radial, float y) {
    const float angle = 2.0f * kPi * turn;
    return {radial * std::sin(angle), y, radial * std::cos(angle)};
}

// The vertices of a ring of `slices` sides: one for a pole.
std::vector<uint32_t> AddRing(Shape& s, const Ring& r, int slices) {
    // The exact comparison works because AddArc sets the radius of its poles to precisely 0.
    if (r.radius == 0.0f) return {s.Vertex({0, r.y, 0}, {0, r.normalY, 0})};
    std::vector<uint32_t> ring;
    for (int i = 0; i < slices; ++i) {
        // Stops one step short of a full turn: the last side closes by wrapping back to vertex 0,
        // so there is no doubled seam.
        const float turn = static_cast<float>(i) / static_cast<float>(slices);
        ring.push_back(
            s.Vertex(Around(turn, r.radius, r.y), Around(turn, r.normalRadial, r.normalY)));
    }
    return ring;
}

// Joins consecutive rings (smooth bands) of a profile from bottom to top.
void Lathe(Shape& s, const std::vector<Ring>& profile, int slices) {
    // Each ring is added once and shared by the bands below and above it, which is what makes the
    // shading smooth. A sphere of 8 slices and 3 arc steps has 7 rings, the outer two being poles:
    // 2 + 5 * 8 = 42 vertices and 8 + 4 * 16 + 8 = 80 triangles.
    std::vector<uint32_t> below = AddRing(s, profile.front(), slices);
    for (size_t i = 1; i < profile.size(); ++i) {
        const std::vector<uint32_t> above = AddRing(s, profile[i], slices);
        for (uint32_t k = 0; k < static_cast<uint32_t>(slices); ++k) {
            const uint32_t next = (k + 1) % static_cast<uint32_t>(slices);
            const auto at = [](const std::vector<uint32_t>& ring, uint32_t j) {
                return ring.size() == 1 ? ring[0] : ring[j];
            };
            // Each side of a band is a quad cut into two triangles. Where one ring is a pole, the
            // triangle with two corners on that ring would have no area, so it is left out.
            if (below.size() > 1)
                s.triangles.push_back({at(below, k), at(above, k), at(below, next)});
            if (above.size() > 1)
                s.triangles.push_back({at(below, next), at(above, k), at(above, next)});
        }
        below = above;
    }
}

// A flat cap: a fan over its own ring.
void Cap(Shape& s, float radius, float y, float normalY, int slices) {
    // The cap has its own vertices, with purely vertical normals, so the edge to the side wall
    // stays sharp. The fan starts at a rim vertex and needs no centre: 8 slices give 6 triangles.
    // Its winding does not matter here, as AddPrimitive orients every triangle it keeps.
    const std::vector<uint32_t> ring = AddRing(s, {radius, y, 0.0f, normalY}, slices);
    for (size_t k = 1; k + 1 < ring.size(); ++k)
        s.triangles.push_back({ring[0], ring[k], ring[k + 1]});
}

void AddArc(std::vector<Ring>& profile, float radius, float centre, float fromDeg, float toDeg,
            int steps) {
    // Both ends are included, so `steps` steps give steps + 1 rings: -90 to 90 degrees in 6 steps
    // gives a ring every 30 degrees.
    for (int i = 0; i <= steps; ++i) {
        const float lat = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / steps) * kDeg;
        // In floats the cosine of 90 degrees comes out as a tiny number, not 0. Without the snap
        // AddRing would build a full ring of near-coincident vertices in place of one pole.
        const float c = std::abs(std::cos(lat)) < 1e-6f ? 0.0f : std::cos(lat);
        profile.push_back({radius * c, centre + radius * std::sin(lat), c, std::sin(lat)});
    }
}

Shape Build(Mesh kind, Detail d) {
    Shape s;
    std::vector<Ring> profile;
    switch (kind) {
        case Mesh::Sphere:
            AddArc(profile, 0.5f, 0.0f, -90.0f, 90.0f, 2 * d.arcSteps);
            Lathe(s, profile, d.slices);
            break;
        case Mesh::Capsule:
            // Two half spheres centred at y -0.5 and 0.5. The lathe joins the top ring of the
            // lower one to the bottom ring of the upper one, and that band is the straight side.
            AddArc(profile, 0.5f, -0.5f, -90.0f, 0.0f, d.arcSteps);
            AddArc(profile, 0.5f, 0.5f, 0.0f, 90.0f, d.arcSteps);
            Lathe(s, profile, d.slices);
            break;
        case Mesh::Cylinder:
            Cap(s, 0.5f, -1.0f, -1.0f, d.slices);
            Lathe(s, {{0.5f, -1.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 1.0f, 0.0f}}, d.slices);
            Cap(s, 0.5f, 1.0f, 1.0f, d.slices);
            break;
        case Mesh::Cone: {
            // The side's normal leans up by the slope of a 0.5 radius over a height of 2; each
            // side has its own tip vertex, facing the middle of the side.
            Cap(s, 0.5f, -1.0f, -1.0f, d.slices);
            const std::vector<uint32_t> base = AddRing(s, {0.5f, -1.0f, 2.0f, 0.5f}, d.slices);
            for (int k = 0; k < d.slices; ++k) {
                const float turn = (static_cast<float>(k) + 0.5f) / static_cast<float>(d.slices);
                const uint32_t tip = s.Vertex({0, 1, 0}, Around(turn, 2.0f, 0.5f));
                s.triangles.push_back({base[k], tip, base[(k + 1) % d.slices]});
            }
            break;
        }
        case Mesh::Cube:
            // Each face gets four vertices of its own, 24 in all, so its edges shade hard. `u` and
            // `w` are half edges along the other two axes, and the corners run around the face in
            // order so that both triangles can share the diagonal from `first`.
            for (int axis = 0; axis < 3; ++axis) {
                for (const float side : {-1.0f, 1.0f}) {
                    const auto along = [&](int a, float v) {
                        Vec3 r;
                        (a == 0 ? r.x : a == 1 ? r.y : r.z) = v;
                        return r;
                    };
                    const Vec3 n = along(axis, side);
                    const Vec3 u = along((axis + 1) % 3, 0.5f);
                    const Vec3 w = along((axis + 2) % 3, 0.5f);
                    const Vec3 c = n * 0.5f;
                    const uint32_t first = s.Vertex(c + u * -1.0f + w * -1.0f, n);
                    s.Vertex(c + u * -1.0f + w, n);
                    s.Vertex(c + u + w, n);
                    s.Vertex(c + u + w * -1.0f, n);
                    s.triangles.push_back({first, first + 1, first + 2});
                    s.triangles.push_back({first, first + 2, first + 3});
                }
            }
            break;
        case Mesh::None:
            break;
    }
    return s;
}

// Shapes are built on first use and kept until the program ends. A map's entries do not move when
// others are added, so the returned reference stays valid.
const Shape& Primitive(Mesh kind, Detail d) {
    static std::map<std::tuple<Mesh, int, int>, Shape> built;
    const auto key = std::make_tuple(kind, d.slices, d.arcSteps);
    auto it = built.find(key);
    if (it == built.end()) it = built.emplace(key, Build(kind, d)).first;
    return it->second;
}

// Normals further down than this face the ground: a camera above never sees their faces.
constexpr float kFacingDown = -0.9f;

bool Coincide(Vec3 a, Vec3 b) {
    const Vec3 d = Sub(a, b);
    // A squared distance: places less than 0.00001 apart count as one.
    return Dot(d, d) < 1e-10f;
}

// Which vertices at one place are drawn as one: none; those facing down, each as one beside it
// that does not; or all, with their normals' mean.
enum class Join { None, FacingDown, All };

// The vertex each vertex of a placed primitive is drawn as (itself, or one at the same place),
// and the normals drawn.
struct Welded {
    std::vector<uint32_t> drawn;
    std::vector<Vec3> normals;
};

Welded Weld(const std::vector<Vec3>& positions, const std::vector<Vec3>& normals, Join join) {
    Welded w{{}, normals};
    const auto size = static_cast<uint32_t>(positions.size());
    for (uint32_t v = 0; v < size; ++v) {
        w.drawn.push_back(v);
        for (uint32_t u = 0; u < size && join != Join::None; ++u) {
            // For All, a vertex joins the earliest one at its place that stands for itself, so
            // every group ends up with a single representative and no chains. For FacingDown, the
            // target must not face down itself, so it is never redirected in turn; a downward
            // vertex with no such neighbour keeps standing for itself.
            const bool joins = join == Join::All
                                   ? u < v && w.drawn[u] == u
                                   : normals[v].y < kFacingDown && normals[u].y >= kFacingDown;
            if (joins && Coincide(positions[u], positions[v])) {
                w.drawn[v] = u;
                break;
            }
        }
    }
    if (join == Join::All) {
        // The normals are summed at each group's representative and then handed to all its
        // members. At a cube's corner three face normals meet, and their mean points out along the
        // diagonal.
        std::vector<Vec3> sums(size);
        for (uint32_t v = 0; v < size; ++v) sums[w.drawn[v]] = sums[w.drawn[v]] + normals[v];
        for (uint32_t v = 0; v < size; ++v) w.normals[v] = Normalized(sums[w.drawn[v]]);
    }
    return w;
}

float RoundTo(float f, float step) {
    return std::round(f / step) * step;
}

}  // namespace

// The order z, x, y is part of the result: the same angles applied in another order give a
// different pose. A turn of 90 about y takes +z to +x.
Vec3 Rotate(Vec3 v, Vec3 euler) {
    const float cz = std::cos(euler.z * kDeg), sz = std::sin(euler.z * kDeg);
    v = {v.x * cz - v.y * sz, v.x * sz + v.y * cz, v.z};
    const float cx = std::cos(euler.x * kDeg), sx = std::sin(euler.x * kDeg);
    v = {v.x, v.y * cx - v.z * sx, v.y * sx + v.z * cx};
    const float cy = std::cos(euler.y * kDeg), sy = std::sin(euler.y * kDeg);
    return {v.x * cy + v.z * sy, v.y, -v.x * sy + v.z * cy};
}

Affine Affine::Place(Vec3 position, Vec3 euler, Vec3 scale) {
    Affine a;
    // A matrix's columns are where its axes land, so each is a scaled axis, rotated. Scaling comes
    // first and therefore acts along the primitive's own axes.
    const Vec3 columns[3] = {Rotate({scale.x, 0, 0}, euler), Rotate({0, scale.y, 0}, euler),
                             Rotate({0, 0, scale.z}, euler)};
    for (int c = 0; c < 3; ++c) {
        a.m[0][c] = columns[c].x;
        a.m[1][c] = columns[c].y;
        a.m[2][c] = columns[c].z;
    }
    a.m[0][3] = position.x;
    a.m[1][3] = position.y;
    a.m[2][3] = position.z;
    return a;
}

Affine Affine::operator*(const Affine& inner) const {
    Affine r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            // The result applies `inner` first, then this one. The unstored fourth row is 0 0 0 1,
            // so this translation enters in the last column alone.
            float sum = j == 3 ? m[i][3] : 0.0f;
            for (int k = 0; k < 3; ++k) sum += m[i][k] * inner.m[k][j];
            r.m[i][j] = sum;
        }
    }
    return r;
}

float Affine::Determinant() const {
    const auto& a = m;
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
           a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

Affine Affine::Inverse() const {
    const auto& a = m;
    // The 3 x 3 part is inverted as its adjugate over the determinant, which must not be 0: a
    // placement with a scale of 0 on some axis has no inverse.
    const float f = 1.0f / Determinant();
    Affine r;
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * f;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * f;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * f;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * f;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * f;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * f;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * f;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * f;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * f;
    for (int i = 0; i < 3; ++i) {
        // Undoes the translation last: the offset is carried through the inverted 3 x 3 part and
        // negated.
        r.m[i][3] = -(r.m[i][0] * a[0][3] + r.m[i][1] * a[1][3] + r.m[i][2] * a[2][3]);
    }
    return r;
}

Vec3 Affine::Point(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vec3 Affine::Normal(Vec3 n) const {
    const Affine inverse = Inverse();
    // The indices are swapped on purpose to use the transpose. Under a stretch of 2 along x, the
    // normal (1, 1, 0) becomes (0.5, 1, 0) before normalizing, which stays square to the stretched
    // surface; moving it like a point would tilt it the wrong way.
    return Normalized({inverse.m[0][0] * n.x + inverse.m[1][0] * n.y + inverse.m[2][0] * n.z,
                       inverse.m[0][1] * n.x + inverse.m[1][1] * n.y + inverse.m[2][1] * n.z,
                       inverse.m[0][2] * n.x + inverse.m[1][2] * n.y + inverse.m[2][2] * n.z});
}

float Affine::Stretch(int axis) const {
    return std::sqrt(m[0][axis] * m[0][axis] + m[1][axis] * m[1][axis] + m[2][axis] * m[2][axis]);
}

float Affine::LargestStretch() const {
    return std::max({Stretch(0), Stretch(1), Stretch(2)});
}

Detail Detail::ForWidth(float width) {
    if (width >= 0.2f) return {8, 3};
    if (width >= 0.05f) return {6, 2};
    return {4, 2};
}

Detail Detail::Coarse(Mesh kind, float radius, float budget, Detail full) {
    if (kind == Mesh::Cube) return full;
    // From the cheapest up: fewer steps along the rounded ends save more than fewer sides.
    constexpr std::array<Detail, 6> kLadder{{{4, 1}, {5, 1}, {6, 1}, {4, 2}, {5, 2}, {6, 2}}};
    // The full faceting's own error is always allowed, so a tiny budget cannot demand more than
    // `full` offers. For a sphere of radius 0.1, budget 0.03 and full {8, 3}, the entry {6, 1} is
    // off by about 0.039 and fails, while {6, 2} is off by about 0.020 and is taken.
    const float allowed = std::max(budget, radius * full.Departure(kind));
    for (const Detail d : kLadder) {
        // Wide parts keep six sides: their outline is what reads.
        const bool sides = full.slices < 8 || d.slices >= 6;
        if (sides && d.slices <= full.slices && d.arcSteps <= full.arcSteps &&
            radius * d.Departure(kind) <= allowed) {
            return d;
        }
    }
    return full;
}

float Detail::Departure(Mesh kind) const {
    switch (kind) {
        case Mesh::Sphere:
        case Mesh::Capsule:
            return 1.0f - inside();
        case Mesh::Cylinder:
        case Mesh::Cone:
            // Flat-ended shapes err around their sides alone, so arcSteps plays no part: 8 sides
            // give about 0.076, 4 sides about 0.293.
            return 1.0f - std::cos(kPi / static_cast<float>(slices));
        case Mesh::Cube:
        case Mesh::None:
            break;
    }
    return 0.0f;
}

float Detail::inside() const {
    // The middle of a facet lies at the cosine of half the angle it spans. Half a side is pi /
    // slices, half a step of a quarter circle is pi / 4 / arcSteps, and a facet bent both ways
    // loses both: {8, 3} gives 0.924 * 0.966, about 0.892.
    return std::cos(kPi / static_cast<float>(slices)) *
           std::cos(kPi / 4.0f / static_cast<float>(arcSteps));
}

bool Solid::Contains(Vec3 world) const {
    const Vec3 p = toPrimitive.Point(world);
    const float radial = std::sqrt(p.x * p.x + p.z * p.z);
    // Uses the radius the facets are sure to reach, less one percent, not the ideal 0.5, so a
    // point between a flat facet and the round surface is not taken as covered. At {8, 3} this is
    // about 0.442.
    const float r = 0.5f * detail.inside() * 0.99f;
    switch (kind) {
        case Mesh::Cube:
            return std::abs(p.x) < kFlatInside && std::abs(p.y) < kFlatInside &&
                   std::abs(p.z) < kFlatInside;
        case Mesh::Sphere:
            return Dot(p, p) < r * r;
        case Mesh::Capsule: {
            // The nearest point of the capsule's inner segment; within `r` of it covers the
            // straight part and both round ends at once.
            const Vec3 axis{0, std::clamp(p.y, -0.5f, 0.5f), 0};
            const Vec3 d = Sub(p, axis);
            return Dot(d, d) < r * r;
        }
        case Mesh::Cylinder:
            return std::abs(p.y) < 2.0f * kFlatInside && radial < r;
        case Mesh::Cone:
            // The allowed radius shrinks evenly from `r` at the base, y -1, to 0 at the tip, y 1;
            // halfway up it is r / 2.
            return std::abs(p.y) < 2.0f * kFlatInside && radial < r * (1.0f - p.y) * 0.5f;
        case Mesh::None:
            break;
    }
    return false;
}

bool Coarsening::Drops(const Affine& place, int axis) const {
    // The modulo lets callers pass axis + 1 and axis + 2 unwrapped. With a sliver of 0.05, a plate
    // of 1 x 0.02 x 1 loses its x and z faces and keeps the two large y ones. A cube thin along
    // all three axes loses none.
    const auto thin = [&](int a) { return place.Stretch(a % 3) < sliver; };
    return !thin(axis) && (thin(axis + 1) || thin(axis + 2));
}

bool Coarsening::Smooths(const Affine& place) const {
    // Two of three extents below the limit is the same as the middle one being below it.
    return (place.Stretch(0) < smooth) + (place.Stretch(1) < smooth) +
               (place.Stretch(2) < smooth) >=
           2;
}

float Coarsening::Departure(Mesh kind, const Affine& place) const {
    if (kind != Mesh::Cube) return 0.0f;
    std::array<float, 3> extents{place.Stretch(0), place.Stretch(1), place.Stretch(2)};
    std::sort(extents.begin(), extents.end());
    float departure = 0.0f;
    // The extents are sorted upwards, so the loop ends on the largest one below the sliver limit.
    // The check for a dropped face matters: a cube thin on every axis has such extents but loses
    // nothing.
    if (Drops(place, 0) || Drops(place, 1) || Drops(place, 2)) {
        for (const float e : extents) {
            if (e < sliver) departure = e;
        }
    }
    if (Smooths(place)) departure = std::max(departure, 0.5f * extents[1]);
    return departure;
}

void MeshData::AddPrimitive(Mesh kind, const Affine& place, Detail detail, uint32_t rgb,
                            const std::vector<Solid>& hiders, const Coarsening* coarsening) {
    const Shape& shape = Primitive(kind, detail);
    std::vector<Vec3> positionsHere;
    std::vector<Vec3> normalsHere;
    for (size_t i = 0; i < shape.positions.size(); ++i) {
        positionsHere.push_back(place.Point(shape.positions[i]));
        normalsHere.push_back(place.Normal(shape.normals[i]));
    }
    // Inside one solid, a triangle is hidden whole: solids are convex. (Each corner in a
    // different solid is not enough: the middle may show between them.)
    const auto hidden = [&](const std::array<uint32_t, 3>& t) {
        return std::any_of(hiders.begin(), hiders.end(), [&](const Solid& s) {
            return s.Contains(positionsHere[t[0]]) && s.Contains(positionsHere[t[1]]) &&
                   s.Contains(positionsHere[t[2]]);
        });
    };
    const bool cube = kind == Mesh::Cube;
    // The face of a cube triangle is across the primitive's axis its normal lies along.
    const auto sliver = [&](const std::array<uint32_t, 3>& t) {
        if (!coarsening || !cube) return false;
        // Taken from the unplaced shape, where a cube's normals lie exactly along an axis and are
        // equal at all corners of a face, so one corner is enough.
        const Vec3 n = shape.normals[t[0]];
        return coarsening->Drops(place, std::abs(n.x) > 0.5f ? 0 : std::abs(n.y) > 0.5f ? 1 : 2);
    };
    // Without coarsening nothing is joined and the mesh keeps every hard edge.
    const Welded welded = Weld(positionsHere, normalsHere,
                               !coarsening                          ? Join::None
                               : cube && coarsening->Smooths(place) ? Join::All
                                                                    : Join::FacingDown);
    const bool mirrored = place.Determinant() < 0.0f;
    // Vertices are added when a kept triangle first uses them.
    std::vector<int64_t> added(shape.positions.size(), -1);
    for (std::array<uint32_t, 3> t : shape.triangles) {
        if (hidden(t) || sliver(t)) continue;
        // Clockwise seen from the side the normals face: the engine's front. Judged in the
        // primitive's own space, where its normals are true to its faces (a strong stretch can
        // turn the placed normals of a face's corners apart); a mirroring placement turns it.
        const Vec3 face = Cross(Sub(shape.positions[t[1]], shape.positions[t[0]]),
                                Sub(shape.positions[t[2]], shape.positions[t[0]]));
        const Vec3 out = shape.normals[t[0]] + shape.normals[t[1]] + shape.normals[t[2]];
        // Swapping two corners reverses the winding. Unmirrored, that is needed when the face
        // points against its normals; mirrored, when it agrees with them, because the placement
        // itself reverses it once more.
        if ((Dot(face, out) < 0.0f) != mirrored) std::swap(t[1], t[2]);
        for (uint32_t v : t) {
            // Redirected after the winding is settled, so joined vertices cannot influence it.
            v = welded.drawn[v];
            if (added[v] < 0) {
                // The index counts from the start of the whole mesh, so further primitives can be
                // appended to what is there. Vertices used by dropped triangles alone are never
                // written.
                added[v] = static_cast<int64_t>(positions.size());
                positions.push_back(positionsHere[v]);
                normals.push_back(welded.normals[v]);
                colours.push_back(rgb);
            }
            indices.push_back(static_cast<uint32_t>(added[v]));
        }
    }
}

nlohmann::json MeshData::ToJson() const {
    nlohmann::json p = nlohmann::json::array();
    nlohmann::json n = nlohmann::json::array();
    nlohmann::json c = nlohmann::json::array();
    for (size_t i = 0; i < positions.size(); ++i) {
        // Everything is written as flat number lists: three values per vertex for positions and
        // normals, four for colours. All three lists follow the same vertex order, which the
        // indices refer to.
        for (const float f : {positions[i].x, positions[i].y, positions[i].z}) {
            p.push_back(RoundTo(f, 0.0001f));
        }
        for (const float f : {normals[i].x, normals[i].y, normals[i].z}) {
            n.push_back(RoundTo(f, 0.001f));
        }
        // Red, green and blue from the top byte down, then full alpha: 0x2F6FD0 becomes 47, 111,
        // 208, 255.
        for (const int shift : {16, 8, 0}) c.push_back((colours[i] >> shift) & 0xFF);
        c.push_back(255);
    }
    return {{"positions", p}, {"normals", n}, {"colors", c}, {"indices", indices}};
}

}  // namespace modelgen
