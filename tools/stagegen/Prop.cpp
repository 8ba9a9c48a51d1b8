/*
 * Turns the gathered pieces, solids and shadow into a node tree: Root builds what both forms
 * share, and Obstacle adds the layer and colliders. Pieces are copied, so one Prop can be built
 * repeatedly.
 */
#include "Prop.h"

#include <cmath>
#include <numbers>

#include "Shapes.h"

namespace stagegen {

void Prop::SolidTurned(const Vec3& centre, const Vec3& size, float yaw) {
    const float a = yaw * std::numbers::pi_v<float> / 180.0f;
    const float c = std::abs(std::cos(a));
    const float s = std::abs(std::sin(a));
    // A 2 x 1 footprint becomes 1 x 2 at 90 degrees and about 2.12 x 2.12 at 45.
    Solid(centre, {size.x * c + size.z * s, size.y, size.x * s + size.z * c});
}

Node Prop::Root(const std::string& name) const {
    Node root(name);
    if (shadow_ > 0.0f) {
        // The shadow sits on a child so that the obstacle's own transform stays free.
        root.Child(Node("Shadow").Add(Shadow(shadow_)));
    }
    for (const Node& piece : pieces_) root.Child(piece);
    return root;
}

Node Prop::Obstacle(const std::string& name) const {
    Node root = Root(name);
    root.Layer(kObstacleLayer);
    for (const Solid_& solid : solids_) root.Add(SolidBox(solid.centre, solid.size));
    return root;
}

Node Prop::Decoration(const std::string& name) const {
    return Root(name);
}

}  // namespace stagegen
