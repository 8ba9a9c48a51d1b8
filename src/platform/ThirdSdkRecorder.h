// ThirdSdkRecorder: the screen-recording facade. Recording and sharing are not available:
// nothing is recorded, StopRecord answers false and no share callback ever runs.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Callback.h"

namespace engine {
class Texture;
}  // namespace engine

class ThirdSdkRecorder {
public:
    // The still picture of the recording the record window shows: none, as nothing renders one.
    static inline std::shared_ptr<engine::Texture> renderTexture;

    static void StartRecord() {}
    // Whether a finished recording is available: never.
    static bool StopRecord() { return false; }
    static void ShareRecord(const engine::Callback<>& /*success*/,
                            const engine::Callback<>& /*fail*/,
                            const engine::Callback<>& /*cancel*/) {}
    static void ShareVideoAfterLogin(std::string_view /*code*/, std::string_view /*anonymousCode*/,
                                     bool /*isLogin*/) {}
};
