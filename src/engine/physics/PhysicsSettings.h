// The project's physics data, read when the engine starts: the layer names
// (Settings/Layers.json) and the layer collision matrix (Settings/Physics.json), both through
// Resources. A missing or malformed file leaves the built-in defaults, which equal the data
// shipped with the game; each problem is reported once per run.
#pragma once

#include <string_view>

#include "engine/physics/LayerCollisionMatrix.h"

namespace engine {

class PhysicsSettings {
public:
    static constexpr std::string_view kLayersPath = "Settings/Layers";
    static constexpr std::string_view kPhysicsPath = "Settings/Physics";

    // Installs the layer names in LayerMask and returns the collision matrix.
    static LayerCollisionMatrix Load();
    // The matrix built into the engine: projectiles ("Default") do not touch each other, nor do
    // own units, enemy units, obstacles or triggers among themselves; obstacles do not touch
    // triggers. Every other pair of layers touches.
    static LayerCollisionMatrix DefaultMatrix();
};

}  // namespace engine
