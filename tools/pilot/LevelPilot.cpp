#include "LevelPilot.h"

#include <vector>

#include "battle/flow/BattleObjectManager.h"
#include "battle/map/DieBoxArea.h"
#include "battle/map/FinishArea.h"
#include "battle/units/IndividualAttribute.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/UIAutomation.h"
#include "ui/framework/UIRoot.h"

namespace {

// Soldiers shoot from six units away: the squad closes in beyond the reach and backs off inside
// the keep-away distance, since a touch hurts it (and in some modes kills the soldier touched).
constexpr float kEnemyReach = 5.0f;
constexpr float kKeepAway = 3.5f;
// Close enough to the middle of the finish zone for most of the squad to stand inside it.
constexpr float kFinishReach = 0.6f;
// Screen pixels of a full deflection: well past the joystick's ring.
constexpr float kFullDeflection = 200.0f;
// An enemy in reach whose health has not dropped for this many frames is one the squad cannot
// hurt (a shield enemy against a squad of straight bullets); the squad then leads it into a
// kill volume.
constexpr int kUnhurtFrames = 600;
// The squad waits this far beyond the middle of the kill volume, on the side away from the enemy,
// so the enemy's way to it crosses the water.
constexpr float kLureBeyond = 4.5f;
// Close enough to the waiting point.
constexpr float kLureReach = 1.0f;

// The enemy the pilot fights and how long it has stood in reach without losing health.
struct Duel {
    engine::Ref<IndividualAttribute> enemy;
    float hp = 0;
    int unhurtFrames = 0;
};
Duel duel;

engine::Transform* Point() {
    const BattleObjectManager* objects = BattleObjectManager::TryGet();
    return objects ? objects->ControlPoint() : nullptr;
}

// The one of `items` that stands nearest to `from`; null when there are none.
template <class T>
T* Nearest(const std::vector<T*>& items, const engine::Vector3& from) {
    T* nearest = nullptr;
    float best = 0;
    for (T* item : items) {
        const float d = (item->transform().position() - from).magnitude();
        if (!nearest || d < best) {
            nearest = item;
            best = d;
        }
    }
    return nearest;
}

// The live enemy nearest to `from`, if any.
IndividualAttribute* NearestEnemy(const engine::Vector3& from) {
    return Nearest(BattleObjectManager::Instance().GetSoldier(BattleArray::Red), from);
}

// Counts the frames `enemy` spends in reach (`inReach`) without losing health; a new enemy or a
// loss of health starts the count again. Returns whether the squad has given up hurting it.
bool Unhurt(IndividualAttribute& enemy, bool inReach, int frames) {
    const float hp = enemy.CurrentHp();
    if (duel.enemy.get() != &enemy || hp < duel.hp) {
        duel = {&enemy, hp, 0};
    } else if (inReach) {
        duel.unhurtFrames += frames;
    }
    return duel.unhurtFrames >= kUnhurtFrames;
}

// Where the squad at `point` waits for the nearest enemy to follow it into the water, once the
// squad has given up hurting that enemy: beyond the kill volume nearest to the enemy, on the far
// side from it. None while the fight goes on, or on a map without a kill volume.
std::optional<engine::Vector3> LurePoint(engine::Transform& point, bool inReach, int frames) {
    IndividualAttribute* enemy = NearestEnemy(point.position());
    if (!enemy || !Unhurt(*enemy, inReach, frames)) return std::nullopt;
    const engine::Vector3 from = enemy->transform().position();
    const DieBoxArea* pond =
        Nearest(point.root().gameObject().GetComponentsInChildren<DieBoxArea>(), from);
    if (!pond) return std::nullopt;
    const engine::Vector3 centre = pond->transform().position();
    engine::Vector3 away = centre - from;
    away.y = 0;
    return centre + away.normalized() * kLureBeyond;
}

}  // namespace

LevelPilot::Goal LevelPilot::CurrentGoal(engine::Vector3* target) {
    engine::Transform* point = Point();
    if (!point) return Goal::None;
    if (const IndividualAttribute* nearest = NearestEnemy(point->position())) {
        if (target) *target = nearest->transform().position();
        return Goal::Enemy;
    }
    const auto zones = point->root().gameObject().GetComponentsInChildren<FinishArea>();
    if (zones.empty()) return Goal::None;
    if (target) *target = zones.front()->transform().position();
    return Goal::Finish;
}

LevelPilot::Goal LevelPilot::Steer(int frames) {
    engine::Vector3 target;
    const Goal goal = CurrentGoal(&target);
    if (goal == Goal::None) return goal;
    engine::Transform* point = Point();
    engine::Vector3 to = target - point->position();
    to.y = 0;
    const float gap = to.magnitude();
    if (goal == Goal::Finish) {
        if (gap > kFinishReach) PressTowards(target, frames);
    } else if (const std::optional<engine::Vector3> lure =
                   LurePoint(*point, gap <= kEnemyReach, frames)) {
        // Lets go at the waiting point, so the enemy walks into the water towards a still squad.
        if ((*lure - point->position()).magnitude() > kLureReach) PressTowards(*lure, frames);
    } else if (gap > kEnemyReach) {
        PressTowards(target, frames);
    } else if (gap < kKeepAway) {
        PressTowards(point->position() - to, frames);
    } else {
        // In reach: circle the enemy, so an obstacle between the two does not stall the fight.
        PressTowards(point->position() + engine::Vector3(to.z, 0, -to.x), frames);
    }
    return goal;
}

bool LevelPilot::Press(engine::Vector2 delta, int frames) {
    const engine::Transform* stick =
        UIRoot::stickStation ? UIRoot::stickStation->Find("Joystick") : nullptr;
    const std::optional<engine::Vector2> centre =
        stick ? engine::UIAutomation::ScreenCenter(stick->gameObject()) : std::nullopt;
    if (!centre) return false;
    using Type = engine::PointerEvent::Type;
    engine::Input::QueuePointer({Type::Down, *centre});
    engine::Input::QueuePointerLater(1, {Type::Move, *centre + delta});
    engine::Input::QueuePointerLater(frames, {Type::Up, *centre + delta});
    return true;
}

bool LevelPilot::PressTowards(const engine::Vector3& target, int frames) {
    engine::Transform* point = Point();
    if (!point) return false;
    const engine::Vector3 to = target - point->position();
    return Press(engine::Vector2(to.x, to.z).normalized() * kFullDeflection, frames);
}
