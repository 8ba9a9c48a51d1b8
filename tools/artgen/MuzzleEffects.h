// The muzzle effects, made under a unit's "MainRoot/BulletPoint" and pointing along its +z:
// the rifle flash of every shot, which removes itself, and the held effects that loop while a
// unit keeps firing: the sniper's scope glint and aiming beam, the machine gun's flickering
// barrel, the flamer's jet of fire and the frost gun's spray, each about as long as its reach.
#pragma once

#include <filesystem>

namespace artgen {

// Writes the muzzle effect templates, meshes and clips under <resources folder>.
void WriteMuzzleEffects(const std::filesystem::path& resources);

}  // namespace artgen
