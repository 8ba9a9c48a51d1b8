/*
 * Joins and leaves the physics world as the body is enabled and disabled. Making or destroying a
 * body raises the shared generation, which tells PhysicsScene that the bodies it has cached must
 * be looked up again.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/assets/FieldSet.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

QV_REGISTER_TYPE(Rigidbody, Component);
QV_TEMPLATE_FIELDS(Rigidbody);

Rigidbody::Rigidbody() {
    ++generation_;
}

Rigidbody::~Rigidbody() {
    ++generation_;
}

void Rigidbody::DescribeFields(FieldSet<Rigidbody>& f) {
    f("isKinematic", &Rigidbody::isKinematic)("useGravity", &Rigidbody::useGravity);
}

Rigidbody* Rigidbody::Of(const Transform& transform) {
    return transform.gameObject().GetComponentInParent<Rigidbody>();
}

void Rigidbody::OnEnable() {
    // Kept from the first enable on, so OnDisable leaves the same world.
    if (!world_) world_ = &PhysicsWorld::Current();
    world_->Add(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
}

}  // namespace engine
