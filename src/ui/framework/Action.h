// Action: the parameterless callback that windows, tips and icons hand around (what to run once
// a window is shown, a confirm button's action, a card's tap).
#pragma once

#include "engine/core/Callback.h"

using Action = engine::Callback<>;
