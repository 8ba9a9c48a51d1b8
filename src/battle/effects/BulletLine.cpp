/*
 * Re-aims, moves and tests for arrival in that order each frame, so a shot ends in the frame it
 * gets there.
 */
#include "battle/effects/BulletLine.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Waits.h"

QV_REGISTER_TYPE(BulletLine, BulletBase);

engine::Task BulletLine::BulletRun() {
    engine::Transform& self = transform();
    while (true) {
        FollowTarget();
        if (CannotMove()) {
            Arrive();
            co_return;
        }
        // MoveTowards stops at the aim: at speed 15, a 0.1 s frame brings a shot 1 unit away
        // exactly there.
        self.SetPosition(engine::Vector3::MoveTowards(
            self.position(), currentLockPosition, bulletData.speed * engine::Time::deltaTime()));
        self.LookAt(currentLockPosition);
        if (engine::Vector3::Distance(self.position(), currentLockPosition) < kArriveDistance) {
            Arrive();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}
