// ThirdSdkCore: the facade for following the game's account on the short-video platform and for
// vibration. Neither is available: nothing happens and no callback ever runs.
#pragma once

#include "engine/core/Callback.h"
#include "platform/VibrateType.h"

class ThirdSdkCore {
public:
    static void FollowDouYin(const engine::Callback<>& /*success*/,
                             const engine::Callback<>& /*fail*/) {}
    static void Vibrate(VibrateType /*type*/) {}
};
