/*
 * Turns one UnitLook into JSON files: builds the model, makes its animator controllers, bakes the
 * meshes and wraps the result in MainRoot and a root with collider and shadow. Controllers are
 * scanned for animated paths first, because the baker receives that set when it is constructed.
 * Parts are copied into their parents, so whatever a part needs has to be added before that copy.
 * The MaterialBook is shared between units, and main writes it after the loop over the kinds.
 */
#include "UnitWriter.h"

#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

#include "Baker.h"
#include "Clips.h"
#include "Rig.h"

namespace modelgen {
namespace {

using Json = nlohmann::json;

constexpr int kSoldierLayer = 9;
constexpr int kEnemyLayer = 10;
// Outside "Enemy" and the projectile stoppers, so only the shield's own rule sees it.
constexpr int kShieldLayer = 2;

// Writes `json` indented by `indent`, or on one line when it is -1.
void Save(const std::filesystem::path& file, const Json& json, int indent = 1) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << json.dump(indent) << "\n";
    // A stream that failed to open stays failed, so this one test after writing catches that case
    // too.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Adds the paths the controller's clips animate, each behind `prefix` (the animator's object).
void AddMoving(const Json& node, const std::string& prefix, std::set<std::string>& moving) {
    // An object with both keys names something animated. With prefix "A/B", path "C" becomes
    // "A/B/C" and an empty path becomes "A/B"; with an empty prefix the path is kept as it is.
    if (node.is_object() && node.contains("path") && node.contains("property")) {
        const std::string path = node["path"].get<std::string>();
        moving.insert(path.empty() ? prefix : prefix.empty() ? path : prefix + "/" + path);
    }
    // Arrays and objects are both walked, so it does not matter how deep a controller nests its
    // clips.
    if (node.is_structured()) {
        for (const Json& child : node) AddMoving(child, prefix, moving);
    }
}

Json Point(const std::string& name, Vec3 at, int layer) {
    return {{"name", name}, {"layer", layer}, {"transform", {{"position", ToJson(at)}}}};
}

}  // namespace

void WriteUnit(const UnitLook& u, MaterialBook& book, const std::filesystem::path& resources) {
    const std::string name = "Soldier" + std::to_string(u.id);
    const std::string folder = "Soldier/" + name + "/";
    const int layer = u.enemy ? kEnemyLayer : kSoldierLayer;

    BuiltModel built = BuildModel(u, book);
    std::set<std::string> moving;
    if (u.weapon == Weapon::Mortar) {
        const std::string cannonPath = "Hips/Torso/Weapon/Shoulders_med_wall/Mount/Cannon";
        // Points into built.model, so the components must be added before the model is copied into
        // meshRoot below.
        Part* cannon = built.model.Find(cannonPath);
        if (!cannon) throw std::logic_error("the boss has no mortar");
        cannon->components.push_back(
            {{"type", "Animator"},
             {"fields", {{"controller", folder + "Mortar" + std::to_string(u.id)}}}});
        // The mortar's events reach the attack through this relay, two levels below the wall.
        cannon->components.push_back({{"type", "SoldierAnimatorControl"}});
        const Json mortar = MortarController(u);
        Save(resources / folder / ("Mortar" + std::to_string(u.id) + ".controller.json"), mortar);
        // The mortar's paths start at the cannon; the prefix makes them relative to MeshRoot, like
        // those of the main controller.
        AddMoving(mortar, rig::kModel + "/" + cannonPath, moving);
    }
    // modelshot looks for "MainRoot/MeshRoot" by name to reach the Animator, so both names have to
    // stay in step with it.
    Part meshRoot;
    meshRoot.name = "MeshRoot";
    meshRoot.children.push_back(built.model);
    const Json controller = ModelController(u, built, meshRoot);
    Save(resources / folder / (name + ".controller.json"), controller);
    AddMoving(controller, "", moving);
    meshRoot.components.push_back(
        {{"type", "Animator"}, {"fields", {{"controller", folder + name}}}});
    for (const BakedMesh& mesh : Baker(moving, folder + "Mesh/", book).Bake(meshRoot)) {
        Save(resources / (mesh.path + ".mesh.json"), mesh.ToJson(), -1);
    }

    const float height = built.height;
    const float middle = height * 0.5f;
    Part mainRoot;
    mainRoot.name = "MainRoot";
    mainRoot.children.push_back(meshRoot);
    Json mainJson = mainRoot.ToJson(layer);
    mainJson["children"].push_back(Point("EffectRoot", {0, middle, 0}, layer));
    mainJson["children"].push_back(Point("InteractPoint", {0, middle, 0}, layer));
    // A sibling of MeshRoot, so the clips that move the model leave this point where the muzzle
    // was built.
    mainJson["children"].push_back(Point("BulletPoint", built.muzzle, layer));

    Json root = {
        {"name", name},
        {"layer", layer},
        {"components",
         Json::array(
             {{{"type", "CapsuleCollider"},
               {"fields",
                {{"isTrigger", false},
                 {"center", ToJson({0, middle, 0})},
                 {"radius", built.radius},
                 {"height", height}}}},
              {{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}, {"useGravity", false}}}},
              {{"type", "BlobShadow"},
               {"fields", {{"radius", built.radius * 1.25f}, {"opacity", 0.45f}}}}})},
        {"children", Json::array({mainJson})}};
    // For a height of 1 the sphere has radius 0.65 around y 0.5, reaching 0.15 past head and feet.
    if (u.shield) {
        // A trigger around the whole body: straight shots meet it before the body.
        root["children"].push_back(
            {{"name", "Shield"},
             {"layer", kShieldLayer},
             {"components", Json::array({{{"type", "SphereCollider"},
                                          {"fields",
                                           {{"isTrigger", true},
                                            {"center", ToJson({0, middle, 0})},
                                            {"radius", middle + 0.15f}}}}})}});
    }
    Save(resources / folder / (name + ".json"), root);
    if (!u.enemy) Save(resources / folder / (name + "_Original.json"), root);
}

}  // namespace modelgen
