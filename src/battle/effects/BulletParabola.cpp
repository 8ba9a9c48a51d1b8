/*
 * Steers by facing the aim each frame, tilting the nose by Pitch and moving along it, so the arc
 * comes from the shrinking remaining distance.
 */
#include "battle/effects/BulletParabola.h"

#include <algorithm>

#include "battle/units/IndividualAttribute.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tasks/Waits.h"

QV_REGISTER_TYPE(BulletParabola, BulletBase);

float BulletParabola::Pitch(float distance) const {
    // With a launch distance of 10, 10 left gives -50, clamped to -42, and 5 left gives -25.
    const float pitch = -std::min(1.0f, distance / distanceToTarget) * kPitchScale;
    return engine::Mathf::Clamp(pitch == 0 ? kLevelPitch : pitch, -kMaxPitch, kMaxPitch);
}

engine::Task BulletParabola::BulletRun() {
    engine::Transform& self = transform();
    const engine::Vector3 aim =
        currentLockTarget ? currentLockTarget->transform().position() : currentLockPosition;
    distanceToTarget = engine::Vector3::Distance(self.position(), aim);
    // A launch at the aim has no arc to scale by; one world unit keeps the pitch finite.
    if (distanceToTarget <= 0) distanceToTarget = 1;
    while (true) {
        FollowTarget();
        if (CannotMove()) {
            Arrive();
            co_return;
        }
        // Facing the aim anew drops last frame's tilt, so pitches do not add up.
        self.LookAt(currentLockPosition);
        const float distance = engine::Vector3::Distance(self.position(), currentLockPosition);
        self.Rotate({Pitch(distance), 0, 0});
        if (distance < kArriveDistance) {
            Arrive();
            co_return;
        }
        // The step is capped at the remaining distance, so a fast shot cannot overshoot in a long
        // frame.
        self.Translate(engine::Vector3::forward *
                       std::min(bulletData.speed * engine::Time::deltaTime(), distance));
        co_await engine::NextFrame{};
    }
}
