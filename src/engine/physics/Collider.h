// Colliders: the shape of an object in the physics world. A collider takes part while it is
// enabled and its object is active: in the queries of Physics, in the trigger and collision
// events of the physics step, and in pushing bodies out of static colliders. A collider with a
// Rigidbody on its object or an ancestor belongs to that body; without one it is static.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WorldPose.h"
#include "engine/physics/WorldShape.h"

namespace engine {

template <class C>
class FieldSet;
class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
    QV_TYPE(Collider)

public:
    Collider();
    static void DescribeFields(FieldSet<Collider>& f);

    // A trigger reports overlaps (OnTrigger...) and never blocks or pushes anything.
    bool isTrigger = false;
    // The shape's centre in the object's local space.
    Vector3 center = Vector3::zero;

    // The body this collider belongs to: the Rigidbody on its object or nearest ancestor, or
    // null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // The world-space bounds of the shape where the object is now.
    Bounds bounds() const;
    // The shape in world space at `pose`, the placement of this collider's object.
    virtual WorldShape ShapeAt(const WorldPose& pose) const = 0;
    // Colliders are numbered in the order they were created.
    uint32_t creationIndex() const { return creationIndex_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class PhysicsEvents;
    uint32_t creationIndex_;
    // The physics world this collider joined, once it was first enabled.
    PhysicsWorld* world_ = nullptr;
    // Currently in the physics world.
    bool registered_ = false;
};

}  // namespace engine
