#include "battle/effects/BulletLine.h"

#include "engine/tasks/Waits.h"

QV_REGISTER_TYPE(BulletLine, BulletBase);

engine::Task BulletLine::BulletRun() {
    co_await engine::NextFrame{};
}
