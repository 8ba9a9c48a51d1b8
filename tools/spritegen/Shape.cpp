/*
 * Builds shapes as functions from a point to a signed distance, negative inside and positive
 * outside, which Canvas::Fill turns into coverage. Primitives capture their geometry, while
 * combinators own the shapes passed to them and adjust either the point going in or the distance
 * coming out. Star and Heart compute corners and hand them to Polygon. Because y grows downwards,
 * angles run clockwise from the right.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace spritegen {
namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

Vec2 OnCircle(Vec2 centre, float radius, float degrees) {
    const float a = Radians(degrees);
    // At radius 20 round {64, 64}, 90 degrees gives {64, 84}, below the centre.
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

Shape Circle(Vec2 centre, float radius) {
    return [=](Vec2 p) { return Length(p - centre) - radius; };
}

Shape Ellipse(Vec2 centre, Vec2 radii) {
    // Distance in the circle the ellipse is stretched from, scaled back by the smaller radius:
    // exact on the axes and close enough for anti-aliasing elsewhere.
    return [=](Vec2 p) {
        const Vec2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
        return (Length(q) - 1.0f) * std::min(radii.x, radii.y);
    };
}

Shape Box(Vec2 centre, Vec2 halfSize, float cornerRadius) {
    return [=](Vec2 p) {
        // Measures from an inner box shrunk by the corner radius, which then rounds it back out.
        // For half size 60 and radius 16, the centre gives q = -44 and a distance of -44 - 16 =
        // -60. The radius should not exceed the smaller half size.
        const float qx = std::abs(p.x - centre.x) - halfSize.x + cornerRadius;
        const float qy = std::abs(p.y - centre.y) - halfSize.y + cornerRadius;
        const float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
        return outside + std::min(std::max(qx, qy), 0.0f) - cornerRadius;
    };
}

Shape Polygon(std::vector<Vec2> points) {
    return [points = std::move(points)](Vec2 p) {
        float nearest = Dot(p - points[0], p - points[0]);
        float sign = 1.0f;
        // Starting j at the last point includes the closing edge. The list must not be empty, and
        // neighbouring points must differ, because the squared edge length is a divisor.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vec2 edge = points[j] - points[i];
            const Vec2 w = p - points[i];
            const float t = std::clamp(Dot(w, edge) / Dot(edge, edge), 0.0f, 1.0f);
            const Vec2 b = w - edge * t;
            nearest = std::min(nearest, Dot(b, b));
            // Crossing count of a ray towards +x decides inside or outside.
            const bool above = p.y >= points[i].y;
            const bool below = p.y < points[j].y;
            const bool left = edge.x * w.y > edge.y * w.x;
            if ((above && below && left) || (!above && !below && !left)) sign = -sign;
        }
        return sign * std::sqrt(nearest);
    };
}

Shape Capsule(Vec2 a, Vec2 b, float radius) {
    return [=](Vec2 p) {
        const Vec2 ab = b - a;
        // Clamping t to the segment gives the round ends, which reach `radius` beyond a and b. The
        // two points must differ to avoid dividing by zero.
        const float t = std::clamp(Dot(p - a, ab) / Dot(ab, ab), 0.0f, 1.0f);
        return Length(p - (a + ab * t)) - radius;
    };
}

Shape Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float halfWidth) {
    // Adding 720 keeps the argument positive for ordinary angles, as fmod keeps the sign of its
    // input. From 195 to 90 gives 255, a sweep through 0; equal angles, or a full turn, give a
    // span of 0.
    const float span = std::fmod(toDegrees - fromDegrees + 720.0f, 360.0f);
    const Vec2 start = OnCircle(centre, radius, fromDegrees);
    const Vec2 end = OnCircle(centre, radius, toDegrees);
    return [=](Vec2 p) {
        const Vec2 d = p - centre;
        const float angle = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
        const float along = std::fmod(angle - fromDegrees + 720.0f, 360.0f);
        if (along <= span) return std::abs(Length(d) - radius) - halfWidth;
        // Beyond the sweep the nearest part is an end point, which gives the stroke round caps.
        return std::min(Length(p - start), Length(p - end)) - halfWidth;
    };
}

Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points, float rotationDegrees) {
    std::vector<Vec2> corners;
    // Outer and inner corners alternate: 5 points give 10 corners, 36 degrees apart. The count
    // must be positive, since Polygon reads a first corner.
    const float step = 180.0f / static_cast<float>(points);
    for (int i = 0; i < 2 * points; ++i) {
        const float radius = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back(OnCircle(centre, radius, rotationDegrees + step * static_cast<float>(i)));
    }
    return Polygon(std::move(corners));
}

Shape Heart(Vec2 centre, float size) {
    // The classic parametric heart (y up), sampled and fitted to the requested height.
    constexpr int kSamples = 96;
    std::vector<Vec2> curve;
    float top = -1e9f;
    float bottom = 1e9f;
    for (int i = 0; i < kSamples; ++i) {
        const float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSamples;
        const float s = std::sin(t);
        const float x = 16.0f * s * s * s;
        const float y =
            13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        curve.push_back({x, y});
        top = std::max(top, y);
        bottom = std::min(bottom, y);
    }
    // One factor scales both axes, so `size` sets the height and the width follows. The y term is
    // subtracted to turn the curve upright in an image whose y grows downwards.
    const float k = size / (top - bottom);
    const float middle = (top + bottom) / 2.0f;
    for (Vec2& v : curve) v = {centre.x + v.x * k, centre.y - (v.y - middle) * k};
    return Polygon(std::move(curve));
}

Shape Union(std::vector<Shape> shapes) {
    return [shapes = std::move(shapes)](Vec2 p) {
        // The large starting value means an empty list is far outside everywhere and paints
        // nothing.
        float d = 1e9f;
        for (const Shape& s : shapes) d = std::min(d, s(p));
        return d;
    };
}

Shape Intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}

Shape Subtract(Shape a, Shape b) {
    // Negating b swaps its inside and outside, so this is a with everything but b.
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), -b(p)); };
}

Shape Grow(Shape shape, float amount) {
    // Lowering the distance moves the edge outwards; a negative amount shrinks the shape, as
    // DrawShine does.
    return [shape = std::move(shape), amount](Vec2 p) { return shape(p) - amount; };
}

Shape Outline(Shape shape, float halfWidth) {
    // The band reaches halfWidth to each side of the edge, so the line is twice that wide.
    return [shape = std::move(shape), halfWidth](Vec2 p) { return std::abs(shape(p)) - halfWidth; };
}

Shape Move(Shape shape, Vec2 offset) {
    // The point moves the opposite way, which makes the shape appear moved by +offset.
    return [shape = std::move(shape), offset](Vec2 p) { return shape(p - offset); };
}

Shape Rotate(Shape shape, Vec2 pivot, float degrees) {
    const float c = std::cos(Radians(degrees));
    const float s = std::sin(Radians(degrees));
    return [shape = std::move(shape), pivot, c, s](Vec2 p) {
        const Vec2 d = p - pivot;
        // Turns the point back by the angle so that the shape appears turned forward. At 90
        // degrees, a point 54 below the pivot reads the shape 54 to its right.
        return shape({pivot.x + c * d.x + s * d.y, pivot.y - s * d.x + c * d.y});
    };
}

Shape MirrorX(Shape shape, float axisX) {
    // Reads the shape at the reflected point: with the axis at 64, x 30 looks up x 98.
    return [shape = std::move(shape), axisX](Vec2 p) { return shape({2 * axisX - p.x, p.y}); };
}

}  // namespace spritegen
