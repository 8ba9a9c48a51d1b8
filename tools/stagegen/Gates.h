// Gates: the gates and kill volumes of the hand-made maps. A gate is a frame across half the
// field with a tinted pane and a world-space label board ("Canvas" with "Text", "Icon" and
// "name"); two gates side by side are linked, so taking one removes both. A kill volume is a
// pond whose trigger drowns the enemies that run into it.
#pragma once

#include <string>

#include "Node.h"

namespace stagegen {

// The gate effects, numbered as the battle's ChangeType.
enum class GateEffect { Add = 0, Sub = 1, Mul = 2, Div = 3, Weapon = 4, Random = 5 };

struct GatePlan {
    GateEffect effect = GateEffect::Add;
    // The range the shown number is drawn from.
    int min = 0;
    int max = 0;
    // The soldier kind of a Weapon gate.
    int soldierId = 0;
};

// "Gates": a left and a right gate, linked, across a field of `fieldWidth` at `z`. `path` is
// the slash path of the "Gates" object from its template's root, for the links.
Node GatePair(const std::string& path, const GatePlan& left, const GatePlan& right,
              float fieldWidth, float z);

// A pond of `width` across and `depth` along centred at `at`.
Node KillVolume(const std::string& name, const Vec3& at, float width, float depth);

}  // namespace stagegen
