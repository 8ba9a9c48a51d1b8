#include "EffectTemplates.h"

#include <string>
#include <vector>

#include "EffectParts.h"
#include "TemplateJson.h"

namespace artgen {

namespace {

// The shield and the aura hang from a unit's "EffectRoot", half-way up the unit: their feet are
// this far below it.
constexpr double kFeet = -0.52;

// A unit's death: a puff of smoke that drifts up and thins out behind a ball of fire, a white
// flash, sparks and bits thrown up; 0.2 s of emission, gone 1.5 s later. Later emitters draw
// over earlier ones, so the smoke comes first. Deaths come in crowds along the front, so the
// smoke and fire are a few large puffs.
Json EnemyDeathEffect() {
    return SelfRemovingBurst("EnemyDeathEffect", 0.2, 1.5,
                             {{.name = "Haze",
                               .position = {0, 0.55, 0},
                               .coneAngle = 85,
                               .rate = 15,
                               .lifetime = 0.9,
                               .speed = 1.2,
                               .size = 1.7,
                               .color = "#8C867F5A"},
                              {.name = "Smoke",
                               .position = {0, 0.35, 0},
                               .coneAngle = 60,
                               .rate = 25,
                               .lifetime = 1.0,
                               .speed = 0.8,
                               .size = 1.25,
                               .color = "#55504BB0"},
                              {.name = "Flash",
                               .position = {0, 0.5, 0},
                               .duration = 0.05,
                               .rate = 60,
                               .lifetime = 0.1,
                               .speed = 0.2,
                               .size = 1.4,
                               .color = "#FFF4C8A0"},
                              {.name = "Fire",
                               .position = {0, 0.45, 0},
                               .duration = 0.15,
                               .rate = 70,
                               .lifetime = 0.35,
                               .speed = 2.6,
                               .size = 0.65,
                               .color = "#FF8C2ED8"},
                              {.name = "Debris",
                               .position = {0, 0.4, 0},
                               .coneAngle = 60,
                               .duration = 0.1,
                               .rate = 120,
                               .lifetime = 0.6,
                               .speed = 3.5,
                               .size = 0.12,
                               .color = "#3A2E26FF"},
                              {.name = "Sparks",
                               .position = {0, 0.45, 0},
                               .coneAngle = 70,
                               .duration = 0.1,
                               .rate = 220,
                               .lifetime = 0.5,
                               .speed = 4.5,
                               .size = 0.1,
                               .color = "#FFE27AFF"}});
}

// The boss's death, made at its feet as it falls: half a second of eruption from three points
// of the body over a tall column of dark smoke and dust, with embers; gone 2 s after the
// eruption.
Json BossDeathEffect() {
    return SelfRemovingBurst("BossDeathEffect", 0.5, 2.0,
                             {{.name = "Dust",
                               .position = {0, 0.2, 0},
                               .coneAngle = 88,
                               .duration = 0.5,
                               .rate = 40,
                               .lifetime = 1.5,
                               .speed = 2.4,
                               .size = 1.6,
                               .color = "#9A8C7A64"},
                              {.name = "Smoke",
                               .position = {0, 0.8, 0},
                               .coneAngle = 35,
                               .duration = 0.5,
                               .rate = 60,
                               .lifetime = 1.9,
                               .speed = 1.6,
                               .size = 2.0,
                               .color = "#3C3835B4"},
                              {.name = "FireCore",
                               .position = {0, 1.0, 0},
                               .duration = 0.5,
                               .rate = 120,
                               .lifetime = 0.5,
                               .speed = 3.0,
                               .size = 1.0,
                               .color = "#FF7A22D8"},
                              {.name = "FireLeft",
                               .position = {-0.8, 1.8, 0.3},
                               .duration = 0.5,
                               .rate = 50,
                               .lifetime = 0.4,
                               .speed = 2.2,
                               .size = 0.8,
                               .color = "#FFB040D0"},
                              {.name = "FireRight",
                               .position = {0.9, 0.7, -0.4},
                               .duration = 0.5,
                               .rate = 50,
                               .lifetime = 0.4,
                               .speed = 2.2,
                               .size = 0.8,
                               .color = "#FFB040D0"},
                              {.name = "Flash",
                               .position = {0, 1.2, 0},
                               .duration = 0.1,
                               .rate = 50,
                               .lifetime = 0.2,
                               .speed = 0.5,
                               .size = 4.0,
                               .color = "#FFF4C8C0"},
                              {.name = "Embers",
                               .position = {0, 1.0, 0},
                               .coneAngle = 75,
                               .duration = 0.5,
                               .rate = 160,
                               .lifetime = 0.9,
                               .speed = 6.5,
                               .size = 0.16,
                               .color = "#FFD45CFF"}});
}

// The squad's shield: a pale blue bubble over the formation (the carrier stands at the front
// row; the rows run back along -z), a brighter rim where it meets the ground, and motes that
// rise inside it. It stays until the shield is spent.
Json TeamShield() {
    Json root = Object("TeamShield", kEffectLayer);
    Place(root, {});
    const Vec3 centre{0, kFeet, -0.8};
    AddChild(root, MeshObject("Dome", Primitive::Sphere, "Effects/Materials/ShieldDome", centre,
                              {4.2, 3.0, 4.2}));
    AddChild(root, MeshObject("Glint", Primitive::Sphere, "Effects/Materials/ShieldGlint",
                              {centre.x - 0.9, centre.y + 1.15, centre.z - 0.6}, {0.7, 0.25, 0.4}));
    AddChild(root, MeshObject("Rim", Primitive::Cylinder, "Effects/Materials/ShieldRim",
                              {centre.x, kFeet + 0.02, centre.z}, {4.3, 0.02, 4.3}));
    AddChild(root, EmitterObject({.name = "Motes",
                                  .position = {centre.x, kFeet + 0.1, centre.z},
                                  .coneAngle = 55,
                                  .duration = 2.0,
                                  .loop = true,
                                  .rate = 10,
                                  .lifetime = 1.2,
                                  .speed = 1.1,
                                  .size = 0.14,
                                  .color = "#BDEBFFC8"}));
    return root;
}

// The enlarge aura of one soldier: a golden ring at its feet, a warm halo round the body, a
// faint column of light and sparks streaming up. It stays until the buff ends.
Json ChangeBig() {
    Json root = Object("ChangeBig", kEffectLayer);
    Place(root, {});
    AddChild(root, MeshObject("Ring", Primitive::Cylinder, "Effects/Materials/PowerRing",
                              {0, kFeet + 0.02, 0}, {1.1, 0.02, 1.1}));
    AddChild(root, MeshObject("Column", Primitive::Cylinder, "Effects/Materials/PowerColumn",
                              {0, kFeet + 0.8, 0}, {0.75, 0.8, 0.75}));
    AddChild(root, MeshObject("Halo", Primitive::Sphere, "Effects/Materials/PowerHalo",
                              {0, kFeet + 0.6, 0}, {1.0, 1.3, 1.0}));
    AddChild(root, EmitterObject({.name = "Sparks",
                                  .position = {0, kFeet + 0.1, 0},
                                  .coneAngle = 20,
                                  .duration = 1.0,
                                  .loop = true,
                                  .rate = 18,
                                  .lifetime = 0.9,
                                  .speed = 1.8,
                                  .size = 0.16,
                                  .color = "#FFD65AF0"}));
    return root;
}

}  // namespace

void WriteEffectTemplates(const std::filesystem::path& resources) {
    WriteResource(resources, "Effects/Materials/ShieldDome", ".mat.json",
                  MaterialJson("transparent", "#3FA8FF50"));
    WriteResource(resources, "Effects/Materials/ShieldGlint", ".mat.json",
                  MaterialJson("transparent", "#F2FCFF70"));
    WriteResource(resources, "Effects/Materials/ShieldRim", ".mat.json",
                  MaterialJson("transparent", "#A8ECFF38"));
    WriteResource(resources, "Effects/Materials/PowerRing", ".mat.json",
                  MaterialJson("transparent", "#FFC63CA0"));
    WriteResource(resources, "Effects/Materials/PowerColumn", ".mat.json",
                  MaterialJson("transparent", "#FFDC7026"));
    WriteResource(resources, "Effects/Materials/PowerHalo", ".mat.json",
                  MaterialJson("transparent", "#FFC8462E"));
    WriteResource(resources, "Effects/EnemyDeathEffect", ".json", EnemyDeathEffect());
    WriteResource(resources, "Effects/BossDeathEffect", ".json", BossDeathEffect());
    WriteResource(resources, "Effects/TeamShield", ".json", TeamShield());
    WriteResource(resources, "Effects/ChangeBig", ".json", ChangeBig());
}

}  // namespace artgen
