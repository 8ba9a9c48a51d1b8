// Fixture for the audio tests: an engine world whose audio device is the silent back end (so a
// voice plays for its clip's length on the virtual clock), and clips made in memory.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "support/EngineTest.h"

namespace audio_test {

class AudioTest : public testing_support::EngineTest {
protected:
    AudioTest() { setenv("QV_AUDIO", "silent", 1); }

    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
        const auto frames = static_cast<size_t>(seconds * 1000.0f);
        return std::make_shared<engine::AudioClip>(name, 1000, 1,
                                                   std::vector<int16_t>(frames, 1000));
    }

    engine::AudioDevice& device() { return engine::AudioDevice::Current(); }
};

}  // namespace audio_test
