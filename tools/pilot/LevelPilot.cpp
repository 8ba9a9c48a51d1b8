#include "LevelPilot.h"

#include "battle/flow/BattleObjectManager.h"
#include "battle/map/FinishArea.h"
#include "battle/units/IndividualAttribute.h"
#include "engine/core/GameObject.h"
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

engine::Transform* Point() {
    const BattleObjectManager* objects = BattleObjectManager::TryGet();
    return objects ? objects->ControlPoint() : nullptr;
}

}  // namespace

LevelPilot::Goal LevelPilot::CurrentGoal(engine::Vector3* target) {
    const BattleObjectManager* objects = BattleObjectManager::TryGet();
    engine::Transform* point = Point();
    if (!point) return Goal::None;
    const engine::Vector3 from = point->position();
    const IndividualAttribute* nearest = nullptr;
    float best = 0;
    for (const IndividualAttribute* enemy : objects->GetSoldier(BattleArray::Red)) {
        const float d = (enemy->transform().position() - from).magnitude();
        if (!nearest || d < best) {
            nearest = enemy;
            best = d;
        }
    }
    if (nearest) {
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
    engine::Vector3 to = target - Point()->position();
    to.y = 0;
    const float gap = to.magnitude();
    if (goal == Goal::Finish) {
        if (gap > kFinishReach) PressTowards(target, frames);
    } else if (gap > kEnemyReach) {
        PressTowards(target, frames);
    } else if (gap < kKeepAway) {
        PressTowards(Point()->position() - to, frames);
    } else {
        // In reach: circle the enemy, so an obstacle between the two does not stall the fight.
        PressTowards(Point()->position() + engine::Vector3(to.z, 0, -to.x), frames);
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
