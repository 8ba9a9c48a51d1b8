#include "battle/effects/BulletBase.h"

#include "engine/tasks/Waits.h"

QV_REGISTER_TYPE(BulletBase, engine::Component);

void BulletBase::InitBullet(BulletData data) {
    bulletData = std::move(data);
}

void BulletBase::DestroySelf() {}

void BulletBase::OnTriggerEnter(engine::Collider&) {}

engine::Task BulletBase::BulletRun() {
    co_await engine::NextFrame{};
}
