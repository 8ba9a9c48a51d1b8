// CameraFollow: on the game's main camera. At the start of a battle it takes the pose of its
// child "NormalModeTransform" (or "DoubleModeTransform" on the special maps of difficulty 8 and
// 9) and trails the object tagged "MainPoint" at a fixed offset, easing towards it in every fixed
// step, until the tear-down freezes it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class CameraFollow : public engine::Component {
    QV_TYPE(CameraFollow)

public:
    // Tag of the followed point.
    static constexpr const char* kFollowTag = "MainPoint";

    // The followed point.
    engine::Ref<engine::Transform> playerTrans;
    // Camera position minus followed position; x is always 0.
    engine::Vector3 CameraOffset;
    // Following is on.
    bool findPalyerok = false;
    // The camera's position after the pose was applied.
    engine::Vector3 recordSelf;
    // Set to 0 at each set-up.
    float curDirOffset = 0;
    // Not used while following.
    engine::Vector3 curCameraOffset;
    // Set to 2 at each set-up.
    float maxOffset = 0;
    // Easing rate per second.
    float moveSpeed = 0;
    // Always false.
    bool useCamera = false;

    void Awake() override;
    // Set-up at the start of a battle.
    void InitCameraFollow();
    // Copies the local pose of the child "NormalModeTransform" (`isNormal`) or
    // "DoubleModeTransform" onto the camera.
    void InitCameraTransform(bool isNormal);
    // Stops following (battle tear-down).
    void FreezeCameraFollow();
    // The followed point's position.
    engine::Vector3 GetPosition() const;

    void FixedUpdate() override;
};
