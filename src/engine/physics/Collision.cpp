/*
 * Reads the object through `collider`, which must not be null.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace engine {

GameObject& Collision::gameObject() const {
    return collider->gameObject();
}

}  // namespace engine
