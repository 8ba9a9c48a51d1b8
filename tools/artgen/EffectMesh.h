// EffectMesh: the meshes of projectiles and effects, built as surfaces of revolution (slugs,
// shells, cones, flat rings) with a colour per vertex, written as the engine's mesh resource.
// One mesh in a white material draws every colour of a shot in a single renderer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TemplateJson.h"

namespace artgen {

struct Rgba {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    // From "#RRGGBB" or "#RRGGBBAA"; throws on anything else.
    static Rgba Hex(const std::string& hex);
    static Rgba Lerp(const Rgba& from, const Rgba& to, double t);
};

// One circle of a profile: its radius at `along` units on the axis.
struct Ring {
    double radius = 0.0;
    double along = 0.0;
    Rgba colour;
};

// A profile from `back` (at -halfLength) to `front` (at +halfLength) of an ellipsoid of radius
// `radius` across, in `steps` rings, its colour blended from `backColour` to `frontColour`.
std::vector<Ring> Ellipsoid(double radius, double halfLength, const Rgba& backColour,
                            const Rgba& frontColour, int steps = 8);

// How a surface of revolution faces and is lit.
struct LatheStyle {
    // Faces point along the axis (flat rings seen from that side) instead of away from it.
    bool facesAlongAxis = false;
    // Every normal, for glows lit evenly whatever their shape; none: normals follow the surface.
    std::optional<Vec3> shadingNormal;
};

// Glowing parts: every normal points up, towards the battle's light, so they are lit in full.
inline const LatheStyle kGlow{false, Vec3{0.0, 1.0, 0.0}};

class EffectMesh {
public:
    // A surface of revolution of `profile` (rings in order along the axis) about the axis
    // through `origin` along `axis`, with `sides` facets.
    void AddLathe(const std::vector<Ring>& profile, const Vec3& origin, const Vec3& axis, int sides,
                  const LatheStyle& style = {});
    // A flat ring facing up (lit in full) from `inner` to `outer` radius at height `y`, its
    // colour blended from `innerColour` to `outerColour`.
    void AddGroundRing(double inner, double outer, double y, const Rgba& innerColour,
                       const Rgba& outerColour, int sides);

    bool empty() const { return indices_.empty(); }
    // {"positions", "normals", "colors", "indices"} as the mesh loader reads them.
    Json ToJson() const;

private:
    std::vector<Vec3> positions_;
    std::vector<Vec3> normals_;
    std::vector<Rgba> colours_;
    std::vector<uint32_t> indices_;
};

}  // namespace artgen
