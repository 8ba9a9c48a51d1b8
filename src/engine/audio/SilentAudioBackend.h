// The audio back end used when no sound device exists (CI, headless runs) or QV_AUDIO=silent:
// it plays nothing, but a voice counts as playing for its clip's length on the engine's real-time
// clock (Time::realtimeSinceStartup, virtual in headless runs), or until stopped when it loops.
#pragma once

#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
public:
    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    void StopAll() override { voices_.clear(); }
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId, float) override {}

private:
    // Live voices by id, with the real time at which each ends.
    std::unordered_map<VoiceId, double> voices_;
    VoiceId last_ = kNoVoice;
};

}  // namespace engine
