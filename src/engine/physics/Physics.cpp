/*
 * Answers each query from the scene of the current physics world: the overlap and check calls wrap
 * their arguments in a WorldShape, and Raycast takes its answer from RaycastAll. Layer masks are
 * handed on unchanged, and lists of results come back in fresh vectors owned by the caller.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldShape.h"

namespace engine {

std::vector<Collider*> Physics::OverlapSphere(const Vector3& centre, float radius, int layerMask) {
    std::vector<Collider*> found;
    PhysicsWorld::Current().scene().Overlap(WorldShape::Sphere(centre, radius), layerMask, found);
    return found;
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& centre, const Vector3& halfExtents,
                                           const Quaternion& rotation, int layerMask) {
    std::vector<Collider*> found;
    PhysicsWorld::Current().scene().Overlap(WorldShape::Box(centre, rotation, halfExtents),
                                            layerMask, found);
    return found;
}

bool Physics::CheckSphere(const Vector3& centre, float radius, int layerMask) {
    return PhysicsWorld::Current().scene().AnyOverlap(WorldShape::Sphere(centre, radius),
                                                      layerMask);
}

bool Physics::CheckCapsule(const Vector3& pointA, const Vector3& pointB, float radius,
                           int layerMask) {
    return PhysicsWorld::Current().scene().AnyOverlap(WorldShape::Capsule(pointA, pointB, radius),
                                                      layerMask);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask) {
    const std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask);
    if (hits.empty()) return false;
    // The list is nearest first, so its front is the closest hit. On a miss `hit` keeps what the
    // caller had in it.
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    const Vector3 unit = direction.normalized();
    // Negated so that a NaN distance is turned away along with a negative one; zero and infinity
    // pass. The scene is given the unit vector, so the length of `direction` does not scale the
    // distances.
    if (unit == Vector3::zero || !(maxDistance >= 0.0f)) return hits;
    PhysicsWorld::Current().scene().RaycastAll(origin, unit, maxDistance, layerMask, hits);
    return hits;
}

}  // namespace engine
