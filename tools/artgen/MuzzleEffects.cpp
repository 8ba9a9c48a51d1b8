/*
 * Builds the muzzle effects as template JSON and writes each with the meshes and animation clips
 * it refers to. The shared meshes are written first, because the paths that come back are what the
 * template builders put into their mesh objects. Each template names its clip by resource path,
 * and the clip names the children it moves, so clip path, child names and tracks must be changed
 * together. The two jets go through one builder, which writes its own mesh and clip and returns
 * only the template.
 */
#include "MuzzleEffects.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "EffectMesh.h"
#include "EffectParts.h"
#include "TemplateJson.h"

namespace artgen {

namespace {

const Rgba kWhite = Rgba::Hex("#FFFFFF");

// A muzzle flash: a bright tongue forward with two short side spikes, seen clearly from above.
EffectMesh FlashMesh() {
    const Rgba hot = Rgba::Hex("#FFF6C8");
    const Rgba flame = Rgba::Hex("#FFB02E");
    const Rgba tip = Rgba::Hex("#FF6A1A");
    EffectMesh mesh;
    // Each lathe point is a radius, a distance along the axis and a colour. The tongue starts 0.03
    // behind the muzzle, is widest (0.1) at 0.04 and closes to a point 0.46 ahead, going from
    // white through yellow and orange to red.
    mesh.AddLathe({{0.0, -0.03, kWhite}, {0.1, 0.04, hot}, {0.07, 0.2, flame}, {0.0, 0.46, tip}},
                  {}, {0, 0, 1}, 8);
    // The spikes start slightly ahead of the muzzle and lean about 51 degrees off the line of
    // fire, one to each side, since their direction is 1 sideways for 0.8 forward.
    for (const double side : {-1.0, 1.0}) {
        mesh.AddLathe({{0.035, 0.0, hot}, {0.0, 0.2, flame}}, {0, 0, 0.04}, {side, 0, 0.8}, 5);
    }
    return mesh;
}

EffectMesh HaloMesh(const std::string& colour, double radius) {
    const Rgba c = Rgba::Hex(colour);
    // The clear end keeps the same red, green and blue and drops only alpha, so the halo fades out
    // without shifting towards another colour.
    Rgba clear = c;
    clear.a = 0;
    EffectMesh mesh;
    mesh.AddLathe(Ellipsoid(radius, radius, clear, c, 6), {}, {0, 0, 1}, 8, kGlow);
    return mesh;
}

// A glint: four long and four short rays in the plane that faces the battle camera (which looks
// down at 50 degrees) when the unit faces forward.
EffectMesh GlintMesh() {
    const Rgba core = Rgba::Hex("#F4FFFF");
    const Rgba ray = Rgba::Hex("#7CE8FF");
    const double pitch = 50.0 * std::numbers::pi / 180.0;
    const double c = std::cos(pitch);
    const double s = std::sin(pitch);
    const Vec3 across{1, 0, 0};
    // Perpendicular to both `across` and a view pitched 50 degrees down: (0, 0.64, 0.77) against a
    // view direction of (0, -0.77, 0.64) gives a dot product of zero. A different battle camera
    // pitch needs a different angle here.
    const Vec3 up{0, c, s};
    EffectMesh mesh;
    for (int i = 0; i < 8; ++i) {
        const double angle = std::numbers::pi * i / 4.0;
        // Rays are 45 degrees apart; even ones (0, 90, 180 and 270 degrees) are long and odd ones
        // short. For i = 2 the direction is exactly `up`.
        const double length = i % 2 == 0 ? 0.34 : 0.14;
        const Vec3 dir{across.x * std::cos(angle) + up.x * std::sin(angle),
                       across.y * std::cos(angle) + up.y * std::sin(angle),
                       across.z * std::cos(angle) + up.z * std::sin(angle)};
        mesh.AddLathe({{0.03, 0.0, core}, {0.0, length, ray}}, {}, dir, 4);
    }
    return mesh;
}

// A jet along +z from the muzzle: a tapering, fading cone mesh that flickers, filled with
// streams of particles. Particles reach `speed` x `lifetime` ahead.
struct Jet {
    // Also names the mesh ("<name>_Cone") and the clip, so two jets must not share it.
    std::string name{};
    // The cone's length only. The streams do not follow it, so their speed and lifetime have to be
    // chosen to match.
    double length = 4.5;
    double radius = 1.2;   // at the far end
    std::string nozzle{};  // "#RRGGBBAA" colours along the cone
    std::string middle{};
    std::string far{};
    // Direction, looping and duration set here are overwritten by JetTemplate; the other settings
    // are kept.
    std::vector<Emitter> streams{};
};

// Returns the template for the caller to write, but writes the cone mesh and the flicker clip
// itself on the way.
Json JetTemplate(const std::filesystem::path& resources, const Jet& jet) {
    EffectMesh cone;
    // Four rings, from a point at the muzzle to the open far end. For the fire jet (length 4.6,
    // radius 1.4) the third ring has radius 0.77 at 2.07 ahead. Both jets give `far` an alpha of
    // 00, so the cone dissolves instead of ending in a hard edge.
    cone.AddLathe({{0.0, 0.0, Rgba::Hex(jet.nozzle)},
                   {0.18, 0.25, Rgba::Hex(jet.nozzle)},
                   {jet.radius * 0.55, jet.length * 0.45, Rgba::Hex(jet.middle)},
                   {jet.radius, jet.length, Rgba::Hex(jet.far)}},
                  {}, {0, 0, 1}, 12, kGlow);
    Json root = Object(jet.name, kEffectLayer);
    Place(root, {});
    const std::string clip = "Effects/Animations/" + jet.name;
    Animated(root, clip);
    AddChild(root, MeshObject("Cone", WriteEffectMesh(resources, jet.name + "_Cone", cone),
                              kBlendMaterial));
    // Taken by copy, because the jet is const and each stream is changed before it is added. Zero
    // Euler angles aim it along the jet, and looping keeps it running for as long as the effect is
    // held.
    for (Emitter e : jet.streams) {
        e.euler = {};
        e.loop = true;
        e.duration = 1.0;
        AddChild(root, EmitterObject(e));
    }
    WriteResource(resources, clip, ".controller.json",
                  ClipController(0.24, true,
                                 {{"Cone",
                                   "localScale",
                                   {{0.0, 1.0, 1.0, 1.0},
                                    {0.08, 1.12, 0.9, 1.04},
                                    {0.16, 0.92, 1.1, 0.96},
                                    {0.24, 1.0, 1.0, 1.0}}}}));
    return root;
}

// One rifle shot: the flash swells and shrinks away within 0.15 s with a spray of sparks; gone
// after 0.2 s.
Json AssaultFire(const std::string& flash, const std::string& halo) {
    Json root = Object("AssaultFire", kEffectLayer);
    Place(root, {});
    // The sparks have to fit into this time: the last leaves at 0.05 s and lives 0.12 s, so it is
    // gone at 0.17 s, before the object is.
    SelfRemoving(root, 0.05, 0.15);
    Animated(root, "Effects/Animations/AssaultFire");
    AddChild(root, MeshObject("Halo", halo, kBlendMaterial, {0, 0, 0.08}));
    AddChild(root, MeshObject("Flash", flash, kGlowMaterial));
    // About 12 sparks a shot (240 a second for 0.05 s), each flying up to 0.48 ahead.
    AddChild(root, EmitterObject({.name = "Sparks",
                                  .euler = {},
                                  .coneAngle = 25,
                                  .duration = 0.05,
                                  .rate = 240,
                                  .lifetime = 0.12,
                                  .speed = 4.0,
                                  .size = 0.07,
                                  .color = "#FFE890FF"}));
    return root;
}

// The sniper's scope glint pulsing over the gun and a faint red aiming beam along the line of
// fire.
Json Sniper(const std::string& glint) {
    Json root = Object("Sniper", kEffectLayer);
    Place(root, {});
    Animated(root, "Effects/Animations/Sniper");
    // Placed a little above and behind the muzzle; the sheen below uses the same position and must
    // move with it.
    AddChild(root, MeshObject("Glint", glint, kGlowMaterial, {0, 0.07, -0.22}));
    Json beam = Object("Beam", kEffectLayer);
    Place(beam, {});
    // The points are local, so the beam turns with the gun. The end colour has zero alpha, which
    // lets the line fade out towards 4.5 ahead.
    AddComponent(beam, "LineRenderer",
                 {{"positions", Json::array({Json::array({0, 0, 0}), Json::array({0, 0, 4.5})})},
                  {"startWidth", 0.035},
                  {"endWidth", 0.02},
                  {"startColor", "#FF4040B0"},
                  {"endColor", "#FF202000"},
                  {"useWorldSpace", false}});
    AddChild(root, std::move(beam));
    // With no speed, the particles stay on the glint and only overlap: at 10 a second living 0.3
    // s, about three are alive at once.
    AddChild(root, EmitterObject({.name = "Sheen",
                                  .position = {0, 0.07, -0.22},
                                  .duration = 1.0,
                                  .loop = true,
                                  .rate = 10,
                                  .lifetime = 0.3,
                                  .speed = 0.0,
                                  .size = 0.3,
                                  .color = "#A8F4FF80"}));
    return root;
}

// The machine gun's barrel: a flash flickering several times a shot, sparks and spent brass
// thrown to the right.
Json MachineGun(const std::string& flash, const std::string& halo) {
    Json root = Object("MachineGun", kEffectLayer);
    Place(root, {});
    Animated(root, "Effects/Animations/MachineGun");
    AddChild(root, MeshObject("Halo", halo, kBlendMaterial, {0, 0, 0.08}));
    AddChild(root, MeshObject("Flash", flash, kGlowMaterial));
    // Unlike the single rifle shot this loops, with about seven sparks alive at a time (60 a
    // second for 0.12 s), reaching 0.6 ahead.
    AddChild(root, EmitterObject({.name = "Sparks",
                                  .euler = {},
                                  .coneAngle = 20,
                                  .duration = 1.0,
                                  .loop = true,
                                  .rate = 60,
                                  .lifetime = 0.12,
                                  .speed = 5.0,
                                  .size = 0.07,
                                  .color = "#FFE890FF"}));
    // The 90 degree yaw turns the emitter from the line of fire to the gun's right, and the -30
    // pitch tilts it upwards. It sits 0.3 behind the muzzle, and about four cases are in the air
    // at once.
    AddChild(root, EmitterObject({.name = "Brass",
                                  .position = {0.05, 0.03, -0.3},
                                  .euler = {-30, 90, 0},
                                  .coneAngle = 20,
                                  .duration = 1.0,
                                  .loop = true,
                                  .rate = 14,
                                  .lifetime = 0.3,
                                  .speed = 2.0,
                                  .size = 0.06,
                                  .color = "#E8B838FF"}));
    return root;
}

}  // namespace

void WriteMuzzleEffects(const std::filesystem::path& resources) {
    // The flash and halo are written once and shared by the rifle and the machine gun, so a change
    // to either mesh shows in both effects.
    const std::string flash = WriteEffectMesh(resources, "MuzzleFlash", FlashMesh());
    const std::string halo = WriteEffectMesh(resources, "MuzzleHalo", HaloMesh("#FFD06090", 0.2));
    const std::string glint = WriteEffectMesh(resources, "ScopeGlint", GlintMesh());
    WriteResource(resources, "Effects/AssaultFire", ".json", AssaultFire(flash, halo));
    WriteResource(
        resources, "Effects/Animations/AssaultFire", ".controller.json",
        ClipController(0.15, false,
                       {{"Flash",
                         "localScale",
                         {{0.0, 0.8, 0.8, 0.8}, {0.04, 1.25, 1.25, 1.25}, {0.15, 0.1, 0.1, 0.1}}},
                        {"Halo",
                         "localScale",
                         {{0.0, 1.0, 1.0, 1.0}, {0.05, 1.4, 1.4, 1.4}, {0.15, 0.0, 0.0, 0.0}}}}));
    WriteResource(resources, "Effects/Sniper", ".json", Sniper(glint));
    WriteResource(
        resources, "Effects/Animations/Sniper", ".controller.json",
        ClipController(
            0.9, true,
            {{"Glint",
              "localScale",
              {{0.0, 0.45, 0.45, 0.45}, {0.3, 1.1, 1.1, 1.1}, {0.9, 0.45, 0.45, 0.45}}},
             {"Glint", "localEulerAngles", {{0.0, 0.0, 0.0, 0.0}, {0.9, 0.0, 0.0, 45.0}}}}));
    WriteResource(resources, "Effects/MachineGun", ".json", MachineGun(flash, halo));
    WriteResource(resources, "Effects/Animations/MachineGun", ".controller.json",
                  ClipController(0.12, true,
                                 {{"Flash",
                                   "localScale",
                                   {{0.0, 1.1, 1.1, 1.1},
                                    {0.03, 0.35, 0.35, 0.35},
                                    {0.06, 1.25, 1.25, 1.25},
                                    {0.09, 0.5, 0.5, 0.5},
                                    {0.12, 1.1, 1.1, 1.1}}}}));
    // The streams go from wide and slow to narrow and fast: smoke in a cone angle of 20 at speed 6
    // down to the core in 5 at speed 9. Smoke, outer fire and flame reach 4.8 to 4.9 ahead, just
    // past the cone's 4.6, while the core stops at 3.15 and keeps the brightest colour near the
    // muzzle. Together they hold about 107 live particles.
    WriteResource(resources, "Effects/FireGun", ".json",
                  JetTemplate(resources, {.name = "FireGun",
                                          .length = 4.6,
                                          .radius = 1.4,
                                          .nozzle = "#FFF0A0E0",
                                          .middle = "#FF8A20A0",
                                          .far = "#E0301000",
                                          .streams = {{.name = "Smoke",
                                                       .coneAngle = 20,
                                                       .rate = 16,
                                                       .lifetime = 0.8,
                                                       .speed = 6.0,
                                                       .size = 0.9,
                                                       .color = "#3A302A50"},
                                                      {.name = "Outer",
                                                       .coneAngle = 18,
                                                       .rate = 45,
                                                       .lifetime = 0.7,
                                                       .speed = 7.0,
                                                       .size = 0.75,
                                                       .color = "#FF4A14A0"},
                                                      {.name = "Flame",
                                                       .coneAngle = 12,
                                                       .rate = 70,
                                                       .lifetime = 0.6,
                                                       .speed = 8.0,
                                                       .size = 0.5,
                                                       .color = "#FF9A28D0"},
                                                      {.name = "Core",
                                                       .coneAngle = 5,
                                                       .rate = 60,
                                                       .lifetime = 0.35,
                                                       .speed = 9.0,
                                                       .size = 0.26,
                                                       .color = "#FFF2B0F0"}}}));
    // Mist and crystals reach 4.55 ahead (6.5 for 0.7 s), almost the cone's 4.6, and the core 3.2.
    // About 100 particles are alive at once, close to the fire jet's number; raising a rate or a
    // lifetime raises this in proportion.
    WriteResource(resources, "Effects/FrostGun", ".json",
                  JetTemplate(resources, {.name = "FrostGun",
                                          .length = 4.6,
                                          .radius = 1.2,
                                          .nozzle = "#F0FCFFE0",
                                          .middle = "#7CD8FF90",
                                          .far = "#4AA8FF00",
                                          .streams = {{.name = "Mist",
                                                       .coneAngle = 16,
                                                       .rate = 55,
                                                       .lifetime = 0.7,
                                                       .speed = 6.5,
                                                       .size = 0.6,
                                                       .color = "#B8ECFF90"},
                                                      {.name = "Core",
                                                       .coneAngle = 6,
                                                       .rate = 50,
                                                       .lifetime = 0.4,
                                                       .speed = 8.0,
                                                       .size = 0.24,
                                                       .color = "#F4FFFFF0"},
                                                      {.name = "Crystals",
                                                       .coneAngle = 20,
                                                       .rate = 60,
                                                       .lifetime = 0.7,
                                                       .speed = 6.5,
                                                       .size = 0.09,
                                                       .color = "#FFFFFFFF"}}}));
}

}  // namespace artgen
