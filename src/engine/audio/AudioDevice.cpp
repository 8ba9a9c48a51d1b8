/*
 * Passes sound requests to one back end, chosen once in the constructor: SDL, or the silent one
 * when silence is requested or no device opens. backend_ is therefore set before any other method
 * runs. Play and the voice methods clamp volumes and filter out null clips and kNoVoice before
 * they call it.
 */
#include "engine/audio/AudioDevice.h"

#include <cstdlib>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

bool SilenceRequested() {
    const char* mode = std::getenv("QV_AUDIO");
    // getenv gives null when the variable is unset, and a string_view must not be built from null.
    return mode && std::string_view(mode) == "silent";
}

}  // namespace

AudioDevice::AudioDevice() {
    if (!SilenceRequested()) {
        std::string error;
        backend_ = SdlAudioBackend::Open(error);
        if (!backend_) Log::Info("Audio: no sound device (" + error + "); sounds are silent");
    }
    if (!backend_) {
        backend_ = std::make_unique<SilentAudioBackend>();
        silent_ = true;
    }
}

float AudioDevice::ClampVolume(float volume) {
    // Written so that NaN fails both tests and becomes 0.
    if (!(volume > 0.0f)) return 0.0f;
    return volume < 1.0f ? volume : 1.0f;
}

VoiceId AudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip) return kNoVoice;
    volume = ClampVolume(volume);
    // Dropping the oldest entry first keeps the history at 256 or fewer. A play is recorded even
    // when the back end then returns kNoVoice.
    if (played_.size() == kHistoryLength) played_.pop_front();
    played_.push_back(PlayedSound{clip->name(), volume, loop});
    return backend_->Play(clip, volume, loop);
}

void AudioDevice::Stop(VoiceId voice) {
    if (voice != kNoVoice) backend_->Stop(voice);
}

void AudioDevice::StopAll() {
    backend_->StopAll();
}

bool AudioDevice::IsPlaying(VoiceId voice) const {
    return voice != kNoVoice && backend_->IsPlaying(voice);
}

void AudioDevice::SetVolume(VoiceId voice, float volume) {
    if (voice != kNoVoice) backend_->SetVolume(voice, ClampVolume(volume));
}

}  // namespace engine
