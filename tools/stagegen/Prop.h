// Prop: a piece of scenery under construction: its mesh pieces, the solid boxes that make it an
// obstacle (axis-aligned, in the prop's space) and the radius of its blob shadow. Built either as
// an obstacle (layer 8, static box colliders) or as plain decoration (no colliders).
#pragma once

#include <string>
#include <vector>

#include "Node.h"

namespace stagegen {

class Prop {
public:
    // Appends a mesh piece (or a group of them).
    void Add(Node piece) { pieces_.push_back(std::move(piece)); }
    // Blocks the box of `size` centred on `centre` (the collider's centre and size).
    void Solid(const Vec3& centre, const Vec3& size) { solids_.push_back({centre, size}); }
    // Blocks the footprint of `size` at `centre` turned by `yaw` degrees about the vertical axis
    // (its axis-aligned bounds).
    void SolidTurned(const Vec3& centre, const Vec3& size, float yaw);
    void SetShadow(float radius) { shadow_ = radius; }

    // An obstacle: the pieces on layer 8 below a root carrying one box collider per solid.
    Node Obstacle(const std::string& name) const;
    // Decoration: the pieces with no colliders.
    Node Decoration(const std::string& name) const;

private:
    struct Solid_ {
        Vec3 centre;
        Vec3 size;
    };
    Node Root(const std::string& name) const;

    std::vector<Node> pieces_;
    std::vector<Solid_> solids_;
    float shadow_ = 0.0f;
};

}  // namespace stagegen
