// The effects shown where an attack lands, each removing itself within a second: the spark of a
// bullet hitting a unit, the blast of a grenade or bomb (a fireball and scorch about as wide as
// the blast's reach), and the dash's shock wave, a ring racing out along the ground.
#pragma once

#include <filesystem>

namespace artgen {

// Writes the impact effect templates, meshes and clips under <resources folder>.
void WriteImpactEffects(const std::filesystem::path& resources);

}  // namespace artgen
