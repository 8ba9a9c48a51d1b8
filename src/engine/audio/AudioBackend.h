// The sound output behind AudioDevice: starts, stops and tracks voices (one clip playing once or
// looping at a volume). Implemented over SDL2_mixer and by a silent stand-in.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

// Identifies one start of a clip; 0 is no voice.
using VoiceId = uint64_t;
inline constexpr VoiceId kNoVoice = 0;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts `clip` (never null) at `volume` (0..1); kNoVoice when it cannot.
    virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    // Stopping a voice that has ended does nothing.
    virtual void Stop(VoiceId voice) = 0;
    virtual void StopAll() = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
};

}  // namespace engine
