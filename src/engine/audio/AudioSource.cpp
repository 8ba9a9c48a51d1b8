/*
 * Keeps a source to one voice at a time: Play stops the voice it holds before it asks the device
 * for a new one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"

namespace engine {

QV_REGISTER_TYPE(AudioSource, Component);

void AudioSource::SetVolume(float volume) {
    volume_ = AudioDevice::ClampVolume(volume);
    if (voice_ != kNoVoice) AudioDevice::Current().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    Stop();
    if (!clip_ || !isActiveAndEnabled()) return;
    voice_ = AudioDevice::Current().Play(clip_, volume_, loop_);
}

void AudioSource::Stop() {
    // Returning here also keeps OnDisable and OnDestroy from opening a device for a source that
    // never played.
    if (voice_ == kNoVoice) return;
    AudioDevice::Current().Stop(voice_);
    voice_ = kNoVoice;
}

bool AudioSource::isPlaying() const {
    return voice_ != kNoVoice && AudioDevice::Current().IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

}  // namespace engine
