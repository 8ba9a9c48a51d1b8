// Shapes: the pieces stage content is built from (the engine's primitive meshes with a palette
// colour, sized in world units), the colliders and blob shadows, and the layers they go on.
#pragma once

#include <string>
#include <string_view>

#include "Node.h"

namespace stagegen {

// Map obstacles and walls: stop projectiles and block the path graph.
constexpr int kObstacleLayer = 8;
// Areas, shops and the finish zone.
constexpr int kTriggerLayer = 11;
constexpr int kUiLayer = 5;

// The engine's primitive meshes, by their number in templates.
enum class Shape { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Cone = 6 };

// A primitive scaled by `scale` (its own units: a cube of 1, a sphere of diameter 1, a cylinder,
// capsule or cone (tip up) of diameter 1 and height 2) at `centre`, turned by `euler` (degrees).
Node Primitive(Shape shape, std::string_view paint, const Vec3& centre, const Vec3& scale,
               const Vec3& euler = {});
// A box of `size` centred on `centre`, turned by `euler` (degrees).
Node Box(std::string_view paint, const Vec3& centre, const Vec3& size, const Vec3& euler = {});
// An ellipsoid filling a box of `size`.
Node Ball(std::string_view paint, const Vec3& centre, const Vec3& size, const Vec3& euler = {});
// An upright cylinder of `diameter` and `height` centred on `centre`, turned by `euler`.
Node Rod(std::string_view paint, const Vec3& centre, float diameter, float height,
         const Vec3& euler = {});
// A capsule (rounded rod) of `diameter` and total `height`.
Node Pill(std::string_view paint, const Vec3& centre, float diameter, float height,
          const Vec3& euler = {});
// A flat disc lying on the ground at height `y`.
Node Disc(std::string_view paint, float x, float z, float diameter, float y = 0.01f);

nlohmann::json SolidBox(const Vec3& centre, const Vec3& size);
nlohmann::json TriggerSphere(const Vec3& centre, float radius);
nlohmann::json TriggerBox(const Vec3& centre, const Vec3& size);
nlohmann::json Shadow(float radius, float opacity = 0.35f);

}  // namespace stagegen
