// The world's sound output: plays clips at a volume, many at once (they mix), once or looping,
// and tracks each start as a voice that can be stopped, re-levelled and asked whether it still
// plays. It opens the default device through SDL2_mixer; when none can be opened, or when the
// environment sets QV_AUDIO=silent, a silent back end stands in. Every play is also kept in a
// short history of what was played, so tests and diagnostics can see the sounds of a run.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/World.h"

namespace engine {

struct PlayedSound {
    std::string clip;
    // After clamping to 0..1.
    float volume = 0.0f;
    bool loop = false;
};

class AudioDevice final : public WorldService {
public:
    AudioDevice();

    // The device of the current world (opened on first use).
    static AudioDevice& Current() { return World::Current().Service<AudioDevice>(); }

    // Starts `clip` at `volume`, clamped to 0..1. A null clip plays nothing and gives kNoVoice.
    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop = false);
    // Stopping kNoVoice or a voice that has ended does nothing.
    void Stop(VoiceId voice);
    void StopAll();
    bool IsPlaying(VoiceId voice) const;
    // Changes the volume (clamped to 0..1) of a voice that still plays.
    void SetVolume(VoiceId voice, float volume);

    // True when nothing reaches a speaker.
    bool silent() const { return silent_; }
    // The most recent plays, oldest first (at most kHistoryLength).
    const std::deque<PlayedSound>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

    static constexpr size_t kHistoryLength = 256;

    // Volumes outside 0..1 (and NaN) are brought into range.
    static float ClampVolume(float volume);

private:
    std::unique_ptr<AudioBackend> backend_;
    bool silent_ = false;
    std::deque<PlayedSound> played_;
};

}  // namespace engine
