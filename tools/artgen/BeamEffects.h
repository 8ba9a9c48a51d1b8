// The line effects whose ends code keeps on the shooter and its target: the laser sweep (a red
// core inside a red glow, one line each on the first two children), the green drain beam and
// the blue-white chain of lightning (one line on the root each).
#pragma once

#include <filesystem>

namespace artgen {

// Writes the line effect templates under <resources folder>.
void WriteBeamEffects(const std::filesystem::path& resources);

}  // namespace artgen
