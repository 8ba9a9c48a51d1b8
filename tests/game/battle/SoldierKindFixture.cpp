/*
 * Prepares a chapter 2 battle in which a soldier of any listed kind can attack one standing enemy,
 * and reports what came of it. The constructor writes the templates and adjusts the config tables
 * before it starts the battle. A test then calls Arm and Enemy, attacks through the returned
 * component and reads bullets, muzzle children or effects. Table tests call NewBattle between
 * rows, which replaces the battle but keeps the files and table changes.
 */
#include "game/battle/SoldierKindFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/data/ConfigData.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace battle_test {
namespace {

// Resource name and JSON text of each effect. Effects and MuzzleEffects see the JSON name with
// "(Clone)" added, so both names agree. The laser tests reach its two lines by child index, so
// "Left" has to stay before "Right".
const char* const kEffects[][2] = {
    {"AssaultFire", R"({ "name": "AssaultFire" })"},
    {"AssaultBulletOnhit", R"({ "name": "AssaultBulletOnhit" })"},
    {"Sniper", R"({ "name": "Sniper" })"},
    {"MachineGun", R"({ "name": "MachineGun" })"},
    {"FireGun", R"({ "name": "FireGun" })"},
    {"FrostGun", R"({ "name": "FrostGun" })"},
    {"Blast", R"({ "name": "Blast" })"},
    {"ShockWave", R"({ "name": "ShockWave" })"},
    {"SkeletonSummon", R"({ "name": "SkeletonSummon", "components": [
        { "type": "SphereCollider", "fields": { "isTrigger": true, "radius": 1 } },
        { "type": "Rigidbody", "fields": { "isKinematic": true, "useGravity": false } } ] })"},
    {"LightChain", R"({ "name": "LightChain", "components": [ { "type": "LineRenderer" } ] })"},
    {"Absorb", R"({ "name": "Absorb", "components": [ { "type": "LineRenderer" } ] })"},
    {"LaserEyes", R"({ "name": "LaserEyes", "children": [
        { "name": "Left", "components": [ { "type": "LineRenderer" } ] },
        { "name": "Right", "components": [ { "type": "LineRenderer" } ] } ] })"},
};

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    // An ofstream creates the file but not its folders, so these have to exist first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

}  // namespace

// WriteKindTemplates creates files for these kinds, and the test of units that may not attack runs
// through the whole list, so a new kind has to be added here to be covered.
const std::vector<int32_t> SoldierKindFixture::kKinds = {1000, 1001, 1002, 1003, 1004, 1005,
                                                         1006, 1007, 1008, 1009, 1010, 1011,
                                                         1013, 1014, 1015, 1101, 1201};

SoldierKindFixture::SoldierKindFixture() {
    // Templates and tables come before StartBattle, so that the battle already finds them when it
    // creates units.
    WriteKindTemplates();
    for (const auto& row : config().Table_Monster) {
        if (row->id == BattleDataManager::kOrdinaryMonsterId) {
            std::fill(row->hp.begin(), row->hp.end(), static_cast<int32_t>(kEnemyHp));
        }
    }
    // A factor of 1 at index 0 keeps enemy health at kEnemyHp, the value from which Lost
    // subtracts.
    for (const auto& row : config().Table_LevelRevise) row->hpRevise[0] = 1;
    StartBattle(2, 2);
}

void SoldierKindFixture::NewBattle() {
    engine::Object::Destroy(battle);
    // Destruction is completed by the frame, so one runs before the next battle is set up;
    // otherwise the old and new battle would exist together.
    Step();
    StartBattle(2, 2);
}

void SoldierKindFixture::WriteKindTemplates() const {
    const std::filesystem::path soldiers = dataDir() / "res" / "Soldier";
    const std::filesystem::path unit = soldiers / "Soldier1000" / "Soldier1000.json";
    for (int32_t id : kKinds) {
        const std::string name = "Soldier" + std::to_string(id);
        for (const char* suffix : {".json", "_Original.json"}) {
            const std::filesystem::path copy = soldiers / name / (name + suffix);
            // Unit templates already in the data directory are kept; a missing one is filled with
            // a copy of the unit 1000 template. That template is therefore the one file that has
            // to be there beforehand.
            if (!std::filesystem::exists(copy)) {
                std::filesystem::create_directories(copy.parent_path());
                std::filesystem::copy_file(unit, copy);
            }
        }
        const std::string bullet = "Bullet" + std::to_string(id);
        // For 1003 this gives Soldier/Soldier1003/Bullet1003.json, matching the
        // "Soldier1003/Bullet1003" that the tests expect as bullet name. It is rewritten on each
        // run.
        WriteFile(soldiers / name / (bullet + ".json"), R"({ "name": ")" + bullet + R"(" })");
    }
    for (const auto& [name, text] : kEffects) {
        WriteFile(dataDir() / "res" / "Effects" / (std::string(name) + ".json"), text);
    }
}

IndividualAttack& SoldierKindFixture::Arm(int32_t id, float range) {
    IndividualAttribute& unit = Unit(id, BattleArray::Blue);
    // Set after the unit is created, so these numbers replace the ones it came up with and the
    // tests can calculate with 4 and 6.
    unit.BaseAttack = kAttack;
    unit.BaseAttackDistance = kDistance;
    unit.BaseAttackRange = range;
    // Found through the base class; callers that need members of the kind cast the result to its
    // class.
    return *unit.GetComponent<IndividualAttack>();
}

IndividualAttribute& SoldierKindFixture::Enemy(engine::Vector3 at) {
    return Unit(BattleDataManager::kOrdinaryMonsterId, BattleArray::Red, at);
}

std::vector<BulletBase*> SoldierKindFixture::Bullets() const {
    std::vector<BulletBase*> bullets;
    for (const engine::Ref<BulletBase>& bullet : objects().battleBulletList) {
        // The list can still hold Refs to bullets that are gone; they are skipped and the order of
        // the rest is kept.
        if (bullet) bullets.push_back(bullet.get());
    }
    return bullets;
}

std::vector<std::string> SoldierKindFixture::MuzzleEffects(const IndividualAttribute& unit) {
    std::vector<std::string> names;
    for (const engine::Transform* child : unit.BulletPoint->children()) {
        names.push_back(child->gameObject().name());
    }
    return names;
}

std::vector<engine::GameObject*> SoldierKindFixture::Effects(const std::string& name) const {
    std::vector<engine::GameObject*> found;
    for (const engine::Transform* child : objects().effectRoot->children()) {
        // Objects marked for destruction are included until they are really gone, which the test
        // of the laser without a cone relies on.
        if (child->gameObject().name() == name + "(Clone)") found.push_back(&child->gameObject());
    }
    return found;
}

void SoldierKindFixture::Collect(int frames,
                                 const std::function<std::vector<engine::Object*>()>& found,
                                 Seen& seen) {
    // Adds an object the first time it is seen and never removes it, so the size of `seen` is the
    // number of different objects met, even if some have gone since.
    const auto look = [&] {
        for (engine::Object* object : found()) {
            if (std::find(seen.begin(), seen.end(), engine::Ref<engine::Object>(object)) ==
                seen.end()) {
                seen.emplace_back(object);
            }
        }
    };
    // The look before the first step catches what the attack created at once. Calling Collect
    // again with the same `seen` continues the count.
    look();
    for (int i = 0; i < frames; ++i) {
        Step();
        look();
    }
}

float SoldierKindFixture::Bearing(const engine::Vector3& point) {
    // With x as the first argument, +z is 0 degrees and +x is 90; (1, 0, 1) gives 45. Height is
    // ignored.
    return std::atan2(point.x, point.z) * engine::Mathf::Rad2Deg;
}

}  // namespace battle_test
