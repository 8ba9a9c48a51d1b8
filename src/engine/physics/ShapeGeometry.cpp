/*
 * Measures the signed distance between two world shapes and casts rays against one. Shapes are
 * either round, a segment p0-p1 with a radius, or boxes with their own axes. Separate chooses
 * RoundRound, RoundBox or BoxBox by the two kinds; a negative distance means overlap, and the
 * normal points from the second shape towards the first. Box tests mostly move points into the
 * box's frame with ToBox, where clamping to the half sizes finds the nearest point. A ray that
 * starts inside a shape does not hit it.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Compared with a squared length, this stands for a length of 1e-6.
constexpr float kTiny = 1e-12f;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float Axis(const Vector3& v, int k) {
    return k == 0 ? v.x : k == 1 ? v.y : v.z;
}

void SetAxis(Vector3& v, int k, float value) {
    (k == 0 ? v.x : k == 1 ? v.y : v.z) = value;
}

// A point in the box's own frame, relative to its centre.
Vector3 ToBox(const WorldShape& box, const Vector3& p) {
    // Dot products give the coordinates only because the axes are perpendicular and of unit
    // length.
    const Vector3 d = p - box.centre;
    return {Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]),
            Vector3::Dot(d, box.axes[2])};
}

// For directions, so the centre is left out; FromBox adds it for points.
Vector3 FromBoxDirection(const WorldShape& box, const Vector3& v) {
    return box.axes[0] * v.x + box.axes[1] * v.y + box.axes[2] * v.z;
}

Vector3 FromBox(const WorldShape& box, const Vector3& local) {
    return box.centre + FromBoxDirection(box, local);
}

Vector3 ClampToBox(const WorldShape& box, const Vector3& local) {
    return {std::clamp(local.x, -box.half[0], box.half[0]),
            std::clamp(local.y, -box.half[1], box.half[1]),
            std::clamp(local.z, -box.half[2], box.half[2])};
}

float SqrDistanceToBox(const WorldShape& box, const Vector3& local) {
    // Zero for a point inside the box, which clamping leaves as it is.
    return (local - ClampToBox(box, local)).sqrMagnitude();
}

// A unit vector across `v` (any one), for centres that coincide.
Vector3 AnyNormal(const Vector3& v) {
    // The cross product vanishes when `v` is vertical or has no length; `right` is then still
    // across it.
    const Vector3 n = Vector3::Cross(v, Vector3::up);
    return n.sqrMagnitude() > kTiny ? n.normalized() : Vector3::right;
}

// The closest points of segments p1-q1 and p2-q2.
void ClosestSegmentPoints(const Vector3& p1, const Vector3& q1, const Vector3& p2,
                          const Vector3& q2, Vector3& c1, Vector3& c2) {
    // The points sought are p1 + d1 * s and p2 + d2 * t, with s and t in 0..1. A segment of almost
    // no length keeps its parameter at 0, which avoids dividing by its squared length.
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = d1.sqrMagnitude();
    const float e = d2.sqrMagnitude();
    const float f = Vector3::Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kTiny && e <= kTiny) {
        // Both are points.
    } else if (a <= kTiny) {
        t = Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= kTiny) {
            s = Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            // The denominator vanishes for parallel segments. Many s are then equally good, so 0
            // is taken and the steps below find the t that fits.
            s = denom > kTiny ? Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            // When the best t lies past an end, t is held at that end and s is found again for it.
            // For (0,0,0)-(4,0,0) and (1,1,0)-(2,2,0), s = 0 gives t = -1; t becomes 0 and s
            // becomes 0.25, so the points are (1,0,0) and (1,1,0).
            if (t < 0.0f) {
                t = 0.0f;
                s = Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Clamp01((b - c) / a);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

Separation RoundRound(const WorldShape& a, const WorldShape& b) {
    Vector3 ca;
    Vector3 cb;
    ClosestSegmentPoints(a.p0, a.p1, b.p0, b.p1, ca, cb);
    const Vector3 d = ca - cb;
    const float length = d.magnitude();
    Separation s;
    // Dividing by a length near zero would give no usable direction, so crossing centre lines take
    // a normal across the first segment.
    s.normal = length > 1e-6f ? d / length : AnyNormal(a.p1 - a.p0);
    s.distance = length - a.radius - b.radius;
    s.point = cb + s.normal * b.radius;
    return s;
}

// The parameter along local segment q0 + t * dir (t in 0..1) nearest to the box. The squared
// distance is convex and piecewise quadratic in t, with pieces bounded where a coordinate
// crosses a face plane; the minimum of each piece is found in closed form.
float NearestSegmentParameter(const WorldShape& box, const Vector3& q0, const Vector3& dir) {
    // Room for both ends, 0 and 1, and two face planes on each of three axes.
    float cuts[8];
    int count = 0;
    cuts[count++] = 0.0f;
    for (int k = 0; k < 3; ++k) {
        const float dk = Axis(dir, k);
        // A segment that runs along the face planes does not cross them, and dividing by `dk`
        // would fail.
        if (Mathf::Abs(dk) <= kTiny) continue;
        for (const float bound : {-box.half[k], box.half[k]}) {
            const float t = (bound - Axis(q0, k)) / dk;
            if (t > 0.0f && t < 1.0f) cuts[count++] = t;
        }
    }
    cuts[count++] = 1.0f;
    // Insertion sort: at most eight values (std::sort here trips a false array-bounds warning).
    for (int i = 1; i < count; ++i) {
        const float v = cuts[i];
        int k = i;
        for (; k > 0 && cuts[k - 1] > v; --k) cuts[k] = cuts[k - 1];
        cuts[k] = v;
    }
    float bestT = 0.0f;
    // Starts from t = 0; the strict comparison below then keeps the earliest t among equal
    // distances.
    float best = SqrDistanceToBox(box, q0);
    for (int i = 0; i + 1 < count; ++i) {
        const float from = cuts[i];
        const float to = cuts[i + 1];
        // No coordinate crosses a face plane within a piece, so its midpoint shows which faces
        // count for the whole piece.
        const Vector3 mid = q0 + dir * ((from + to) * 0.5f);
        float a = 0.0f;
        float b = 0.0f;
        for (int k = 0; k < 3; ++k) {
            const float m = Axis(mid, k);
            // A coordinate between its two faces adds nothing to the distance.
            if (m >= -box.half[k] && m <= box.half[k]) continue;
            const float bound = m > 0.0f ? box.half[k] : -box.half[k];
            const float dk = Axis(dir, k);
            a += dk * dk;
            b += dk * (Axis(q0, k) - bound);
        }
        // On this piece the squared distance is a * t^2 + 2 * b * t plus a constant, lowest at -b
        // / a. With x from 3 to -1 and half size 1, the piece 0..0.5 has a = 16 and b = -8, so t =
        // 0.5, where x reaches the face. When `a` is zero the distance is constant and `from` will
        // do.
        const float t = a > kTiny ? std::clamp(-b / a, from, to) : from;
        const float d = SqrDistanceToBox(box, q0 + dir * t);
        if (d < best) {
            best = d;
            bestT = t;
        }
    }
    return bestT;
}

Separation RoundBox(const WorldShape& round, const WorldShape& box) {
    const Vector3 q0 = ToBox(box, round.p0);
    const Vector3 q1 = ToBox(box, round.p1);
    const Vector3 dir = q1 - q0;
    const Vector3 q = q0 + dir * NearestSegmentParameter(box, q0, dir);
    const Vector3 onBox = ClampToBox(box, q);
    const Vector3 gap = q - onBox;
    const float length = gap.magnitude();
    Separation s;
    // The nearest point of the segment lies outside the box, so the gap itself gives the normal,
    // turned back into world space.
    if (length > 1e-6f) {
        s.distance = length - round.radius;
        s.normal = FromBoxDirection(box, gap / length);
        s.point = FromBox(box, onBox);
        return s;
    }
    // The segment reaches inside the box: leave through the face that needs the shortest move
    // of the whole segment.
    float bestPush = Mathf::Infinity;
    int bestAxis = 0;
    float bestSign = 1.0f;
    for (int k = 0; k < 3; ++k) {
        for (const float sign : {1.0f, -1.0f}) {
            // The end that lies deepest against the leaving direction decides how far the whole
            // segment must move.
            const float nearest = Mathf::Min(sign * Axis(q0, k), sign * Axis(q1, k));
            // Half size 2, radius 0.5 and ends at 1 and 1.5 give a push of 1.5, returned as
            // distance -1.5.
            const float push = box.half[k] + round.radius - nearest;
            if (push < bestPush) {
                bestPush = push;
                bestAxis = k;
                bestSign = sign;
            }
        }
    }
    Vector3 onFace = q;
    // The contact point is the nearest segment point moved along the chosen axis onto the face.
    SetAxis(onFace, bestAxis, bestSign * box.half[bestAxis]);
    s.distance = -bestPush;
    s.normal = box.axes[bestAxis] * bestSign;
    s.point = FromBox(box, onFace);
    return s;
}

// Half the length of the box's shadow on a unit axis. A box with half sizes 1 reaches 1 along its
// own axis and about 1.41 along the diagonal of a face.
float Reach(const WorldShape& box, const Vector3& axis) {
    float r = 0.0f;
    for (int k = 0; k < 3; ++k) r += box.half[k] * Mathf::Abs(Vector3::Dot(box.axes[k], axis));
    return r;
}

// Separating axes: the faces of both boxes and the crossings of their edges. The largest gap
// over the axes is the distance (exact for overlaps, a lower bound for a gap at edges).
Separation BoxBox(const WorldShape& a, const WorldShape& b) {
    const Vector3 between = b.centre - a.centre;
    Vector3 axes[15];
    int count = 0;
    for (int i = 0; i < 3; ++i) axes[count++] = a.axes[i];
    for (int i = 0; i < 3; ++i) axes[count++] = b.axes[i];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Vector3 c = Vector3::Cross(a.axes[i], b.axes[j]);
            const float length = c.magnitude();
            // Parallel edges have a cross product near zero and give no axis; the face axes
            // already cover that case.
            if (length > 1e-4f) axes[count++] = c / length;
        }
    }
    Separation s;
    s.distance = -Mathf::Infinity;
    for (int i = 0; i < count; ++i) {
        const float along = Vector3::Dot(between, axes[i]);
        const float gap = Mathf::Abs(along) - Reach(a, axes[i]) - Reach(b, axes[i]);
        // On equal gaps the earlier axis stays, so face axes win over edge crossings.
        if (gap > s.distance) {
            s.distance = gap;
            // `between` runs from a to b, so the axis is flipped where needed to point from b
            // towards a.
            s.normal = along > 0.0f ? -axes[i] : axes[i];
        }
    }
    // The point of b nearest to a's centre, or that centre itself when it lies inside b.
    s.point = FromBox(b, ClampToBox(b, ToBox(b, a.centre)));
    return s;
}

// The entry distance of a ray into a sphere, when the origin lies outside it.
bool RaySphere(const Vector3& origin, const Vector3& direction, const Vector3& centre, float radius,
               float& t) {
    const Vector3 m = origin - centre;
    const float b = Vector3::Dot(m, direction);
    const float c = m.sqrMagnitude() - radius * radius;
    // The origin is outside and the ray heads away from the centre.
    if (c > 0.0f && b > 0.0f) return false;
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    // With a unit direction the equation is t^2 + 2 * b * t + c = 0, and the smaller root is the
    // entry. From 5 units away, straight at a sphere of radius 1, b = -5 and c = 24 give t = 4. An
    // origin inside makes this root negative.
    t = -b - std::sqrt(disc);
    return t >= 0.0f;
}

bool RaycastRound(const WorldShape& shape, const Vector3& origin, const Vector3& direction,
                  float maxDistance, ShapeRayHit& hit) {
    const WorldShape point = WorldShape::Sphere(origin, 0.0f);
    // Needed before the surface tests: from inside the middle part, a ray could otherwise report
    // entering an end sphere.
    if (RoundRound(point, shape).distance <= 0.0f) return false;
    float best = Mathf::Infinity;
    Vector3 normal;
    for (const Vector3& end : {shape.p0, shape.p1}) {
        float t = 0.0f;
        if (RaySphere(origin, direction, end, shape.radius, t) && t < best) {
            best = t;
            normal = (origin + direction * t - end) / shape.radius;
        }
    }
    const Vector3 axisVector = shape.p1 - shape.p0;
    const float length = axisVector.magnitude();
    if (length > 1e-6f) {
        const Vector3 u = axisVector / length;
        const Vector3 o = origin - shape.p0;
        // Taking away the parts along the axis leaves a flat problem of a ray against a circle.
        // `md` is not of unit length, so `a` stays in the equation.
        const Vector3 mo = o - u * Vector3::Dot(o, u);
        const Vector3 md = direction - u * Vector3::Dot(direction, u);
        const float a = md.sqrMagnitude();
        const float b = Vector3::Dot(mo, md);
        const float c = mo.sqrMagnitude() - shape.radius * shape.radius;
        const float disc = b * b - a * c;
        // A ray along the axis has `a` near zero and can enter only through an end sphere.
        if (a > kTiny && disc >= 0.0f) {
            const float t = (-b - std::sqrt(disc)) / a;
            const float along = Vector3::Dot(o + direction * t, u);
            // The side surface exists only between the two ends; beyond them the spheres give the
            // answer.
            if (t >= 0.0f && t < best && along >= 0.0f && along <= length) {
                best = t;
                normal = (o + direction * t - u * along) / shape.radius;
            }
        }
    }
    if (best > maxDistance) return false;
    hit.distance = best;
    hit.point = origin + direction * best;
    hit.normal = normal;
    return true;
}

bool RaycastBox(const WorldShape& box, const Vector3& origin, const Vector3& direction,
                float maxDistance, ShapeRayHit& hit) {
    const Vector3 o = ToBox(box, origin);
    // ToBox subtracts the centre, so adding it first leaves just the direction turned into the
    // box's frame.
    const Vector3 d = ToBox(box, box.centre + direction);
    float enter = -Mathf::Infinity;
    float exit = Mathf::Infinity;
    Vector3 normal;
    for (int k = 0; k < 3; ++k) {
        const float ok = Axis(o, k);
        const float dk = Axis(d, k);
        if (Mathf::Abs(dk) <= kTiny) {
            // A ray parallel to a pair of faces stays between them or never gets there.
            if (Mathf::Abs(ok) > box.half[k]) return false;
            continue;
        }
        float t1 = (-box.half[k] - ok) / dk;
        float t2 = (box.half[k] - ok) / dk;
        if (t1 > t2) std::swap(t1, t2);
        // The ray is inside once it has passed the last entry plane and until the first exit
        // plane. With half sizes 1, origin (-4, -3, 0) and direction (0.8, 0.6, 0), x gives 3.75
        // to 6.25 and y about 3.33 to 6.67, so it enters at 3.75 through the x face.
        if (t1 > enter) {
            enter = t1;
            // A ray moving in the positive direction enters through the negative face, so the
            // normal opposes it.
            normal = box.axes[k] * (dk > 0.0f ? -1.0f : 1.0f);
        }
        exit = Mathf::Min(exit, t2);
    }
    // Behind the origin, missed, or the origin is inside the box.
    if (enter > exit || enter < 0.0f || enter > maxDistance) return false;
    hit.distance = enter;
    hit.point = origin + direction * enter;
    hit.normal = normal;
    return true;
}

}  // namespace

Separation ShapeGeometry::Separate(const WorldShape& a, const WorldShape& b) {
    if (a.IsRound() && b.IsRound()) return RoundRound(a, b);
    if (!a.IsRound() && !b.IsRound()) return BoxBox(a, b);
    if (a.IsRound()) return RoundBox(a, b);
    // RoundBox wants the round shape first; negating the normal restores its direction from b
    // towards a. The point stays on the box, which is `a` here.
    Separation s = RoundBox(b, a);
    s.normal = -s.normal;
    return s;
}

bool ShapeGeometry::Raycast(const WorldShape& shape, const Vector3& origin,
                            const Vector3& direction, float maxDistance, ShapeRayHit& hit) {
    return shape.IsRound() ? RaycastRound(shape, origin, direction, maxDistance, hit)
                           : RaycastBox(shape, origin, direction, maxDistance, hit);
}

}  // namespace engine
