// The projectile templates "Soldier/Soldier<id>/Bullet<id>" of every kind that fires: a trigger
// sphere with a kinematic body on the default layer (so the shield enemy's trigger meets the
// straight ones), and a body that points along +z, the way a projectile faces as it flies:
// glowing slugs in each kind's colour, the grenadier's grenade, and the bombers' bombs.
#pragma once

#include <filesystem>

namespace artgen {

// Writes the projectile templates and their meshes under <resources folder>.
void WriteBulletTemplates(const std::filesystem::path& resources);

}  // namespace artgen
