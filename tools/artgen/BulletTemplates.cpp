/*
 * Turns tables of projectile data into JSON templates, each a physics root with mesh children and
 * one particle emitter. WriteBulletTemplates walks the slug table, then the shell table, then
 * builds the single rocket, and hands each finished tree to WriteResource under a path made from
 * its id. The three builders work alike: they shape lathe profiles along +z, write them as mesh
 * resources, hang them on a shared kind of root and add the trail. Template and mesh names both
 * come from the id, so an id must occur only once across the two tables and the rocket constant.
 */
#include "BulletTemplates.h"

#include <algorithm>
#include <string>
#include <vector>

#include "EffectMesh.h"
#include "EffectParts.h"
#include "TemplateJson.h"

namespace artgen {

namespace {

const Rgba kWhite = Rgba::Hex("#FFFFFF");

// A straight shot: a bright slug with a tapering tail, wrapped in a glow of the kind's colour.
struct Slug {
    // The rows of kSlugs use designated initialisers, which C++ accepts only in declaration order,
    // so reordering these fields means reordering the rows too.
    int id = 0;
    double length = 0.6;  // nose to tail
    double radius = 0.05;
    // Parsed by Rgba::Hex only when the template is built, so a malformed value throws during the
    // write and not at start-up. The trail colour is passed to the emitter as text instead.
    std::string colour{};  // "#RRGGBB"
    // The streak of glowing motes it leaves hanging in the air as it flies.
    std::string trail{};
    double trailSize = 0.16;
    double trailLifetime = 0.08;
};

// A lobbed projectile: a solid body, banded, in a halo, with sparks or smoke streaming behind.
struct Shell {
    int id = 0;
    double radius = 0.2;
    double halfLength = 0.2;  // along the flight
    std::string body{};
    std::string band{};
    std::string halo{};  // "#RRGGBBAA"
    // Rows supply only the look of the stream. ShellTemplate overwrites the name, position, euler,
    // loop and duration, so values given for those have no effect.
    Emitter trail{};
};

// Names the root object and also prefixes the mesh resources, as in "Bullet1003_Body".
std::string Name(int id) {
    return "Bullet" + std::to_string(id);
}

// Id 1003 gives "Soldier/Soldier1003/Bullet1003"; the extension is passed to WriteResource
// separately.
std::string TemplatePath(int id) {
    return "Soldier/Soldier" + std::to_string(id) + "/" + Name(id);
}

// The projectile root: the trigger and the kinematic body that trigger contact needs.
Json ProjectileRoot(int id, double radius) {
    Json root = Object(Name(id), kEffectLayer);
    Place(root, {});
    AddComponent(root, "SphereCollider", {{"isTrigger", true}, {"radius", radius}});
    // A kinematic body without gravity is not moved by forces, so the flight has to come from code
    // that moves the object.
    AddComponent(root, "Rigidbody", {{"isKinematic", true}, {"useGravity", false}});
    return root;
}

// Works on its own copy, so one base colour can be reused at several alphas within a profile.
Rgba WithAlpha(Rgba c, uint8_t a) {
    c.a = a;
    return c;
}

// Shapes everything from length and radius, with the widest core ring at the origin. The core runs
// from -0.7 to 0.3 of the length, so for length 0.8 the tail ends at z = -0.56 and the nose at
// 0.24, and the trigger sphere sits round the thick part.
Json SlugTemplate(const std::filesystem::path& resources, const Slug& s) {
    const Rgba colour = Rgba::Hex(s.colour);
    const Rgba pale = Rgba::Lerp(colour, kWhite, 0.6);
    const double l = s.length;
    const double r = s.radius;
    EffectMesh core;
    // The first and last rings have radius 0, which closes the surface to a point at both ends.
    // Colours blend between rings, so the tail keeps the kind's colour while the nose turns white.
    core.AddLathe({{0.0, -0.7 * l, colour},
                   {0.5 * r, -0.35 * l, colour},
                   {r, 0.0, pale},
                   {0.9 * r, 0.2 * l, kWhite},
                   {0.0, 0.3 * l, kWhite}},
                  {}, {0, 0, 1}, 6);
    // Slightly longer than the core and 2.2 times as wide, so it encloses it: radius 0.07 gives a
    // glow of 0.154. Alpha peaks at the widest ring and falls towards both tips, which softens the
    // ends.
    EffectMesh glow;
    glow.AddLathe({{0.0, -0.8 * l, WithAlpha(colour, 40)},
                   {1.4 * r, -0.4 * l, WithAlpha(colour, 150)},
                   {2.2 * r, 0.0, WithAlpha(colour, 190)},
                   {1.9 * r, 0.22 * l, WithAlpha(colour, 170)},
                   {0.0, 0.38 * l, WithAlpha(colour, 90)}},
                  {}, {0, 0, 1}, 8, kGlow);
    Json root = ProjectileRoot(s.id, 0.2);
    AddChild(root, MeshObject("Core", WriteEffectMesh(resources, Name(s.id) + "_Core", core),
                              kGlowMaterial));
    AddChild(root, MeshObject("Glow", WriteEffectMesh(resources, Name(s.id) + "_Glow", glow),
                              kBlendMaterial));
    // Starts behind the widest point, inside the tail. Rate times lifetime sets how dense the
    // streak is: 120 motes a second living 0.08 seconds means about 10 at a time, and a lifetime
    // of 0.25 means 30.
    AddChild(root, EmitterObject({.name = "Trail",
                                  .position = {0, 0, -0.3 * l},
                                  .duration = 1.0,
                                  .loop = true,
                                  .rate = 120,
                                  .lifetime = s.trailLifetime,
                                  .speed = 0.1,
                                  .size = s.trailSize,
                                  .color = s.trail}));
    return root;
}

Json ShellTemplate(const std::filesystem::path& resources, const Shell& s) {
    const Rgba body = Rgba::Hex(s.body);
    const Rgba band = Rgba::Hex(s.band);
    // The body, with a glowing band round its middle and a lit nose. Eight sides and steps
    // keep the facets within two pixels of the round shape at the battle camera's distance.
    std::vector<Ring> profile = Ellipsoid(s.radius, s.halfLength, body, body, 8);
    // With 8 steps the rings lie at -cos(i * 22.5 degrees) of the half length, so the ones beside
    // the middle are at -0.38 and 0.38. Only the centre ring falls within 0.25 and takes the band
    // colour, which then blends out to its neighbours. A different step count changes how many
    // rings are recoloured.
    for (Ring& ring : profile) {
        if (ring.along > -0.25 * s.halfLength && ring.along < 0.25 * s.halfLength) {
            ring.colour = band;
        }
    }
    EffectMesh solid;
    solid.AddLathe(profile, {}, {0, 0, 1}, 8);
    const Rgba halo = Rgba::Hex(s.halo);
    EffectMesh glow;
    // The halo fades in from a transparent tail to its full alpha at the nose: for alpha 0x70
    // (112) the middle ring has 56. It is larger than the body in both directions, so the body
    // stays inside it.
    glow.AddLathe(Ellipsoid(s.radius * 1.6, s.halfLength * 1.5, WithAlpha(halo, 0), halo, 6), {},
                  {0, 0, 1}, 8, kGlow);
    // The trigger reaches 0.05 past the body, so radius 0.17 gives 0.22. The cap of 0.3 takes
    // effect only for bodies wider than 0.25.
    Json root = ProjectileRoot(s.id, std::min(0.3, s.radius + 0.05));
    AddChild(root, MeshObject("Body", WriteEffectMesh(resources, Name(s.id) + "_Body", solid),
                              kSolidMaterial));
    AddChild(root, MeshObject("Glow", WriteEffectMesh(resources, Name(s.id) + "_Glow", glow),
                              kBlendMaterial));
    // The table row is const, so the fields that depend on the shell's shape are filled in on a
    // copy.
    Emitter trail = s.trail;
    trail.name = "Trail";
    trail.position = {0, 0, -s.halfLength};
    // Half a turn about y points the emitter's forward axis at -z, so the stream leaves the tail
    // backwards.
    trail.euler = {0, 180, 0};
    trail.loop = true;
    trail.duration = 1.0;
    AddChild(root, EmitterObject(trail));
    return root;
}

// The airman's rocket: a grey body with a red nose and an exhaust flame, trailing smoke.
Json RocketTemplate(const std::filesystem::path& resources, int id) {
    const Rgba grey = Rgba::Hex("#C8CCD2");
    const Rgba red = Rgba::Hex("#E8342A");
    EffectMesh body;
    // Two rings at -0.2, of radius 0 and 0.06, form the flat tail disc. The grey and red rings at
    // 0.08 and 0.1 stand close together so that the colour changes over a short span and not along
    // the whole body.
    body.AddLathe({{0.0, -0.2, grey},
                   {0.06, -0.2, grey},
                   {0.06, 0.08, grey},
                   {0.06, 0.1, red},
                   {0.03, 0.2, red},
                   {0.0, 0.24, red}},
                  {}, {0, 0, 1}, 8);
    const Rgba flame = Rgba::Hex("#FFB030");
    EffectMesh exhaust;
    // The front tip at -0.19 reaches 0.01 into the body, whose tail is at -0.2, so no gap shows
    // between them. Colours run from white at the nozzle to orange-red at the far end.
    exhaust.AddLathe({{0.0, -0.55, Rgba::Hex("#FF5010")},
                      {0.05, -0.35, flame},
                      {0.065, -0.22, Rgba::Hex("#FFF2C0")},
                      {0.0, -0.19, kWhite}},
                     {}, {0, 0, 1}, 6);
    Json root = ProjectileRoot(id, 0.2);
    AddChild(root, MeshObject("Body", WriteEffectMesh(resources, Name(id) + "_Body", body),
                              kSolidMaterial));
    AddChild(root, MeshObject("Flame", WriteEffectMesh(resources, Name(id) + "_Flame", exhaust),
                              kGlowMaterial));
    // Begins inside the flame, which spans -0.55 to -0.19, so the smoke seems to come out of it.
    AddChild(root, EmitterObject({.name = "Smoke",
                                  .position = {0, 0, -0.4},
                                  .euler = {0, 180, 0},
                                  .coneAngle = 15,
                                  .duration = 1.0,
                                  .loop = true,
                                  .rate = 60,
                                  .lifetime = 0.45,
                                  .speed = 0.6,
                                  .size = 0.2,
                                  .color = "#D8D8D8A0"}));
    return root;
}

// Fields left out of a row keep the defaults of Slug, so 1000 gets trail size 0.16 and lifetime
// 0.08.
const std::vector<Slug> kSlugs = {
    {.id = 1000, .length = 0.8, .radius = 0.07, .colour = "#FFC030", .trail = "#FFD860C0"},
    {.id = 1001, .length = 0.75, .radius = 0.065, .colour = "#FF7A1E", .trail = "#FFA050C0"},
    {.id = 1002,
     .length = 0.45,
     .radius = 0.095,
     .colour = "#FF3420",
     .trail = "#FF6A40B0",
     .trailSize = 0.2},
    {.id = 1004,
     .length = 1.3,
     .radius = 0.055,
     .colour = "#30E0FF",
     .trail = "#9CF4FFC0",
     .trailSize = 0.12,
     .trailLifetime = 0.25},
    {.id = 1005,
     .length = 1.1,
     .radius = 0.085,
     .colour = "#FF30D8",
     .trail = "#FF8CEEB0",
     .trailSize = 0.2,
     .trailLifetime = 0.18},
    {.id = 1006, .length = 0.55, .radius = 0.055, .colour = "#FFE83C", .trail = "#FFF08CB0"},
    {.id = 1008,
     .length = 0.5,
     .radius = 0.13,
     .colour = "#3C7CFF",
     .trail = "#C8E0FFE0",
     .trailSize = 0.12,
     .trailLifetime = 0.15},
    {.id = 1013, .length = 0.85, .radius = 0.065, .colour = "#6CFF30", .trail = "#B0FF8CC0"},
    {.id = 1201, .length = 0.75, .radius = 0.065, .colour = "#B48CFF", .trail = "#D8C8FFC0"},
};

const std::vector<Shell> kShells = {
    // The grenade: olive with a yellow band, trailing grey smoke.
    {.id = 1003,
     .radius = 0.17,
     .halfLength = 0.19,
     .body = "#6E8A3A",
     .band = "#FFD83C",
     .halo = "#FFE07070",
     .trail = {.coneAngle = 20,
               .rate = 45,
               .lifetime = 0.4,
               .speed = 0.4,
               .size = 0.16,
               .color = "#C8C8C090"}},
    // The bomber's bomb: black with a red-hot band, throwing sparks.
    {.id = 2003,
     .radius = 0.24,
     .halfLength = 0.24,
     .body = "#26262C",
     .band = "#FF3A1E",
     .halo = "#FF402070",
     .trail = {.coneAngle = 35,
               .rate = 70,
               .lifetime = 0.3,
               .speed = 1.2,
               .size = 0.12,
               .color = "#FFA030FF"}},
    // The warlord's mortar shell: long, iron, glowing orange, trailing fire.
    {.id = 2006,
     .radius = 0.24,
     .halfLength = 0.38,
     .body = "#3A3430",
     .band = "#FF8A1E",
     .halo = "#FF902878",
     .trail = {.coneAngle = 18,
               .rate = 90,
               .lifetime = 0.35,
               .speed = 1.0,
               .size = 0.26,
               .color = "#FF6A1CD0"}},
    // The demolition chief's charge: dark violet with a magenta core, throwing pink sparks.
    {.id = 2007,
     .radius = 0.22,
     .halfLength = 0.24,
     .body = "#2E2238",
     .band = "#FF38C8",
     .halo = "#E040FF70",
     .trail = {.coneAngle = 35,
               .rate = 70,
               .lifetime = 0.3,
               .speed = 1.2,
               .size = 0.13,
               .color = "#FF78E8FF"}},
};

// Shares the id space of the two tables, since its paths are formed in the same way.
constexpr int kRocket = 1101;

}  // namespace

void WriteBulletTemplates(const std::filesystem::path& resources) {
    // Each builder writes its meshes while it runs, before the template that refers to them is
    // written. An exception therefore ends the run with the earlier projectiles already written.
    for (const Slug& s : kSlugs) {
        WriteResource(resources, TemplatePath(s.id), ".json", SlugTemplate(resources, s));
    }
    for (const Shell& s : kShells) {
        WriteResource(resources, TemplatePath(s.id), ".json", ShellTemplate(resources, s));
    }
    WriteResource(resources, TemplatePath(kRocket), ".json", RocketTemplate(resources, kRocket));
}

}  // namespace artgen
