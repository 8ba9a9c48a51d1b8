#include "UnitWriter.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "Clips.h"
#include "Rig.h"

namespace modelgen {
namespace {

using Json = nlohmann::json;

constexpr int kSoldierLayer = 9;
constexpr int kEnemyLayer = 10;
// Outside "Enemy" and the projectile stoppers, so only the shield's own rule sees it.
constexpr int kShieldLayer = 2;

void Save(const std::filesystem::path& file, const Json& json) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << json.dump(1) << "\n";
    if (!out) throw std::runtime_error("cannot write " + file.string());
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
    if (u.weapon == Weapon::Mortar) {
        Part* cannon = built.model.Find("Hips/Torso/Weapon/Shoulders_med_wall/Mount/Cannon");
        if (!cannon) throw std::logic_error("the boss has no mortar");
        cannon->components.push_back(
            {{"type", "Animator"},
             {"fields", {{"controller", folder + "Mortar" + std::to_string(u.id)}}}});
        Save(resources / folder / ("Mortar" + std::to_string(u.id) + ".controller.json"),
             MortarController(u));
    }
    Part meshRoot;
    meshRoot.name = "MeshRoot";
    meshRoot.children.push_back(built.model);
    Save(resources / folder / (name + ".controller.json"), ModelController(u, built, meshRoot));
    meshRoot.components.push_back(
        {{"type", "Animator"}, {"fields", {{"controller", folder + name}}}});

    const float height = built.height;
    const float middle = height * 0.5f;
    Part mainRoot;
    mainRoot.name = "MainRoot";
    mainRoot.children.push_back(meshRoot);
    Json mainJson = mainRoot.ToJson(layer);
    mainJson["children"].push_back(Point("EffectRoot", {0, middle, 0}, layer));
    mainJson["children"].push_back(Point("InteractPoint", {0, middle, 0}, layer));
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
