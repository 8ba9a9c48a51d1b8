// The figure of a unit: a jointed body of primitive parts (hips, legs, torso, head, arms) in the
// kind's proportions and colours, carrying its headgear, weapon and back gear. Clips move the
// joints at the paths below (from the animator's object, MeshRoot).
#pragma once

#include <string>

#include "MaterialBook.h"
#include "Part.h"
#include "UnitKinds.h"

namespace modelgen {

namespace rig {
inline const std::string kModel = "Model";
inline const std::string kHips = "Model/Hips";
inline const std::string kTorso = "Model/Hips/Torso";
inline const std::string kHead = "Model/Hips/Torso/Head";
inline const std::string kArmL = "Model/Hips/Torso/ArmL";
inline const std::string kArmR = "Model/Hips/Torso/ArmR";
inline const std::string kLegL = "Model/Hips/LegL";
inline const std::string kLegR = "Model/Hips/LegR";
}  // namespace rig

struct BuiltModel {
    // "Model", the first child of MeshRoot.
    Part model;
    // The weapon's joint (a clip recoils it), from MeshRoot.
    std::string weaponPath;
    // Where shots leave, in MeshRoot space.
    Vec3 muzzle;
    // Top of the figure and its half width, for the collider.
    float height = 1.0f;
    float radius = 0.3f;
};

BuiltModel BuildModel(const UnitLook& look, MaterialBook& book);

// The point `local` of the part at `path` (from `root`'s children) in `root`'s space.
Vec3 PointOf(const Part& root, const std::string& path, Vec3 local);

// The colour darkened (f < 1) or lightened (f > 1).
Colour Shade(Colour c, float f);

}  // namespace modelgen
