// The pieces battle effects are made of: particle emitters, mesh objects, the self-removal
// component of one-shot effects, and animators whose clips move, turn and scale an effect's
// parts (a flash that shrinks away, a ring that spreads, a glint that pulses).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "EffectMesh.h"
#include "TemplateJson.h"

namespace artgen {

// Effects are drawn by every camera that shows the battle's default layer.
constexpr int kEffectLayer = 0;
// Emitters point their cone along +z; this turns +z upwards.
constexpr Vec3 kUp{-90.0, 0.0, 0.0};

// White materials for meshes that carry their colours per vertex: drawn unlit and opaque, blended
// (lit, so glows use upward normals), or lit and opaque (solid bodies).
inline const std::string kGlowMaterial = "Effects/Materials/VertexGlow";
inline const std::string kBlendMaterial = "Effects/Materials/VertexBlend";
inline const std::string kSolidMaterial = "Effects/Materials/VertexSolid";

// Writes the three vertex-colour materials.
void WriteVertexMaterials(const std::filesystem::path& resources);
// Writes `mesh` as the resource "Effects/Meshes/<name>" and returns that path.
std::string WriteEffectMesh(const std::filesystem::path& resources, const std::string& name,
                            const EffectMesh& mesh);

// One particle system: emission from a point into a cone, for `duration` seconds at `rate`.
struct Emitter {
    std::string name{};
    Vec3 position{};
    Vec3 euler = kUp;
    double coneAngle = 180.0;
    double duration = 0.2;
    bool loop = false;
    double rate = 100.0;
    double lifetime = 1.0;
    double speed = 1.0;
    double size = 0.5;
    std::string color{};
};

// An object carrying the particle system of `e`.
Json EmitterObject(const Emitter& e);

// An object drawing a built-in primitive in `material`.
Json MeshObject(const std::string& name, Primitive primitive, const std::string& material,
                const Vec3& position, const Vec3& scale);
// An object drawing the mesh resource `mesh` in `material`.
Json MeshObject(const std::string& name, const std::string& mesh, const std::string& material,
                const Vec3& position = {}, const Vec3& euler = {},
                const Vec3& scale = {1.0, 1.0, 1.0});

// Adds the removal of a one-shot effect: its particles stop after `stopAfter` seconds and it is
// destroyed `destroyAfter` seconds later.
Json& SelfRemoving(Json& root, double stopAfter, double destroyAfter);

// A burst of particles that removes itself (see SelfRemoving).
Json SelfRemovingBurst(const std::string& name, double stopAfter, double destroyAfter,
                       const std::vector<Emitter>& emitters);

// One animated property of one part: keys of [time, values...].
struct Curve {
    std::string path;      // below the animator's object; empty: the object itself
    std::string property;  // "localScale", "localPosition" or "localEulerAngles"
    std::vector<std::vector<double>> keys;
};

// An animator controller of one state that plays `curves` for `length` seconds, once or looped.
Json ClipController(double length, bool loop, const std::vector<Curve>& curves);

// Adds an Animator that plays the controller at resource path `controller`.
Json& Animated(Json& object, const std::string& controller);

}  // namespace artgen
