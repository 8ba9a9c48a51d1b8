// The effects that mark ground: the lingering zone of the summoner, a trigger circle of
// radius 2 that hurts enemies stepping in (its removal is added by code), and the bombers'
// countdown circle, 1 unit across at scale 1 (code scales it to the blast), pulsing red until
// the bomb lands.
#pragma once

#include <filesystem>

namespace artgen {

// Writes the ground effect templates, meshes and clips under <resources folder>.
void WriteGroundEffects(const std::filesystem::path& resources);

}  // namespace artgen
