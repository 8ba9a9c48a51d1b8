#include "GroundEffects.h"

#include <cmath>
#include <numbers>
#include <string>

#include "EffectMesh.h"
#include "EffectParts.h"
#include "TemplateJson.h"

namespace artgen {

namespace {

// Triggers sit on the trigger layer, which meets the enemies' bodies (and not obstacles).
constexpr int kTriggerLayer = 11;
constexpr double kZoneRadius = 2.0;
// The countdown circle's radius at scale 1.
constexpr double kCircleRadius = 0.5;

Rgba Clear(Rgba c) {
    c.a = 0;
    return c;
}

// The summoner's zone: a dark violet pool with a glowing green edge and an inner rune ring,
// bone spikes jutting up round it that turn slowly, and green wisps rising.
Json SkeletonSummon(const std::filesystem::path& resources) {
    const Rgba pool = Rgba::Hex("#2A1040A0");
    const Rgba green = Rgba::Hex("#6CFF7AE0");
    EffectMesh ground;
    ground.AddGroundRing(0.0, 1.6, 0.02, Rgba::Hex("#1A0828C0"), pool, 32);
    ground.AddGroundRing(1.6, 1.86, 0.02, pool, green, 32);
    ground.AddGroundRing(1.86, kZoneRadius, 0.02, Rgba::Hex("#C8FFC8F0"), Clear(green), 32);
    ground.AddGroundRing(1.0, 1.08, 0.03, Clear(green), green, 24);
    ground.AddGroundRing(1.08, 1.16, 0.03, green, Clear(green), 24);
    EffectMesh bones;
    const Rgba bone = Rgba::Hex("#F0EAD8");
    const Rgba root = Rgba::Hex("#8A7C6A");
    for (int i = 0; i < 10; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / 10.0;
        const double r = i % 2 == 0 ? 1.45 : 1.25;
        const Vec3 at{r * std::cos(angle), 0.0, r * std::sin(angle)};
        // Leaning outwards like ribs.
        const Vec3 lean{0.35 * std::cos(angle), 1.0, 0.35 * std::sin(angle)};
        const double height = i % 2 == 0 ? 0.55 : 0.38;
        bones.AddLathe({{0.07, 0.0, root}, {0.05, height * 0.6, bone}, {0.0, height, bone}}, at,
                       lean, 5);
    }
    Json zone = Object("SkeletonSummon", kTriggerLayer);
    Place(zone, {});
    AddComponent(zone, "SphereCollider", {{"isTrigger", true}, {"radius", kZoneRadius}});
    AddComponent(zone, "Rigidbody", {{"isKinematic", true}, {"useGravity", false}});
    Animated(zone, "Effects/Animations/SkeletonSummon");
    AddChild(zone, MeshObject("Ground", WriteEffectMesh(resources, "SummonGround", ground),
                              kBlendMaterial));
    AddChild(zone,
             MeshObject("Bones", WriteEffectMesh(resources, "SummonBones", bones), kSolidMaterial));
    for (int i = 0; i < 4; ++i) {
        const double angle = std::numbers::pi * (0.25 + 0.5 * i);
        AddChild(zone,
                 EmitterObject({.name = "Wisps" + std::to_string(i),
                                .position = {1.0 * std::cos(angle), 0.1, 1.0 * std::sin(angle)},
                                .coneAngle = 25,
                                .duration = 1.0,
                                .loop = true,
                                .rate = 7,
                                .lifetime = 1.1,
                                .speed = 0.9,
                                .size = 0.45,
                                .color = "#70FF8070"}));
    }
    AddChild(zone, EmitterObject({.name = "Motes",
                                  .position = {0, 0.05, 0},
                                  .coneAngle = 75,
                                  .duration = 1.0,
                                  .loop = true,
                                  .rate = 20,
                                  .lifetime = 0.9,
                                  .speed = 1.6,
                                  .size = 0.12,
                                  .color = "#C8FFB0FF"}));
    return zone;
}

// The countdown circle: a bright rim that beats round a red glow and a centre mark, ripples
// running out to the rim, and embers rising from it. The embers are let go in the first 0.2 s
// and, with the lifetime the code gives them, last until the bomb lands. The circle is drawn
// about a hundred pixels across and dozens can lie on one spot, so its rings have few facets and
// the glow covers only the rim's inner edge.
Json BombCountdown(const std::filesystem::path& resources) {
    constexpr int kSides = 20;
    const Rgba red = Rgba::Hex("#FF2A1EFF");
    EffectMesh ring;
    ring.AddGroundRing(0.0, 0.06, 0.02, Rgba::Hex("#FFD0C0FF"), red, 12);
    ring.AddGroundRing(0.32, 0.455, 0.025, Clear(Rgba::Hex("#FF2010")), red, kSides);
    ring.AddGroundRing(0.455, kCircleRadius, 0.025, Rgba::Hex("#FFB0A0FF"), red, kSides);
    EffectMesh ripple;
    ripple.AddGroundRing(0.32, 0.44, 0.03, Clear(red), Rgba::Hex("#FF6A50D0"), kSides);
    Json root = Object("BombCountdown", kEffectLayer);
    Place(root, {});
    AddComponent(root, "ParticleTest", {{"lifeTime", 2.5}});
    SelfRemoving(root, 0.2, 2.5);
    Animated(root, "Effects/Animations/BombCountdown");
    AddChild(root,
             MeshObject("Ring", WriteEffectMesh(resources, "CountdownRing", ring), kBlendMaterial));
    AddChild(root, MeshObject("Ripple", WriteEffectMesh(resources, "CountdownRipple", ripple),
                              kBlendMaterial));
    for (int i = 0; i < 8; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / 8.0;
        AddChild(root, EmitterObject({.name = "Embers" + std::to_string(i),
                                      .position = {kCircleRadius * std::cos(angle), 0.05,
                                                   kCircleRadius * std::sin(angle)},
                                      .coneAngle = 12,
                                      .rate = 6,
                                      .lifetime = 2.5,
                                      .speed = 0.2,
                                      .size = 0.14,
                                      .color = "#FF7050E0"}));
    }
    return root;
}

}  // namespace

void WriteGroundEffects(const std::filesystem::path& resources) {
    WriteResource(resources, "Effects/SkeletonSummon", ".json", SkeletonSummon(resources));
    WriteResource(
        resources, "Effects/Animations/SkeletonSummon", ".controller.json",
        ClipController(
            8.0, true,
            {{"Bones", "localEulerAngles", {{0.0, 0.0, 0.0, 0.0}, {8.0, 0.0, 360.0, 0.0}}}}));
    WriteResource(resources, "Effects/BombCountdown", ".json", BombCountdown(resources));
    WriteResource(
        resources, "Effects/Animations/BombCountdown", ".controller.json",
        ClipController(0.6, true,
                       {{"Ripple", "localScale", {{0.0, 0.0, 1.0, 0.0}, {0.6, 1.12, 1.0, 1.12}}},
                        {"Ring",
                         "localScale",
                         {{0.0, 1.0, 1.0, 1.0}, {0.1, 1.06, 1.0, 1.06}, {0.3, 1.0, 1.0, 1.0}}}}));
}

}  // namespace artgen
