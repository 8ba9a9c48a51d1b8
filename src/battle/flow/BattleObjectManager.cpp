/*
 * Builds a battle's units, projectiles, effects, lines, obstacles and pick-ups from templates and
 * keeps lists of the units and projectiles. Creation goes through InstantiateAt, which places an
 * instance before it wakes; the creating method then adds and initialises the components and, for
 * units, loot boxes and projectiles, enters them in a list. InitRoot has to run first, because the
 * later calls use the parents it finds. Code that acts on one side goes through GetSoldier, which
 * filters the unit list at the moment of the call.
 */
#include "battle/flow/BattleObjectManager.h"

#include <algorithm>

#include "battle/effects/BulletBase.h"
#include "battle/effects/ParticleTest.h"
#include "battle/flow/BattleDataManager.h"
#include "battle/map/ItemBase.h"
#include "battle/units/IndividualAttribute.h"
#include "core/services/Debugger.h"
#include "core/services/GameTools.h"
#include "engine/anim/LineRenderer.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/Quaternion.h"
#include "engine/tasks/Waits.h"

QV_REGISTER_TYPE(BattleObjectManager, engine::Component);

namespace {

// Loot odds of a dead enemy.
constexpr int32_t kDiamondOdds = 1000;
// Draws are compared with <=, so 0, 1 and 2 are hits: 3 outcomes out of the 1000 in 0..999. The
// suitcase limit below works the same way, with 11 outcomes out of 10000.
constexpr int32_t kDiamondHits = 2;
constexpr int32_t kLootOdds = 10000;
constexpr int32_t kSuitCaseHits = 10;
constexpr int32_t kCoinsForFirstCharacter = 15;

// The template at `path`, instantiated under `parent` with `place` applied before it wakes.
engine::GameObject* InstantiateAt(const std::string& path, engine::Transform* parent,
                                  const engine::BeforeWake& place) {
    const auto source = engine::Resources::Load<engine::Template>(path);
    // A missing template gives null instead of an instance, so each caller tests the result before
    // touching it.
    if (!source) return nullptr;
    return &engine::Instantiate(*source, parent, place);
}

}  // namespace

void BattleObjectManager::SingletonAwake() {
    InitRoot();
    InitData();
}

void BattleObjectManager::InitRoot() {
    const engine::Transform& self = transform();
    soldierRoot = self.Find("Soldier");
    bulletRoot = self.Find("Bullet");
    effectRoot = self.Find("Effect");
    itemRoot = self.Find("Item");
    controlPoint = self.Find("ControlPoint");
}

// Drops only the handles; the objects they point to are not destroyed here.
void BattleObjectManager::InitData() {
    battleBulletList.clear();
    battleSoldierList.clear();
}

// Kind 1000 gives "Soldier/Soldier1000/Soldier1000", and
// "Soldier/Soldier1000/Soldier1000_Original" when `original` is set.
std::string BattleObjectManager::SoldierTemplatePath(int32_t soldierId, bool original) {
    const std::string id = std::to_string(soldierId);
    return "Soldier/Soldier" + id + "/Soldier" + id + (original ? "_Original" : "");
}

// CreateSolider and HasSoldierTemplate both take their path from here, so the check and the
// creation agree on the template. With no data manager the mode is unknown and the plain path is
// used.
std::string BattleObjectManager::TemplatePathFor(int32_t soldierId, BattleArray battleArray) const {
    const BattleDataManager* data = BattleDataManager::TryGet();
    return SoldierTemplatePath(soldierId, battleArray == BattleArray::Blue && data &&
                                              data->CurrentGamePlayMode == GamePlayMode::Double);
}

bool BattleObjectManager::HasSoldierTemplate(int32_t soldierId, BattleArray battleArray) const {
    return engine::Resources::Exists<engine::Template>(TemplatePathFor(soldierId, battleArray));
}

// `root` only serves to turn `localPosition` into a world position; the unit is parented under the
// soldier root whichever root is given. `localPosition` also becomes the unit's first offset,
// which stays until RefurbishOffset hands out formation slots.
IndividualAttribute* BattleObjectManager::CreateSolider(int32_t soldierId, engine::Transform* root,
                                                        const engine::Vector3& localPosition,
                                                        BattleArray battleArray) {
    if (!root) root = soldierRoot.get();
    const engine::Vector3 position = root ? root->TransformPoint(localPosition) : localPosition;
    engine::GameObject* unit = InstantiateAt(
        TemplatePathFor(soldierId, battleArray), soldierRoot.get(),
        [position](engine::GameObject& object) { object.transform().SetPosition(position); });
    if (!unit) return nullptr;
    auto& attribute = unit->AddComponent<IndividualAttribute>();
    // The kind and side are set before the unit enters the list, so a lookup through GetSoldier
    // finds it with its final side.
    attribute.InitAttribute(soldierId, battleArray);
    attribute.RefurbishOffset(localPosition);
    battleSoldierList.emplace_back(&attribute);
    // A later hero replaces the earlier one as the target that CatchAllCoin sends coins to.
    if (soldierId == kHeroId) mainHero = &unit->transform();
    return &attribute;
}

// Builds a new vector on each call, so a caller may remove units from the registry while walking
// the result. The pointers are plain ones: use them at once and do not keep them across frames,
// when a unit may be gone.
std::vector<IndividualAttribute*> BattleObjectManager::GetSoldier(BattleArray battleArray) const {
    std::vector<IndividualAttribute*> units;
    for (const auto& entry : battleSoldierList) {
        IndividualAttribute* unit = entry.get();
        // A destroyed object exists until the frame ends, so the handle alone would still report
        // it; the second test leaves such a unit out during that time.
        if (!unit || unit->gameObject().isDestroying()) continue;
        if (unit->CurrentBattleArray != battleArray || !unit->BulletPoint) continue;
        units.push_back(unit);
    }
    return units;
}

// Matches by address, so it has to be called while the unit still exists: the handle of a unit
// that is gone reads as null and no longer equals the old pointer. A unit that is not listed is
// ignored.
void BattleObjectManager::RemoveSoldier(const IndividualAttribute* attribute) {
    const auto found =
        std::find_if(battleSoldierList.begin(), battleSoldierList.end(),
                     [attribute](const auto& entry) { return entry.get() == attribute; });
    if (found != battleSoldierList.end()) battleSoldierList.erase(found);
}

// A slot depends on both the index and the squad size, so one soldier more or less can move all
// the others. Call it after any change of the squad; three live units get slots 0, 1 and 2 of 3.
void BattleObjectManager::RefurbishOffset() {
    const auto squad = GetSoldier(BattleArray::Blue);
    const auto count = static_cast<int32_t>(squad.size());
    for (int32_t i = 0; i < count; ++i) {
        squad[static_cast<size_t>(i)]->RefurbishOffset(
            BattleDataManager::GetSoldierOffset(i, count));
    }
}

void BattleObjectManager::AddBuffToAllSoldier(const BuffData& buff) {
    // These two types belong to the one carrier on the control point and are not spread over the
    // units. The return stands outside the inner test, so without a carrier the buff has no effect
    // instead of falling through to each soldier.
    if (buff.buffType == BuffType::MaxHPChange || buff.buffType == BuffType::Shield) {
        const engine::Transform* point = controlPoint.get();
        if (auto* carrier =
                point ? point->gameObject().GetComponent<IndividualAttribute>() : nullptr) {
            carrier->AddBuff(buff);
        }
        return;
    }
    for (IndividualAttribute* unit : GetSoldier(BattleArray::Blue)) unit->AddBuff(buff);
}

// `attribute` must not be null. A shooter without a bullet point fires from its own position.
engine::GameObject* BattleObjectManager::CreateBullet(IndividualAttribute* attribute,
                                                      BulletData bulletData) {
    const engine::Transform* muzzle =
        attribute->BulletPoint ? attribute->BulletPoint.get() : &attribute->transform();
    const engine::Vector3 position = muzzle->position();
    engine::GameObject* object = InstantiateAt(
        "Soldier/" + bulletData.bulletName, bulletRoot.get(),
        [position](engine::GameObject& bullet) { bullet.transform().SetPosition(position); });
    if (!object) return nullptr;
    // Only a projectile class may fly the shot; any other name gets the plain projectile.
    const engine::TypeInfo* type = engine::TypeRegistry::Find(bulletData.bulletType);
    const bool isBullet = type && type->IsA(BulletBase::StaticType());
    // The cast holds because the component is either a registered class derived from BulletBase or
    // BulletBase itself. Without the type check, a name of some other component would make it
    // invalid.
    auto* bullet = static_cast<BulletBase*>(
        object->AddComponent(isBullet ? bulletData.bulletType : "BulletBase"));
    // Registered before it starts, so a RemoveBullet made during InitBullet finds the entry. The
    // data is moved in the call after this, so nothing may read `bulletData` beyond that point.
    battleBulletList.emplace_back(bullet);
    bullet->InitBullet(std::move(bulletData));
    return object;
}

void BattleObjectManager::RemoveBullet(const BulletBase* bullet) {
    const auto found = std::find_if(battleBulletList.begin(), battleBulletList.end(),
                                    [bullet](const auto& entry) { return entry.get() == bullet; });
    if (found != battleBulletList.end()) battleBulletList.erase(found);
}

engine::GameObject* BattleObjectManager::InstantiateEffect(const std::string& name,
                                                           engine::Transform* parent,
                                                           const engine::Vector3& position,
                                                           float particleValue) {
    engine::GameObject* effect = InstantiateAt(
        "Effects/" + name, parent, [position, particleValue](engine::GameObject& object) {
            object.transform().SetLocalPosition(position);
            // 1 means the template's own lifetime is kept. Any other value is written before the
            // instance wakes, so its components start with it.
            if (particleValue == 1) return;
            if (auto* particles = object.GetComponent<ParticleTest>())
                particles->lifeTime = particleValue;
        });
    if (!effect) Debugger::Log("未找到对应的特效预制体:" + name);
    return effect;
}

engine::GameObject* BattleObjectManager::CreateEffect(const std::string& name,
                                                      engine::Transform* root,
                                                      const engine::Vector3& position,
                                                      bool isMoveToWorld, float particleValue) {
    engine::GameObject* effect =
        InstantiateEffect(name, root ? root : effectRoot.get(), position, particleValue);
    // The effect is first parented to `root` so that `position` is read in that space, then moved
    // with its world position kept. From then on it no longer follows `root` and is not destroyed
    // along with it.
    if (effect && root && isMoveToWorld) effect->transform().SetParent(effectRoot.get(), true);
    return effect;
}

void BattleObjectManager::CreateLine(const std::string& name, IndividualAttribute* begin,
                                     IndividualAttribute* end, float duration) {
    engine::GameObject* line = InstantiateEffect(name, effectRoot.get(), engine::Vector3::zero, 1);
    if (!line) return;
    // The task runs on this manager and takes weak handles, so either unit or the line may
    // disappear between two frames without leaving a dangling pointer.
    StartTask(LineTask(line, begin, end, duration));
}

// Each pass adds the frame time, then either ends the line or redraws it. With a duration of 1 and
// frames of 0.25 seconds, three passes draw and the fourth destroys the line.
engine::Task BattleObjectManager::LineTask(engine::Ref<engine::GameObject> line,
                                           engine::Ref<IndividualAttribute> begin,
                                           engine::Ref<IndividualAttribute> end, float duration) {
    float elapsed = 0;
    while (true) {
        elapsed += engine::Time::deltaTime();
        // Fetched again in each pass, because the object may have been destroyed while the task
        // was waiting for the next frame.
        engine::GameObject* object = line.get();
        // Someone else destroyed the line: nothing is left to update.
        if (!object) co_return;
        // Tested before drawing, so a missing unit is not dereferenced below, and a duration of
        // zero or less removes the line on the first pass.
        if (elapsed >= duration || !begin || !end) {
            engine::Object::Destroy(object);
            co_return;
        }
        if (auto* renderer = object->GetComponent<engine::LineRenderer>()) {
            renderer->SetPosition(0, begin->GetHitPoint());
            renderer->SetPosition(1, end->GetHitPoint());
        }
        co_await engine::NextFrame{};
    }
}

engine::LineRenderer* BattleObjectManager::CreateLine(const std::string& name) {
    engine::GameObject* line = CreateLines(name);
    return line ? line->GetComponent<engine::LineRenderer>() : nullptr;
}

engine::GameObject* BattleObjectManager::CreateLines(const std::string& name) {
    return InstantiateEffect(name, effectRoot.get(), engine::Vector3::zero, 1);
}

engine::GameObject* BattleObjectManager::CreateObstacle(const std::string& name,
                                                        engine::Transform* root,
                                                        const engine::Vector3& position,
                                                        bool useRandomRotation) {
    engine::GameObject* obstacle = InstantiateAt(
        "Stage/" + name, root, [position, useRandomRotation](engine::GameObject& object) {
            object.transform().SetLocalPosition(position);
            if (!useRandomRotation) return;
            // The draw gives 0 to 3, so the turn is 0, 90, 180 or 270 degrees. This replaces the
            // template's own rotation, which is kept when no random turn is asked for.
            const auto quarter = static_cast<float>(GameTools::GetRandomNum(0, 4));
            object.transform().SetLocalRotation(engine::Quaternion::Euler(0, 90.0f * quarter, 0));
        });
    if (!obstacle) Debugger::Log("未找到对应的障碍预制体:" + name);
    return obstacle;
}

void BattleObjectManager::CreateItem(PropsType propsType, const engine::Vector3& pos, bool isJump) {
    const std::string name = PropsTypeName(propsType);
    engine::GameObject* item =
        InstantiateAt("Props/Props_" + name, itemRoot.get(),
                      [pos](engine::GameObject& object) { object.transform().SetPosition(pos); });
    if (!item) {
        Debugger::Log("未找到对应的道具预制体:" + name);
        return;
    }
    item->AddComponent<ItemBase>().InitItem(propsType, isJump);
    // A suitcase also gets unit attributes and an entry in the unit list beside the soldiers. Code
    // that walks battleSoldierList directly meets these boxes too; GetSoldier returns one only if
    // it passes the side and bullet point tests.
    if (propsType == PropsType::SuitCase) {
        auto& box = item->AddComponent<IndividualAttribute>();
        box.InitAttribute();
        battleSoldierList.emplace_back(&box);
    }
}

// This manager sits below the object destroyed last, so it goes with the battle and must not be
// used after the frame of the call. Without a parent it logs an error and destroys nothing.
void BattleObjectManager::DestoryScene() {
    engine::Transform* battle = transform().parent();
    if (!battle) {
        Debugger::LogError("BattleObjectManager has no battle to destroy");
        return;
    }
    if (engine::Transform* map = battle->Find("SceneRoot"))
        engine::Object::Destroy(&map->gameObject());
    engine::Object::Destroy(&battle->gameObject());
}

// Each kind of loot is rolled separately, so one enemy can drop several kinds at once. Without a
// data manager nothing drops.
void BattleObjectManager::EnemyDieItem(const engine::Vector3& position) {
    BattleDataManager* data = BattleDataManager::TryGet();
    if (!data) return;
    // Difficulty 7 gives 3 coins, difficulty 8 gives 5.
    const int32_t coins = data->CurrentDiff < 8 ? 3 : 5;
    for (int32_t i = 0; i < coins; ++i) CreateItem(PropsType::Coin, position, true);
    // In Double mode the coins are the whole loot; all the rolls below are skipped.
    if (data->CurrentGamePlayMode == GamePlayMode::Double) return;
    if (GameTools::GetRandomNum(0, kDiamondOdds) <= kDiamondHits) {
        // The upper bound is excluded, so this is 1 or 2 diamonds.
        const int32_t diamonds = GameTools::GetRandomNum(1, 3);
        for (int32_t i = 0; i < diamonds; ++i) CreateItem(PropsType::Diamond, position, true);
    }
    const auto level = static_cast<float>(data->CurrentLevel);
    // The chance shrinks with the level. At level 0 the left side is 100, so about 1 percent of
    // the draws hit; at level 20 it is about 40, or 0.4 percent; from level 34 on it is negative
    // and no draw can hit.
    if ((1.0f - 0.03f * level) * 100.0f >=
        static_cast<float>(GameTools::GetRandomNum(0, kLootOdds))) {
        CreateItem(PropsType::RecoverHP, position, true);
    }
    // Same scheme with a lower start: about 0.4 percent at level 0, 0.2 percent at level 20, and
    // nothing above level 40.
    if ((0.4f - 0.01f * level) * 100.0f >=
        static_cast<float>(GameTools::GetRandomNum(0, kLootOdds))) {
        CreateItem(PropsType::Character, position, true);
    }
    if (GameTools::GetRandomNum(0, kLootOdds) <= kSuitCaseHits) {
        CreateItem(PropsType::SuitCase, position, true);
    }
    // A sure drop instead of a roll: the first enemy to die with at least 16 coins collected gives
    // a character, and clearing the flag keeps this from repeating on the next death.
    if (data->ChangeBigFirst && data->CurrentGoldCount() > kCoinsForFirstCharacter) {
        data->ChangeBigFirst = false;
        CreateItem(PropsType::Character, position, true);
    }
}

void BattleObjectManager::CatchAllCoin() {
    const engine::Transform* items = itemRoot.get();
    if (!items) return;
    // Looks only at direct children of the item root, which is where CreateItem puts pick-ups.
    // Children without an ItemBase and other kinds of pick-up are left alone.
    for (int i = 0; i < items->childCount(); ++i) {
        auto* item = items->GetChild(i)->gameObject().GetComponent<ItemBase>();
        if (item && item->GetPropsType() == PropsType::Coin) item->FlyToTarget(mainHero.get());
    }
}
