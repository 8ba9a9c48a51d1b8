/*
 * Builds a small self-written world for battle tests. The constructor writes JSON templates to the
 * data directory, points the engine's paths there, makes a player and registers listeners that
 * count or store battle events in the fixture's fields. StartBattle then assembles the object tree
 * by hand and attaches both managers, so data(), objects(), AddCarrier and Unit may be used only
 * after it. The destructor destroys the tree and steps the engine once more.
 */
#include "game/battle/BattleFixture.h"

#include <filesystem>
#include <fstream>
#include <list>
#include <stdexcept>

#include "core/data/PlayerCtr.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace battle_test {
namespace {

// Unit kinds with a template in the test resources; own kinds also get "_Original" variants.
constexpr int32_t kOwnKinds[] = {1000, 1001, 1003, 1005, 1008, 1013, 1201};
constexpr int32_t kEnemyKinds[] = {2001, 2002, 2005, 2006};

// The raw strings are cut in the middle of JSON values, so the quote that closes the name opens
// the second piece: id 1003 and layer 9 give "name": "Soldier1003", "layer": 9. An edit has to
// keep the pieces joining into valid JSON.
std::string UnitTemplate(int32_t id, int layer) {
    return R"({ "name": "Soldier)" + std::to_string(id) + R"(", "layer": )" +
           std::to_string(layer) + R"(,
  "components": [
    { "type": "CapsuleCollider", "fields": { "center": [0, 0.5, 0], "radius": 0.3, "height": 1.2 } },
    { "type": "Rigidbody", "fields": { "isKinematic": true, "useGravity": false } } ],
  "children": [ { "name": "MainRoot", "children": [
    { "name": "MeshRoot", "components": [ { "type": "MeshRenderer" } ] },
    { "name": "EffectRoot" }, { "name": "InteractPoint" },
    { "name": "BulletPoint", "transform": { "position": [0, 0.6, 0.3] } } ] } ] })";
}

// Pairs of file stem and JSON text. Countdown carries the lifetime 0.5 twice, on its root's
// ParticleTest and on the child's ParticleSystem, so a test can check that both are stretched.
// Burst and Fade differ in removeType, 0 against 1.
const char* const kEffects[][2] = {
    {"EnemyDeathEffect", R"({ "name": "EnemyDeathEffect" })"},
    {"BossDeathEffect", R"({ "name": "BossDeathEffect" })"},
    {"TeamShield", R"({ "name": "TeamShield" })"},
    {"ChangeBig", R"({ "name": "ChangeBig" })"},
    {"Beam", R"({ "name": "Beam", "components": [ { "type": "LineRenderer" } ] })"},
    {"Countdown", R"({ "name": "Countdown",
        "components": [ { "type": "ParticleTest", "fields": { "lifeTime": 0.5 } } ],
        "children": [ { "name": "Ring", "components": [
          { "type": "ParticleSystem", "fields": { "startLifetime": 0.5 } } ] } ] })"},
    {"Burst", R"({ "name": "Burst", "components": [
        { "type": "SkillEffectAutoRemove",
          "fields": { "removeType": 0, "ParticleDisableDelay": 0.2, "ObjectDestroyDelay": 2.5 } },
        { "type": "ParticleSystem", "fields": { "startLifetime": 0.3 } } ] })"},
    {"Fade", R"({ "name": "Fade", "components": [
        { "type": "MeshRenderer" },
        { "type": "SkillEffectAutoRemove",
          "fields": { "removeType": 1, "ParticleDisableDelay": 5, "ObjectDestroyDelay": 5 } } ] })"},
};

// The folders come first because an output stream creates a file but not its parent directories. A
// file that already exists is overwritten.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The type a receiver class of the battle registers; a stand-in while it is not built.
const engine::TypeInfo& ReceiverType(const char* name) {
    // A list never moves its elements when it grows, so references returned earlier stay valid as
    // more names are added. Being static, the entries also outlive the single fixture.
    static std::list<engine::TypeInfo> standIns;
    if (const engine::TypeInfo* type = engine::TypeRegistry::Find(name)) return *type;
    const engine::TypeInfo& standIn = standIns.emplace_back(engine::TypeInfo{name, nullptr, {}});
    engine::TypeRegistry::Register(standIn);
    return standIn;
}

// Returns the transform of the new child, so calls can be nested: StartBattle puts MainRoot under
// the control point and EffectRoot under that MainRoot in one line.
engine::Transform& Child(engine::GameObject& parent, const char* name) {
    engine::GameObject& child = engine::GameObject::Create(name);
    child.transform().SetParent(&parent.transform(), false);
    return child.transform();
}

}  // namespace

// The order matters: the templates are on disk before the paths point at them, and the listeners
// come last, so nothing raised directly by the player set-up enters the counters.
BattleFixture::BattleFixture() {
    WriteTemplates();
    engine::Application::SetPaths(dataDir(), dataDir() / "StreamingAssets", dataDir() / "res");
    NewPlayer();
    player().BattleHp2Full();
    ListenToBattle();
}

// The battle reference can already be empty here, for example after a test that called
// DestoryScene. The step gives the engine a frame to finish the destruction while the base fixture
// still stands.
BattleFixture::~BattleFixture() {
    engine::Object::Destroy(battle);
    Step();
}

void BattleFixture::WriteTemplates() const {
    const std::filesystem::path res = dataDir() / "res";
    for (int32_t id : kOwnKinds) {
        const std::string name = "Soldier" + std::to_string(id);
        WriteFile(res / "Soldier" / name / (name + ".json"), UnitTemplate(id, 9));
        // Both variants get the same text, so only the file name tells them apart, as in
        // Soldier1003.json and Soldier1003_Original.json.
        WriteFile(res / "Soldier" / name / (name + "_Original.json"), UnitTemplate(id, 9));
    }
    for (int32_t id : kEnemyKinds) {
        const std::string name = "Soldier" + std::to_string(id);
        // Enemies are written on layer 10 instead of 9 and without an "_Original" file.
        WriteFile(res / "Soldier" / name / (name + ".json"), UnitTemplate(id, 10));
    }
    for (const auto& [name, text] : kEffects) {
        WriteFile(res / "Effects" / (std::string(name) + ".json"), text);
    }
    WriteFile(res / "Stage" / "Rock.json", R"({ "name": "Rock" })");
}

void BattleFixture::ListenToBattle() {
    // All listeners share this one token, and their lambdas write straight into the fixture's
    // public-facing counters through the captured pointer.
    const engine::CallbackToken token{this, 0};
    using E = GameEventType;
    const engine::TypeInfo& overlay = ReceiverType("BattleSceneWindow");
    EventCenter::AddListener(
        E::ADD_BATTLE_BLOOD, overlay,
        CallBack<engine::Transform*>(token, [this](engine::Transform*) { ++bloodAdds; }));
    EventCenter::AddListener(
        E::REMOVE_BATTLE_BLOOD, overlay,
        CallBack<engine::Transform*>(token, [this](engine::Transform*) { ++bloodRemoves; }));
    EventCenter::AddListener(
        E::ADD_BUFF_SELECT_EFFECT, overlay,
        CallBack<PropsType, std::string>(token, [this](PropsType type, const std::string& text) {
            // The text is copied into the popup, so the record does not depend on the sender's
            // string after the call.
            popups.push_back({type, text});
        }));
    const engine::TypeInfo& squad = ReceiverType("BloodAccount");
    EventCenter::AddListener(E::ENEMY_ATTACK, squad,
                             CallBack<IndividualAttribute*, float>(
                                 token, [this](IndividualAttribute* origin, float value) {
                                     // The pointer is stored raw and does not keep the unit alive;
                                     // after the unit is destroyed it must not be dereferenced.
                                     attacks.emplace_back(origin, value);
                                 }));
    EventCenter::AddListener(E::RECORD_CLOSE, squad, CallBack<>(token, [this] { ++recordCloses; }));
    EventCenter::AddListener(E::ENEMY_DIE, ReceiverType("FinishArea"),
                             CallBack<>(token, [this] { ++enemyDies; }));
    EventCenter::AddListener(E::GOLD_CHANGE, ReceiverType("BattleFixture"),
                             CallBack<>(token, [this] { ++goldChanges; }));
}

// Chapter and level also decide the mode: the object manager tests find Normal for (2, 2) and
// Double for (1, 3).
void BattleFixture::StartBattle(int32_t chap, int32_t level, bool isSpecial) {
    // Tests look objects up by full path, such as "BaseMap(Clone)/ControlRoot/Effect/Beam(Clone)",
    // so this name and those of the children are part of the contract.
    engine::GameObject& root = engine::GameObject::Create("BaseMap(Clone)");
    battle = &root;
    engine::GameObject& controlRoot = Child(root, "ControlRoot").gameObject();
    for (const char* name : {"Soldier", "Bullet", "Effect", "Item", "Obstacle"}) {
        Child(controlRoot, name);
    }
    engine::Transform& point = Child(controlRoot, "ControlPoint");
    point.gameObject().AddComponent<engine::MeshRenderer>();
    point.gameObject().SetTag("MainPoint");
    Child(Child(point.gameObject(), "MainRoot").gameObject(), "EffectRoot");
    Child(root, "SceneRoot");
    // The managers are added once the child objects exist, and the level is set up last, with both
    // in place. The two raw pointers are not reset when the tree goes, so data() and objects() are
    // off limits after a tear-down.
    objects_ = &controlRoot.AddComponent<BattleObjectManager>();
    data_ = &controlRoot.AddComponent<BattleDataManager>();
    data_->InitDataManager(chap, level, isSpecial);
}

IndividualAttribute& BattleFixture::AddCarrier() {
    engine::Transform* point = objects().ControlPoint();
    // The component goes onto the existing control point and not through CreateSolider, which is
    // why GetSoldier does not list the carrier among the Blue units.
    auto& carrier = point->gameObject().AddComponent<IndividualAttribute>();
    carrier.InitAttribute(data().GetChaInfo().hp);
    return carrier;
}

IndividualAttribute& BattleFixture::Unit(int32_t id, BattleArray side, engine::Vector3 at) {
    IndividualAttribute* unit = objects().CreateSolider(id, nullptr, at, side);
    // CreateSolider returns null for a missing template; throwing here lets callers work with a
    // plain reference.
    if (!unit) throw std::runtime_error("no unit template for " + std::to_string(id));
    return *unit;
}

void BattleFixture::SetAllLevelsDiff(int32_t diff) {
    // Writes into the loaded table itself and overwrites existing entries only, so the number of
    // levels in a row stays the same.
    for (const auto& row : config().Table_LevelRevise) {
        std::fill(row->creepNum.begin(), row->creepNum.end(), diff);
    }
}

}  // namespace battle_test
