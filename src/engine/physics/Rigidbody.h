// Rigid bodies: the colliders on a body's object and below it move with it and raise events
// with the colliders they meet. A kinematic body is moved only by its transform; a dynamic one
// (not kinematic) falls under gravity, moves by its velocity each physics step and is pushed
// out of the static colliders it sinks into. A disabled body still holds its colliders, but a
// dynamic one stops moving.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

template <class C>
class FieldSet;
class PhysicsWorld;

class Rigidbody final : public Component {
    QV_TYPE(Rigidbody)

public:
    Rigidbody();
    ~Rigidbody() override;
    static void DescribeFields(FieldSet<Rigidbody>& f);

    bool isKinematic = false;
    // Dynamic bodies only.
    bool useGravity = true;
    // World units per second; dynamic bodies only.
    Vector3 velocity = Vector3::zero;

    // The Rigidbody on the transform's object or its nearest ancestor, or null.
    static Rigidbody* Of(const Transform& transform);
    // Rises whenever a Rigidbody is made or destroyed: while it and a transform's change count
    // stay the same, Of(transform) gives the same answer.
    static uint64_t generation() { return generation_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline uint64_t generation_ = 0;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
