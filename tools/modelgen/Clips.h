// The animator controllers of the units. The model's animator (on MeshRoot) has two layers:
//   "Base Layer": "Move", a blend of idle, walk, run, back and side steps on "MoveHorizontal" and
//                 "MoveVertical"; "Die" once "Die" is set.
//   "Upper":      "Ready" (the base layer shows), "Shoot" (the kind's attack, looping while
//                 "Shoot" is set, at the speed "Multiplier", raising "AttackFinish" when the shot
//                 leaves and "AttackOver" at its end), "Attack" (the dash, on the trigger
//                 "Attack", for the charger), "Dead".
// The boss's mortar has its own animator with the "Shoot" clip that recoils the barrel.
#pragma once

#include <nlohmann/json.hpp>

#include "Rig.h"
#include "UnitKinds.h"

namespace modelgen {

// The controller of the model's animator; `meshRoot` holds the built model as its child.
nlohmann::json ModelController(const UnitLook& look, const BuiltModel& model, const Part& meshRoot);
// The controller of the boss mortar's animator (curves from the mortar's own object).
nlohmann::json MortarController(const UnitLook& look);

}  // namespace modelgen
