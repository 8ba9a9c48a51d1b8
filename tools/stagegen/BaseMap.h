// BaseMap: the battle template "Prefabs/BaseMap": the soldier path graph on its root,
// "ControlRoot" with the joystick, the squad's control point and the parents of units,
// projectiles, effects, pick-ups and obstacles, and "SceneRoot" for the level map.
#pragma once

#include "Node.h"

namespace stagegen {

Node BaseMap();

}  // namespace stagegen
