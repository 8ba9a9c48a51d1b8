// The audio back end over SDL2_mixer: one mixer channel per voice (more are allocated when all
// are busy), per-channel volume, looping, and clips converted once to the device's format.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

struct MixerLibrary;

class SdlAudioBackend final : public AudioBackend {
public:
    // Opens the default output device (loading the mixer first); null, with the reason in
    // `error`, when it cannot.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;

private:
    // A clip in the device's format. The chunk points into `bytes`; the clip is kept alive so
    // its address stays a valid key.
    struct Converted {
        std::shared_ptr<const AudioClip> clip;
        std::vector<unsigned char> bytes;
        Mix_Chunk* chunk = nullptr;
    };

    SdlAudioBackend(const MixerLibrary& mixer, int frequency, unsigned short format, int channels);
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    // A channel that is not playing, or -1 when every channel is busy and no more may be added.
    int FreeChannel();
    // The channel `voice` plays on, or -1 when that channel has gone to another voice.
    int ChannelOf(VoiceId voice) const;

    const MixerLibrary& mix_;
    int frequency_;
    unsigned short format_;
    int channels_;
    std::unordered_map<const AudioClip*, Converted> converted_;
    // The voice each mixer channel last started.
    std::vector<VoiceId> channelVoice_;
    int cursor_ = 0;
    VoiceId serial_ = 0;
};

}  // namespace engine
