// PlayerCurStage: where the player controller stands in a run: Login while the player is being
// created or loaded, InGame from the end of start-up on. Saved as a plain 32-bit integer.
#pragma once

#include <cstdint>

#include "engine/serial/Reflection.h"

enum class PlayerCurStage : int32_t {
    Login = 0,
    InGame = 1,
};
QV_SERIAL_ENUM(PlayerCurStage, "PlayerCurStage");
