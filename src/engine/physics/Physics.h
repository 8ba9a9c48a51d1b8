// Physics: the queries over the colliders of the physics world, and the module's overview.
//
// The physics module provides colliders (SphereCollider, CapsuleCollider, BoxCollider), bodies
// (Rigidbody: kinematic or dynamic), the layer collision matrix read from the project's data,
// the physics step with its trigger and collision events (PhysicsWorld, PhysicsEvents) and these
// queries. Queries see enabled colliders of active objects on the layers in `layerMask`,
// triggers included (callers filter by layer), where the objects stood when the physics world
// last took its snapshot: in the last physics step, or at the first query of this frame (see
// PhysicsScene). Colliders come back as pointers, valid until the end of the frame.
#pragma once

#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int kAllLayers = LayerMask::kAllLayers;

    // The colliders that overlap the sphere, in the order the colliders were created.
    static std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius,
                                                int layerMask = kAllLayers);
    // The colliders that overlap the box (half-sizes along its turned axes), in creation order.
    static std::vector<Collider*> OverlapBox(const Vector3& centre, const Vector3& halfExtents,
                                             const Quaternion& rotation = Quaternion::identity,
                                             int layerMask = kAllLayers);
    // Whether any collider overlaps the sphere.
    static bool CheckSphere(const Vector3& centre, float radius, int layerMask = kAllLayers);
    // Whether any collider overlaps the capsule between the centres of its end spheres.
    static bool CheckCapsule(const Vector3& pointA, const Vector3& pointB, float radius,
                             int layerMask = kAllLayers);
    // The nearest collider along the ray within `maxDistance`. Colliders that contain the
    // origin are not hit; a zero direction hits nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = kAllLayers);
    // Every collider along the ray within `maxDistance`, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Mathf::Infinity,
                                              int layerMask = kAllLayers);
};

}  // namespace engine
