// The world placement the physics module reads from a transform: the one place that turns a
// Transform into position, rotation and scale, so a cached world matrix can replace it easily.
#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;

    // A point given in the object's local space, in world space.
    Vector3 Point(const Vector3& local) const {
        return position + rotation * Vector3::Scale(local, scale);
    }
};

// The transform's placement in the world now.
inline WorldPose WorldPoseOf(const Transform& transform) {
    return {transform.position(), transform.rotation(), transform.lossyScale()};
}

}  // namespace engine
