#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BodyMotion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {
namespace {
// Steps of a move never shorter than this, nor more of them than kMaxSteps.
constexpr float kMinStep = 0.01f;
constexpr int kMaxSteps = 256;
// Rounds of pushing out after each step, for corners where one way out leads into another.
constexpr int kPushRounds = 4;
// A way out steeper than 45 degrees is up (ground below) or down (a ceiling above).
constexpr float kFloorNormalY = 0.7071f;
}  // namespace

QV_REGISTER_TYPE(CharacterController, Collider);
QV_TEMPLATE_FIELDS(CharacterController);

void CharacterController::DescribeFields(FieldSet<CharacterController>& f) {
    f("radius", &CharacterController::radius)("height", &CharacterController::height);
}

WorldShape CharacterController::ShapeAt(const WorldPose& pose) const {
    return CapsuleCollider::UprightShape(pose, center, radius, height);
}

CharacterController::CollisionFlags CharacterController::Move(const Vector3& motion) {
    collisionFlags_ = kNone;
    const float length = motion.magnitude();
    if (!std::isfinite(length)) return kNone;
    Transform& t = transform();
    const float stepLength = std::max(ShapeAt(WorldPoseOf(t)).radius * 0.5f, kMinStep);
    const int steps = std::clamp(static_cast<int>(std::ceil(length / stepLength)), 1, kMaxSteps);
    const Vector3 step = motion / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        t.SetPosition(t.position() + step);
        Depenetrate();
    }
    return static_cast<CollisionFlags>(collisionFlags_);
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    const float dt = Time::deltaTime();
    fallSpeed_ += BodyMotion::kGravity.y * dt;
    Move(Vector3(speed.x, fallSpeed_, speed.z) * dt);
    if (isGrounded()) fallSpeed_ = 0.0f;
    return isGrounded();
}

void CharacterController::Depenetrate() {
    PhysicsWorld& world = PhysicsWorld::Current();
    const int mask = world.collisionMatrix().MaskOf(gameObject().layer());
    Transform& t = transform();
    for (int round = 0; round < kPushRounds; ++round) {
        WorldShape shape = ShapeAt(WorldPoseOf(t));
        // Grown by the contact offset, so that colliders just touching count.
        found_.clear();
        world.scene().Overlap(
            WorldShape::Capsule(shape.p0, shape.p1, shape.radius + PhysicsWorld::kContactOffset),
            mask, found_);
        bool pushed = false;
        for (const Collider* other : found_) {
            if (!IsSolid(*other)) continue;
            const Separation s =
                ShapeGeometry::Separate(shape, other->ShapeAt(WorldPoseOf(other->transform())));
            // Written so that a broken (NaN) placement of either side counts for nothing.
            if (!(s.distance <= PhysicsWorld::kContactOffset)) continue;
            collisionFlags_ |= s.normal.y > kFloorNormalY    ? kBelow
                               : s.normal.y < -kFloorNormalY ? kAbove
                                                             : kSides;
            if (s.distance < 0.0f) {
                const Vector3 out = s.normal * -s.distance;
                t.SetPosition(t.position() + out);
                shape.Translate(out);
                pushed = true;
            }
        }
        if (!pushed) return;
    }
}

bool CharacterController::IsSolid(const Collider& other) const {
    return &other != this && !other.isTrigger && !other.transform().IsChildOf(transform());
}

}  // namespace engine
