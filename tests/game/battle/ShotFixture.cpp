/*
 * Sets up a chapter 2 battle for projectile tests and offers helpers that place units, fire
 * bullets and look up effects. The constructor first writes JSON templates under the data
 * directory and edits the config tables, then starts the battle and runs one frame. Tests then
 * place units, pass a shooter to Fire and search the effect root by name.
 */
#include "game/battle/ShotFixture.h"

#include <filesystem>
#include <fstream>

#include "core/data/ConfigData.h"
#include "engine/core/GameObject.h"

namespace battle_test {
namespace {

// Pairs of resource path without extension and JSON text. The "name" inside the JSON matters as
// well, because Effects searches for that name with "(Clone)" added.
const char* const kTemplates[][2] = {
    {"Soldier/Shot/Bullet", R"({ "name": "Bullet", "components": [
        { "type": "SphereCollider", "fields": { "isTrigger": true, "radius": 0.2 } },
        { "type": "Rigidbody", "fields": { "isKinematic": true, "useGravity": false } } ] })"},
    {"Effects/Mark", R"({ "name": "Mark" })"},
    {"Effects/Zone", R"({ "name": "Zone", "layer": 11, "components": [
        { "type": "SphereCollider", "fields": { "isTrigger": true, "radius": 1 } },
        { "type": "Rigidbody", "fields": { "isKinematic": true, "useGravity": false } } ] })"},
    {"Effects/LightChain",
     R"({ "name": "LightChain", "components": [ { "type": "LineRenderer" } ] })"},
};

}  // namespace

ShotFixture::ShotFixture() {
    for (const auto& [path, text] : kTemplates) {
        const std::filesystem::path file = dataDir() / "res" / (std::string(path) + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Done before StartBattle so that enemies come up with exactly kEnemyHp health; Lost subtracts
    // the current health from that constant and would be off by any other starting value.
    for (const auto& row : config().Table_Monster) {
        if (row->id == BattleDataManager::kOrdinaryMonsterId)
            std::fill(row->hp.begin(), row->hp.end(), static_cast<int32_t>(kEnemyHp));
    }
    for (const auto& row : config().Table_LevelRevise) row->hpRevise[0] = 1;
    StartBattle(2, 2);
    // Shots fire inside a frame: one has run, so the frame's duration is known.
    Step();
}

IndividualAttribute& ShotFixture::Enemy(engine::Vector3 at) {
    return Unit(BattleDataManager::kOrdinaryMonsterId, BattleArray::Red, at);
}

IndividualAttribute& ShotFixture::Soldier(engine::Vector3 at) {
    return Unit(1003, BattleArray::Blue, at);
}

BulletBase* ShotFixture::Fire(IndividualAttribute& shooter, BulletData data) {
    // The name and origin set by the caller are overwritten here; the remaining fields of `data`
    // reach the bullet as given.
    data.bulletName = kBullet;
    data.bulletOrigin = &shooter;
    engine::GameObject* bullet = objects().CreateBullet(&shooter, std::move(data));
    return bullet ? bullet->GetComponent<BulletBase>() : nullptr;
}

std::vector<engine::GameObject*> ShotFixture::Effects(const std::string& name) const {
    std::vector<engine::GameObject*> found;
    for (const engine::Transform* child : objects().effectRoot->children()) {
        engine::GameObject& object = child->gameObject();
        // An object already marked for destruction can still hang under the root until the frame
        // ends, so it is left out to count live effects only.
        if (object.name() == name + "(Clone)" && !object.isDestroying()) found.push_back(&object);
    }
    return found;
}

}  // namespace battle_test
