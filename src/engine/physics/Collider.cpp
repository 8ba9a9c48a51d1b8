/*
 * Ties a collider to the physics world that is current when it is first enabled; later enabling,
 * disabling and destroying go to that same world.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/FieldSet.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
// Shared by every collider type, so the indices order all colliders together.
uint32_t nextCreationIndex = 0;
}

QV_REGISTER_TYPE(Collider, Component);
QV_TEMPLATE_FIELDS(Collider);

Collider::Collider() : creationIndex_(nextCreationIndex++) {}

void Collider::DescribeFields(FieldSet<Collider>& f) {
    f("isTrigger", &Collider::isTrigger)("center", &Collider::center);
}

Rigidbody* Collider::attachedRigidbody() const {
    return Rigidbody::Of(transform());
}

Bounds Collider::bounds() const {
    return ShapeAt(WorldPoseOf(transform())).bounds();
}

void Collider::OnEnable() {
    if (!world_) world_ = &PhysicsWorld::Current();
    world_->Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Collider::OnDestroy() {
    // A collider that was never enabled has no world and nothing to forget.
    if (world_) world_->Forget(*this);
}

}  // namespace engine
