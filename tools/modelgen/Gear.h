// What a unit wears and carries: headgear on the head joint, the weapon on its mount (the torso
// for guns, the right hand for staffs, clubs and bombs), the back gear, a shield.
#pragma once

#include "MaterialBook.h"
#include "Part.h"
#include "UnitKinds.h"

namespace modelgen {

// Builds on the head joint; `h` is the head's diameter.
void AddHeadgear(Part& head, const UnitLook& look, float h, MaterialBook& book);
// Builds the weapon pointing along +z of `mount`; returns the muzzle in the mount's space.
Vec3 AddWeapon(Part& mount, const UnitLook& look, MaterialBook& book);
// Builds on the back joint, reaching along -z.
void AddBack(Part& back, const UnitLook& look, MaterialBook& book);
// A tower shield held in front of the left hand.
void AddShield(Part& hand, const UnitLook& look, MaterialBook& book);
// Whether the weapon sits in the right hand (else on the torso, held with both hands).
bool HeldInHand(Weapon weapon);
// Heavy weapons are held low at the hip.
bool HeldAtHip(Weapon weapon);

}  // namespace modelgen
