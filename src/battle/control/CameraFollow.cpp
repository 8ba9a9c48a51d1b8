/*
 * Moves the camera after the tagged object at a fixed offset, easing towards it on each fixed
 * step. InitCameraFollow finds the target, applies the pose for the battle's mode and derives the
 * offset from that pose. findPalyerok is the switch: FixedUpdate does nothing until set-up turns
 * it on, and FreezeCameraFollow turns it off again.
 */
#include "battle/control/CameraFollow.h"

#include "battle/flow/BattleDataManager.h"
#include "core/services/Debugger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

QV_REGISTER_TYPE(CameraFollow, engine::Component);

namespace {

// Set-up values of every battle.
constexpr float kMaxOffset = 2;
constexpr float kMoveSpeed = 10;

}  // namespace

void CameraFollow::Awake() {
    useCamera = false;
    findPalyerok = false;
}

void CameraFollow::InitCameraFollow() {
    engine::GameObject* point = engine::GameObject::FindWithTag(kFollowTag);
    if (!point) {
        Debugger::LogError("No object tagged MainPoint: the camera stays where it is");
        findPalyerok = false;
        return;
    }
    findPalyerok = true;
    playerTrans = &point->transform();
    const BattleDataManager* data = BattleDataManager::TryGet();
    const int32_t diff = data ? data->CurrentDiff : 0;
    // Difficulties 8 and 9 take the double-mode pose; without battle data the value is 0, which
    // means the normal one.
    InitCameraTransform(diff != 8 && diff != 9);
    curDirOffset = 0;
    maxOffset = kMaxOffset;
    moveSpeed = kMoveSpeed;
    const engine::Vector3 followed = playerTrans->position();
    // x is 0, so the camera centres on the target sideways. Height and depth keep the pose's
    // distance: a camera at y 12 over a target at y 2 gives 10.
    CameraOffset = {0, recordSelf.y - followed.y, recordSelf.z - followed.z};
    // Jumps straight to the place, so the battle does not open with the camera gliding in.
    transform().SetPosition(followed + CameraOffset);
}

void CameraFollow::InitCameraTransform(bool isNormal) {
    engine::Transform& self = transform();
    if (const engine::Transform* pose =
            self.Find(isNormal ? "NormalModeTransform" : "DoubleModeTransform")) {
        // The poses are children of the camera, yet their local values become the camera's own.
        // Moving the camera does not change those values, so a repeated call gives the same pose.
        self.SetLocalPosition(pose->localPosition());
        self.SetLocalRotation(pose->localRotation());
        self.SetLocalScale(pose->localScale());
    }
    // Read after the pose is applied, as a world position; InitCameraFollow measures its offset
    // from it.
    recordSelf = self.position();
}

void CameraFollow::FreezeCameraFollow() {
    // playerTrans is kept, so GetPosition still reports the target while the camera stands still.
    findPalyerok = false;
}

engine::Vector3 CameraFollow::GetPosition() const {
    return playerTrans ? playerTrans->position() : engine::Vector3::zero;
}

void CameraFollow::FixedUpdate() {
    if (!findPalyerok || !playerTrans) return;
    engine::Transform& self = transform();
    // Each step closes a share of the remaining gap: speed 10 with a step of 0.02 seconds gives
    // 0.2, so a gap of 5 shrinks to 4.
    self.SetPosition(engine::Vector3::Lerp(self.position(), playerTrans->position() + CameraOffset,
                                           moveSpeed * engine::Time::fixedDeltaTime()));
}
