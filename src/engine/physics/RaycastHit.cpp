/*
 * Returns the tag by reference, so the fallback string is static and outlives the call.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace engine {

const std::string& RaycastHit::tag() const {
    static const std::string untagged = "Untagged";
    return collider ? collider->tag() : untagged;
}

}  // namespace engine
