#include "ImpactEffects.h"

#include <string>
#include <utility>
#include <vector>

#include "EffectMesh.h"
#include "EffectParts.h"
#include "TemplateJson.h"

namespace artgen {

namespace {

// A unit sphere (radius 1) of glow, its colour blended from the bottom to the top, with
// `sides` facets round and `steps` from pole to pole: as few as its size on screen allows, for
// dozens can pile up where a volley lands.
std::string GlowBall(const std::filesystem::path& resources, const std::string& name,
                     const std::string& bottom, const std::string& top, int sides, int steps) {
    EffectMesh mesh;
    mesh.AddLathe(Ellipsoid(1.0, 1.0, Rgba::Hex(bottom), Rgba::Hex(top), steps), {}, {0, 1, 0},
                  sides, kGlow);
    return WriteEffectMesh(resources, name, mesh);
}

// A flat ring of radius 1 on the ground with a bright edge fading inwards to `inner`, with
// `sides` facets.
std::string GroundRing(const std::filesystem::path& resources, const std::string& name,
                       double inner, const std::string& edge, const std::string& rim, int sides) {
    const Rgba e = Rgba::Hex(edge);
    Rgba clear = e;
    clear.a = 0;
    EffectMesh mesh;
    mesh.AddGroundRing(inner, 0.88, 0.0, clear, e, sides);
    mesh.AddGroundRing(0.88, 1.0, 0.0, Rgba::Hex(rim), Rgba::Hex(rim), sides);
    return WriteEffectMesh(resources, name, mesh);
}

// A bullet's hit: a white-hot flash that shrinks away and sparks in every direction; 0.4 s.
Json AssaultBulletOnhit(const std::string& ball) {
    Json root = Object("AssaultBulletOnhit", kEffectLayer);
    Place(root, {});
    SelfRemoving(root, 0.08, 0.32);
    Animated(root, "Effects/Animations/AssaultBulletOnhit");
    AddChild(root, MeshObject("Flash", ball, kBlendMaterial, {}, {}, {0.22, 0.22, 0.22}));
    AddChild(root, EmitterObject({.name = "Puff",
                                  .duration = 0.08,
                                  .rate = 100,
                                  .lifetime = 0.16,
                                  .speed = 0.4,
                                  .size = 0.5,
                                  .color = "#FFF0B0B0"}));
    AddChild(root, EmitterObject({.name = "Sparks",
                                  .duration = 0.08,
                                  .rate = 320,
                                  .lifetime = 0.26,
                                  .speed = 3.2,
                                  .size = 0.08,
                                  .color = "#FFE060FF"}));
    return root;
}

// A grenade or bomb going off: a fireball swells to about 1.8 across the blast's reach and
// burns down, a ring of fire sweeps the ground and leaves a scorch, smoke rolls up, debris and
// sparks fly; 1 s. A volley of bombs lands on one spot, so the smoke and fire are a few large
// puffs over a dense fireball rather than many small ones.
Json Blast(const std::string& fireball, const std::string& core, const std::string& ring,
           const std::string& scorch) {
    Json root = Object("Blast", kEffectLayer);
    Place(root, {});
    SelfRemoving(root, 0.15, 0.85);
    Animated(root, "Effects/Animations/Blast");
    AddChild(root, MeshObject("Scorch", scorch, kBlendMaterial, {0, 0.03, 0}, {}, {0, 1, 0}));
    AddChild(root, MeshObject("Ring", ring, kBlendMaterial, {0, 0.06, 0}, {}, {0, 1, 0}));
    AddChild(root, EmitterObject({.name = "Smoke",
                                  .position = {0, 0.4, 0},
                                  .coneAngle = 70,
                                  .duration = 0.15,
                                  .rate = 35,
                                  .lifetime = 0.8,
                                  .speed = 1.6,
                                  .size = 1.7,
                                  .color = "#4A443EA0"}));
    AddChild(root, MeshObject("Fireball", fireball, kBlendMaterial, {0, 0.5, 0}, {}, {0, 0, 0}));
    AddChild(root, MeshObject("Core", core, kBlendMaterial, {0, 0.5, 0}, {}, {0, 0, 0}));
    AddChild(root, EmitterObject({.name = "Fire",
                                  .position = {0, 0.4, 0},
                                  .coneAngle = 85,
                                  .duration = 0.15,
                                  .rate = 60,
                                  .lifetime = 0.35,
                                  .speed = 3.8,
                                  .size = 1.1,
                                  .color = "#FFA030E0"}));
    AddChild(root, EmitterObject({.name = "Debris",
                                  .position = {0, 0.3, 0},
                                  .coneAngle = 55,
                                  .duration = 0.1,
                                  .rate = 200,
                                  .lifetime = 0.6,
                                  .speed = 6.0,
                                  .size = 0.14,
                                  .color = "#2E2620FF"}));
    AddChild(root, EmitterObject({.name = "Sparks",
                                  .position = {0, 0.4, 0},
                                  .coneAngle = 80,
                                  .duration = 0.1,
                                  .rate = 300,
                                  .lifetime = 0.5,
                                  .speed = 7.5,
                                  .size = 0.1,
                                  .color = "#FFE070FF"}));
    return root;
}

// The dash's landing: two rings of force race out to the wave's 2.5 reach over a flash on the
// ground, kicking up dust; 0.7 s.
Json ShockWave(const std::string& ring, const std::string& flash) {
    Json root = Object("ShockWave", kEffectLayer);
    Place(root, {});
    SelfRemoving(root, 0.12, 0.58);
    Animated(root, "Effects/Animations/ShockWave");
    AddChild(root, MeshObject("Flash", flash, kBlendMaterial, {0, 0.04, 0}, {}, {0, 1, 0}));
    AddChild(root, MeshObject("Ring", ring, kBlendMaterial, {0, 0.08, 0}, {}, {0, 1, 0}));
    AddChild(root, MeshObject("Echo", ring, kBlendMaterial, {0, 0.07, 0}, {}, {0, 1, 0}));
    AddChild(root, EmitterObject({.name = "Dust",
                                  .position = {0, 0.1, 0},
                                  .coneAngle = 82,
                                  .duration = 0.12,
                                  .rate = 220,
                                  .lifetime = 0.55,
                                  .speed = 4.2,
                                  .size = 0.6,
                                  .color = "#C8B48C90"}));
    AddChild(root, EmitterObject({.name = "Sparks",
                                  .position = {0, 0.2, 0},
                                  .coneAngle = 75,
                                  .duration = 0.08,
                                  .rate = 250,
                                  .lifetime = 0.4,
                                  .speed = 6.0,
                                  .size = 0.1,
                                  .color = "#CFF4FFFF"}));
    return root;
}

// [time, x, y, z] keys of a uniform scale.
std::vector<std::vector<double>> Uniform(const std::vector<std::pair<double, double>>& keys) {
    std::vector<std::vector<double>> out;
    for (const auto& [t, s] : keys) out.push_back({t, s, s, s});
    return out;
}

// [time, x, y, z] keys of a flat scale (y stays 1).
std::vector<std::vector<double>> Flat(const std::vector<std::pair<double, double>>& keys) {
    std::vector<std::vector<double>> out;
    for (const auto& [t, s] : keys) out.push_back({t, s, 1.0, s});
    return out;
}

}  // namespace

void WriteImpactEffects(const std::filesystem::path& resources) {
    const std::string spark = GlowBall(resources, "HitFlash", "#FFD060C0", "#FFFFF0E0", 8, 4);
    WriteResource(resources, "Effects/AssaultBulletOnhit", ".json", AssaultBulletOnhit(spark));
    WriteResource(
        resources, "Effects/Animations/AssaultBulletOnhit", ".controller.json",
        ClipController(0.2, false,
                       {{"Flash", "localScale", Uniform({{0.0, 0.15}, {0.04, 0.3}, {0.2, 0.0}})}}));

    const std::string fireball =
        GlowBall(resources, "BlastFireball", "#D0300CD0", "#FF9024C8", 12, 6);
    const std::string core = GlowBall(resources, "BlastCore", "#FFA030F0", "#FFF8C0FF", 12, 6);
    const std::string fireRing =
        GroundRing(resources, "BlastRing", 0.55, "#FF6A18C0", "#FFC040E0", 24);
    EffectMesh scorch;
    scorch.AddGroundRing(0.0, 0.7, 0.0, Rgba::Hex("#1A120CB0"), Rgba::Hex("#2A1E1480"), 20);
    scorch.AddGroundRing(0.7, 1.0, 0.0, Rgba::Hex("#2A1E1480"), Rgba::Hex("#2A1E1400"), 20);
    WriteResource(
        resources, "Effects/Blast", ".json",
        Blast(fireball, core, fireRing, WriteEffectMesh(resources, "BlastScorch", scorch)));
    WriteResource(
        resources, "Effects/Animations/Blast", ".controller.json",
        ClipController(
            1.0, false,
            {{"Fireball", "localScale",
              Uniform({{0.0, 0.3}, {0.12, 1.7}, {0.35, 1.85}, {0.7, 0.0}})},
             {"Core", "localScale", Uniform({{0.0, 0.2}, {0.06, 1.0}, {0.3, 0.0}})},
             {"Ring", "localScale", Flat({{0.0, 0.3}, {0.25, 2.1}, {0.45, 2.3}, {0.46, 0.0}})},
             {"Scorch", "localScale", Flat({{0.0, 0.0}, {0.15, 1.9}, {1.0, 1.9}})}}));

    const std::string shock = GroundRing(resources, "ShockRing", 0.6, "#8CE4FFA0", "#F0FCFFF0", 32);
    EffectMesh flash;
    flash.AddGroundRing(0.0, 1.0, 0.0, Rgba::Hex("#FFFFFFC0"), Rgba::Hex("#A0E8FF00"), 24);
    WriteResource(resources, "Effects/ShockWave", ".json",
                  ShockWave(shock, WriteEffectMesh(resources, "ShockFlash", flash)));
    WriteResource(
        resources, "Effects/Animations/ShockWave", ".controller.json",
        ClipController(
            0.7, false,
            {{"Ring", "localScale", Flat({{0.0, 0.2}, {0.3, 2.5}, {0.5, 2.7}, {0.51, 0.0}})},
             {"Echo", "localScale",
              Flat({{0.0, 0.0}, {0.1, 0.2}, {0.42, 2.2}, {0.58, 2.35}, {0.59, 0.0}})},
             {"Flash", "localScale", Flat({{0.0, 0.3}, {0.15, 1.6}, {0.35, 0.0}})}}));
}

}  // namespace artgen
