// AudioSource: a component that plays one clip at a time on the world's audio device, with its
// own volume, looping and play-on-enable flags. An object may carry several. Disabling or
// destroying the source stops its sound.
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
    QV_TYPE(AudioSource)

public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Takes effect at the next Play; the sound playing now goes on.
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Clamped to 0..1; a sound that is playing changes at once.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    // Whether the source plays its clip each time it becomes enabled and active.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

    // Plays the clip from its start, cutting what this source played before. Without a clip, or
    // while the source is disabled or its object inactive, nothing plays.
    void Play();
    void Stop();
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    VoiceId voice_ = kNoVoice;
};

}  // namespace engine
