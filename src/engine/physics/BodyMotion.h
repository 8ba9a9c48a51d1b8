// How bodies move in a physics step: dynamic bodies fall and follow their velocity, and bodies
// are pushed out of the static colliders they sink into.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsScene.h"

namespace engine {

class Rigidbody;

class BodyMotion {
public:
    static constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};

    // Moves a dynamic body by its velocity over `dt` seconds, after gravity has changed it.
    static void Integrate(Rigidbody& body, float dt);
    // Pushes the entry's body out of the static `obstacle` and moves the entry's shape with it.
    // A dynamic body leaves by the shortest way and loses its speed into the obstacle. A
    // kinematic body walks the ground: it is pushed sideways only, and not at all when the
    // shortest way out is up or down (the ground under its feet). Returns whether it moved.
    static bool PushOut(PhysicsScene::Entry& mover, const PhysicsScene::Entry& obstacle);
};

}  // namespace engine
