#include "battle/effects/BulletParabola.h"

#include "engine/tasks/Waits.h"

QV_REGISTER_TYPE(BulletParabola, BulletBase);

engine::Task BulletParabola::BulletRun() {
    co_await engine::NextFrame{};
}
