// Character controllers: an upright capsule that moves only when told to, walking into the
// world's solid colliders and sliding along them. Move() goes by a motion in steps of at most
// half the capsule's radius, so it does not pass through thin walls, and after each step pushes
// the capsule out of every solid collider it sinks into, the shortest way out; it reports on
// which sides the capsule touched something. Solid colliders are the enabled, non-trigger ones
// on layers that touch the controller's (the layer collision matrix), except those of the
// controller's own object tree (what the character carries). SimpleMove() walks at a speed for
// the frame time and lets the character fall: the fall speed grows by gravity until something
// holds the capsule from below. As a collider the controller is a static upright capsule with
// the measures of CapsuleCollider: queries and ray casts find it, and bodies are pushed out of
// it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class CharacterController final : public Collider {
    QV_TYPE(CharacterController)

public:
    // Where the last move touched something; flags combine.
    enum CollisionFlags : uint8_t { kNone = 0, kSides = 1, kAbove = 2, kBelow = 4 };

    static void DescribeFields(FieldSet<CharacterController>& f);

    float radius = 0.5f;
    float height = 2.0f;

    // Moves by `motion` (world units), colliding; a motion that is not finite moves nothing.
    CollisionFlags Move(const Vector3& motion);
    // Moves at `speed` (world units per second, its y ignored) for the frame time, falling under
    // gravity; returns whether the character stands on something.
    bool SimpleMove(const Vector3& speed);
    // Whether the last move touched something below.
    bool isGrounded() const { return (collisionFlags_ & kBelow) != 0; }
    CollisionFlags collisionFlags() const { return static_cast<CollisionFlags>(collisionFlags_); }

    WorldShape ShapeAt(const WorldPose& pose) const override;

private:
    // Pushes the capsule out of the solid colliders it sinks into and notes what it touches.
    void Depenetrate();
    bool IsSolid(const Collider& other) const;

    uint8_t collisionFlags_ = kNone;
    // Downwards speed gathered by SimpleMove (negative: falling).
    float fallSpeed_ = 0.0f;
    // Query buffer, kept from move to move.
    std::vector<Collider*> found_;
};

}  // namespace engine
