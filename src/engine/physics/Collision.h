// What OnCollisionEnter and OnCollisionExit report: the other collider of a contact, its body,
// and where they touched (for an exit: where they last touched).
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
    // The other collider.
    Collider* collider = nullptr;
    // The other collider's body, or null when it is static.
    Rigidbody* rigidbody = nullptr;
    // A point where the two touch.
    Vector3 point;
    // Unit direction from the other collider towards the receiving one.
    Vector3 normal;

    // The other collider's object.
    GameObject& gameObject() const;
};

}  // namespace engine
