// The test scene "Scenes/TestScene", where the test behaviours can be tried: the player
// "PlayerRoot/Player00" (tagged "Player") carrying soldier 1003's model with its muzzle fire
// "ShootEffect", walked by the on-screen joystick (TestTPS) and the keys (CharacterDriver);
// the follow camera (CameraController); walls that block the camera's view; the target faced
// while shooting; the cube the "Grab" button carries (FireButtonBehaviour); and the two
// sensitivity sliders. The model's animator plays "Scenes/TestScene/TestSoldier", the soldier's
// controller without its animation events and with a way back from death: the trigger "Reset"
// (while "Die" is off) returns to "Move", and the upper layer returns to "Ready" once "Die" is
// off. Both are built from the soldier's files, which must be written first.
#pragma once

#include <filesystem>

namespace modelgen {

void WriteTestScene(const std::filesystem::path& resources);

}  // namespace modelgen
