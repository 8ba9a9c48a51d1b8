// Shapes as signed distance fields: a function from a point to its distance from the outline,
// negative inside. Points are in design units with y pointing down (as in the image); angles
// are in degrees, 0 pointing right and 90 pointing down. Distances let the canvas anti-alias
// every edge and let outlines be drawn by growing a shape.
#pragma once

#include <functional>
#include <vector>

namespace spritegen {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float k) {
    return {a.x * k, a.y * k};
}

using Shape = std::function<float(Vec2)>;

Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, Vec2 radii);
// An axis-aligned box with rounded corners.
Shape Box(Vec2 centre, Vec2 halfSize, float cornerRadius = 0.0f);
// Any simple polygon, either winding.
Shape Polygon(std::vector<Vec2> points);
// A thick line from a to b with round ends.
Shape Capsule(Vec2 a, Vec2 b, float radius);
// A thick circular arc from one angle clockwise to the other, with round ends.
Shape Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float halfWidth);
// A star with `points` tips, the first pointing at `rotationDegrees` (-90 points up).
Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points,
           float rotationDegrees = -90.0f);
// A heart whose lobes top out at centre.y - size / 2 and whose tip sits at centre.y + size / 2.
Shape Heart(Vec2 centre, float size);

Shape Union(std::vector<Shape> shapes);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
// The shape enlarged by `amount` (shrunk when negative).
Shape Grow(Shape shape, float amount);
// A band of half width `halfWidth` around the outline.
Shape Outline(Shape shape, float halfWidth);
Shape Move(Shape shape, Vec2 offset);
Shape Rotate(Shape shape, Vec2 pivot, float degrees);
// The shape mirrored about the vertical line x = axisX.
Shape MirrorX(Shape shape, float axisX);

// The point at `degrees` on a circle.
Vec2 OnCircle(Vec2 centre, float radius, float degrees);

}  // namespace spritegen
