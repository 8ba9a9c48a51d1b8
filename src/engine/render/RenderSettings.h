// Scene-wide lighting settings: the ambient light every lit material receives, and the direction
// of the default light used when no Light is enabled.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

struct RenderSettings {
    static inline Color ambientLight{0.45f, 0.45f, 0.5f, 1.0f};
    // The direction the default light shines in when no Light is enabled.
    static inline Vector3 defaultLightDirection{0.35f, -0.8f, 0.5f};
};

}  // namespace engine
