// IndividualMove: moves one combat unit. A squad soldier is carried by the joystick step by the
// same vector as the control point and walks back to its formation slot along a path when it is
// more than 0.1 away; an enemy chases its target along a path (the bombers stop within attack
// distance). It drives the walk blend floats and hands the facing direction to IndividualRotate.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class IndividualAttribute;
class IndividualRotate;
class IndividualSeeker;

namespace engine {
class Animator;
class NavAgent;
class NavDestination;
}  // namespace engine

class IndividualMove : public engine::Component {
    QV_TYPE(IndividualMove)

public:
    // Distance from the slot beyond which a soldier walks back along a path.
    static constexpr float kSlotTolerance = 0.1f;

    // The unit.
    engine::Ref<IndividualAttribute> attribute;
    // The animator on the unit's MeshRoot.
    engine::Ref<engine::Animator> animator;
    // The enemy's current path target.
    engine::Ref<IndividualAttribute> currentLockTarget;
    // A soldier is walking back to its slot along a path.
    bool useFindPathing = false;
    // The unit's facing component.
    engine::Ref<IndividualRotate> individualRotate;
    // The unit's target seeker.
    engine::Ref<IndividualSeeker> individualSeeker;

    // Takes the unit's IndividualAttribute and its MeshRoot animator; logs without one.
    void Awake() override;
    // InitComponent, then a Blue unit listens to JOYSTICK_CHANGE.
    void InitMove();
    // Adds the seeker, the path requester, agent and destination, and IndividualRotate.
    void InitComponent();
    // One steering step of the squad with the joystick direction (x, 0, y).
    void JoystickChange(engine::Vector3 direction);
    // Removes the path, facing and movement components (death and weapon change).
    void StopFollowTarget();

    void FixedUpdate() override;
    void OnDestroy() override;

    // The steps of FixedUpdate, by side and kind.
    void CheckFarAwayCenter();
    void StartAutoBackMove(float dis);
    void EndAutoBackMove();
    void MoveAttackTarget();
    void FollowTarget();

private:
    // The formation slot: the control point's position + CurrentOffset (none without a point).
    std::optional<engine::Vector3> Slot() const;
    // From the unit to `target`.
    engine::Vector3 ToTarget(const IndividualAttribute& target) const;
    // The walk blend floats "MoveHorizontal" and "MoveVertical", when there is an animator.
    void SetMoveFloats(float horizontal, float vertical);

    engine::Ref<engine::NavAgent> agent_;
    engine::Ref<engine::NavDestination> destination_;
    // Registered for JOYSTICK_CHANGE.
    bool listening_ = false;
};
