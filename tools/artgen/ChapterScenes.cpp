/*
 * Assembles each chapter's scene as a JSON tree and writes it once all of them are built. For each
 * look, BuildScene lays out sun, backdrop, ground, obstacles and both sides, taking its materials
 * through a MaterialTinter made for that chapter. Units and obstacles are copied from templates
 * read from the resources folder, so those must be written before this runs. Materials are written
 * after each build, since the build is what requests them.
 */
#include "ChapterScenes.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ChapterLooks.h"
#include "MaterialTinter.h"
#include "TemplateJson.h"
#include "VisualCopy.h"

namespace artgen {

namespace {

// Goes on every object made here and is passed to VisualCopy as well, because the page's camera
// draws this layer alone.
constexpr int kLayer = kChapterShowLayer;
// The view: looking down at this pitch onto the middle of the scene from this far away.
constexpr double kPitch = 24.0;
constexpr double kDistance = 9.0;

// Where the two sides stand: the squad at the front left facing the enemy at the back right.
const Vec3 kSquadSpots[] = {{-1.9, 0, -1.0}, {-2.7, 0, -0.1}, {-1.1, 0, -1.9}};
// Spots are matched to the look's lists by index, so a list may not be longer than its array of
// spots.
const Vec3 kEnemySpots[] = {{1.8, 0, 1.7}, {2.8, 0, 0.6}, {0.9, 0, 2.8}};
constexpr double kSquadYaw = 50.0;
// Half a turn from the squad's yaw (50 - 180 = -130), so the two sides face each other.
constexpr double kEnemyYaw = -130.0;
const Vec3 kObstacleSpots[] = {{-4.6, 0, 3.6}, {4.6, 0, -0.6}, {-0.4, 0, 6.2}};
constexpr double kObstacleYaw[] = {20.0, -30.0, 0.0};
constexpr Vec3 kFireSpot{-3.6, 0, 1.2};

Json Mesh(const std::string& name, Primitive primitive, const std::string& material,
          const Vec3& position, const Vec3& scale, const Vec3& euler = {}) {
    Json object = Object(name, kLayer);
    Place(object, position, euler, scale);
    AddComponent(object, "MeshRenderer", MeshRendererFields(primitive, material));
    return object;
}

// Puts a copied template at `at`, turned `yaw` degrees, keeping its own scale.
Json Placed(Json copy, const Vec3& at, double yaw) {
    // Place resets the whole transform, so the template's scale is read first and put back
    // afterwards. A template without one yields null here and keeps the scale that Place gives it.
    const Json scale =
        copy.contains("transform") ? copy["transform"].value("scale", Json()) : Json();
    Place(copy, at, {0, yaw, 0});
    if (!scale.is_null()) copy["transform"]["scale"] = scale;
    return copy;
}

// Throws if the template has nothing to draw, so a chapter is not built with an empty spot where a
// unit or obstacle belongs.
Json Copied(const std::filesystem::path& resources, const std::string& path,
            MaterialTinter& materials, const Vec3& at, double yaw) {
    std::optional<Json> copy = VisualCopy(ReadTemplate(resources, path), kLayer, materials);
    if (!copy) throw std::runtime_error(path + " draws nothing");
    return Placed(std::move(*copy), at, yaw);
}

// Sky and far hills behind the field, so the horizon shows the time of day.
void AddBackdrop(Json& scene, const ChapterLook& look, MaterialTinter& materials) {
    const std::string top = materials.Own("SkyTop", "unlit", look.time->skyTop);
    const std::string horizon = materials.Own("SkyHorizon", "unlit", look.time->skyHorizon);
    AddChild(scene, Mesh("Sky", Primitive::Quad, top, {0, 9, 19}, {70, 16, 1}));
    // Stands 0.1 in front of the sky. The sky spans heights 1 to 17 and this strip 0 to 3, so
    // where they overlap the strip wins without flicker.
    AddChild(scene, Mesh("Horizon", Primitive::Quad, horizon, {0, 1.5, 18.9}, {70, 3, 1}));
    const std::string hills = materials.Remap(look.map->stripe);
    const Vec3 hillSpots[] = {{-11, 0, 15}, {-3, 0, 16.5}, {6, 0, 15.5}, {13, 0, 16}};
    for (size_t i = 0; i < std::size(hillSpots); ++i) {
        const double width = 7.0 + 2.0 * static_cast<double>(i % 2);
        // The centres lie at ground height, so only the upper halves show. The remainders vary the
        // sizes: widths alternate between 7 and 9, and heights run 2.2, 2.8, 3.4, 2.2.
        AddChild(scene, Mesh("Hill" + std::to_string(i), Primitive::Sphere, hills, hillSpots[i],
                             {width, 2.2 + 0.6 * static_cast<double>(i % 3), 4}));
    }
}

// The field: the look's ground with mown stripes and a worn track between the two sides.
void AddGround(Json& scene, const ChapterLook& look, MaterialTinter& materials) {
    AddChild(scene, Mesh("Ground", Primitive::Plane, materials.Remap(look.map->ground), {0, 0, 4},
                         {3.0, 1, 3.0}));
    const std::string stripe = materials.Remap(look.map->stripe);
    for (int i = 0; i < 3; ++i) {
        // The stripes lie at z = -3, 2 and 7, with their tops at 0.01, just above the ground.
        AddChild(scene, Mesh("Stripe" + std::to_string(i), Primitive::Cube, stripe,
                             {0, 0.005, -3.0 + 5.0 * i}, {30, 0.01, 2.2}));
    }
    // Its top is at 0.017, above the stripes' 0.01, so the track covers them where they cross
    // instead of flickering against them.
    AddChild(scene, Mesh("Track", Primitive::Cube, materials.Remap(look.map->path),
                         {0.4, 0.012, 2.0}, {1.4, 0.01, 22}, {0, 38, 0}));
}

// A camp fire for the night: two logs, a glow and flames.
void AddFire(Json& scene, MaterialTinter& materials) {
    Json fire = Object("CampFire", kLayer);
    Place(fire, kFireSpot);
    const std::string wood = materials.Remap("Material/Stage/WoodDark");
    // The 90 degree roll lays the upright cylinder flat, and the differing yaws of 30 and -40
    // cross the two logs.
    AddChild(fire, Mesh("LogA", Primitive::Cylinder, wood, {0, 0.08, 0}, {0.14, 0.35, 0.14},
                        {0, 30, 90}));
    AddChild(fire, Mesh("LogB", Primitive::Cylinder, wood, {0, 0.08, 0}, {0.14, 0.35, 0.14},
                        {0, -40, 90}));
    AddChild(fire, Mesh("Glow", Primitive::Sphere, materials.Own("FireGlow", "unlit", "#FFB347FF"),
                        {0, 0.12, 0}, {0.3, 0.2, 0.3}));
    Json flames = Object("Flames", kLayer);
    // Turns the emitter's forward axis upwards so that the flames rise.
    Place(flames, {0, 0.15, 0}, {-90, 0, 0});
    // 14 particles a second living 0.6 seconds keeps about 8 alive, below the limit of 12, so
    // emission does not stall. Each climbs about 0.5 units.
    AddComponent(flames, "ParticleSystem",
                 {{"duration", 1.0},
                  {"loop", true},
                  {"startLifetime", 0.6},
                  {"startSpeed", 0.8},
                  {"startSize", 0.32},
                  {"startColor", "#FF8A2AD8"},
                  {"emissionRate", 14.0},
                  {"maxParticles", 12},
                  {"coneAngle", 14.0}});
    AddChild(fire, std::move(flames));
    AddChild(scene, std::move(fire));
}

std::string UnitPath(int id) {
    const std::string kind = "Soldier" + std::to_string(id);
    return "Soldier/" + kind + "/" + kind;
}

Json BuildScene(const std::filesystem::path& resources, size_t index, const ChapterLook& look,
                MaterialTinter& materials) {
    char name[16];
    // The two-digit index gives "StageShow00" to "StageShow11". WriteChapterScenes reads this name
    // back to form the file name.
    std::snprintf(name, sizeof name, "StageShow%02zu", index);
    Json root = Object(name, kLayer);
    Place(root, {});
    // The camera sits at the root; the scene is turned and moved so that the camera looks at
    // its middle from above and in front.
    Json view = Object("View", kLayer);
    // Tilting the view up by the pitch has the same effect as a camera looking down by it, which
    // is needed because the camera itself has no turn.
    Place(view, {}, {-kPitch, 0, 0});
    const double pitch = kPitch * std::numbers::pi / 180.0;
    Json scene = Object("Scene", kLayer);
    // This offset is applied inside the tilted view. For 24 degrees and distance 9 it is (0,
    // -3.66, 8.22), which the tilt carries to (0, 0, 9): the scene's middle ends up straight ahead
    // of the camera.
    Place(scene, {0, -kDistance * std::sin(pitch), kDistance * std::cos(pitch)});

    Json sun = Object("Sun", kLayer);
    Place(sun, {}, look.time->sunEuler);
    AddComponent(sun, "Light",
                 {{"color", look.time->lightColor}, {"intensity", look.time->lightIntensity}});
    AddChild(scene, std::move(sun));
    AddBackdrop(scene, look, materials);
    AddGround(scene, look, materials);
    for (size_t i = 0; i < look.obstacles.size(); ++i) {
        const std::string path =
            "Stage/" + look.map->folder + "/MultiProps" + std::to_string(look.obstacles[i]);
        AddChild(scene, Copied(resources, path, materials, kObstacleSpots[i], kObstacleYaw[i]));
    }
    for (size_t i = 0; i < look.squad.size(); ++i) {
        AddChild(scene,
                 Copied(resources, UnitPath(look.squad[i]), materials, kSquadSpots[i], kSquadYaw));
    }
    for (size_t i = 0; i < look.enemies.size(); ++i) {
        AddChild(scene, Copied(resources, UnitPath(look.enemies[i]), materials, kEnemySpots[i],
                               kEnemyYaw));
    }
    if (look.time->lamps) AddFire(scene, materials);
    AddChild(view, std::move(scene));
    AddChild(root, std::move(view));
    return root;
}

}  // namespace

void WriteChapterScenes(const std::filesystem::path& resources) {
    const auto& looks = ChapterLooks();
    std::vector<Json> scenes;
    for (size_t i = 0; i < looks.size(); ++i) {
        // A fresh tinter per chapter keeps one look's requests apart from the next. Chapters with
        // the same time of day share a tone folder, so a material made with Own should depend only
        // on the time of day and not on the map.
        MaterialTinter materials(resources, looks[i].time->tone, looks[i].time->tint);
        scenes.push_back(BuildScene(resources, i, looks[i], materials));
        materials.WriteAll();
    }
    // Scenes are written only after all have been built, so a template that fails to load or draws
    // nothing leaves every scene file untouched, though materials of earlier chapters may already
    // be written.
    for (const Json& scene : scenes) {
        WriteResource(resources,
                      "UI/ToBattleWindow/ChapterShow/" + scene["name"].get<std::string>(), ".json",
                      scene);
    }
}

}  // namespace artgen
