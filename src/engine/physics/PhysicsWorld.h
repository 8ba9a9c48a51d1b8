// The physics world: a world service, made when the engine starts, that holds the colliders and
// bodies, reads the layer data, and runs the physics step after every FixedUpdate of each fixed
// step (the FramePhase::Physics hook). A step:
//   1. moves dynamic bodies (gravity, velocity), in body creation order;
//   2. takes every collider's world shape and finds nearby pairs on the ground-plane grid;
//   3. pushes bodies out of static non-trigger colliders: dynamic bodies, and kinematic bodies
//      whose layer touches layer 8 (units blocked by obstacles), pair by pair in the grid's
//      (deterministic) order;
//   4. finds the pairs that overlap (triggers) or touch (within kContactOffset; others) and
//      delivers their events (see PhysicsEvents).
// Pairs count only when their layers touch in the collision matrix, when at least one side
// belongs to a Rigidbody (kinematic or dynamic; static colliders never meet each other) and the
// two do not belong to the same body. Contacts between two kinematic bodies raise collision
// events too.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/PhysicsScene.h"

namespace engine {

class Collider;
class Rigidbody;

class PhysicsWorld final : public WorldService {
public:
    // The layer of map obstacles; kinematic bodies on layers that touch it are blocked.
    static constexpr int kObstacleLayer = 8;
    // Non-trigger colliders closer than this touch.
    static constexpr float kContactOffset = 0.01f;

    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Current() { return World::Current().Service<PhysicsWorld>(); }

    // Loaded from the project's data when the world is made; may be changed at run time.
    LayerCollisionMatrix& collisionMatrix() { return matrix_; }
    PhysicsScene& scene() { return scene_; }

    // One physics step; the world runs it in every fixed step.
    void Step();

    // Joining and leaving, called by colliders and bodies as they are enabled and disabled.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // The collider is being destroyed.
    void Forget(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

private:
    // Whether the entry's body is pushed out of static colliders.
    bool IsBlocked(const PhysicsScene::Entry& e) const;
    void MoveBodies();
    void FindPairs();
    void PushBodies();
    void FindContacts();

    World& world_;
    int hook_ = 0;
    LayerCollisionMatrix matrix_;
    PhysicsScene scene_;
    PhysicsEvents events_;
    // Bodies in creation order.
    std::vector<Rigidbody*> bodies_;
    // Step buffers, kept from step to step.
    std::vector<std::pair<uint32_t, uint32_t>> candidates_;
    std::vector<std::pair<uint32_t, uint32_t>> pairs_;
    std::vector<Rigidbody*> pushed_;
    std::vector<PhysicsEvents::Contact> contacts_;
    std::vector<uint32_t> starts_;
};

}  // namespace engine
