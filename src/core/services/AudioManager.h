// AudioManager: the game's sounds by clip name. It loads every clip of the resource folder
// "Audios" once and plays them on sources of its own object: a looping background source, one
// interface-effect source on which each new sound cuts the last, and a pool of one-shot battle
// sources that overlap, at most five copies of one clip at a time. Volumes are the player's saved
// music and sound settings (0..100), read on every play call.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/services/SceneSingleton.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
class PlayerModel;

class AudioManager final : public SceneSingleton<AudioManager> {
    QV_TYPE(AudioManager)

public:
    // Copies of one battle clip that may sound at once.
    static constexpr size_t kMaxBattleCopies = 5;
    // The volume used while there is no player.
    static constexpr int32_t kDefaultVolume = 50;

    // Fills a new dictionary with every clip under "Audios", keyed by clip name.
    void LoadAudio();
    // Unknown names do nothing.
    void PlayBGAudio(const std::string& audioName);
    void PlayAudioEffect(const std::string& audioEffectName);
    // Plays on a new pooled source; an unknown name still pools a silent source.
    void PlayBattleAudioEffect(const std::string& audioEffectName);
    void StopBgAudio();
    void StopEffectAudio();
    // The source's volume becomes newVal / 100 (the settings sliders).
    void RefreshBgmVolume(float newVal);
    void RefreshEffectVolume(float newVal);

protected:
    void SingletonAwake() override;

private:
    // Reads bgmVal and soundVal from the player, or the default without one.
    void ReadVolumes();
    std::shared_ptr<const engine::AudioClip> FindClip(const std::string& name) const;

    std::unordered_map<std::string, std::shared_ptr<const engine::AudioClip>> _soundDictionary;
    std::shared_ptr<PlayerModel> curPlayer;
    int32_t bgmVal = kDefaultVolume;
    int32_t soundVal = kDefaultVolume;
    engine::Ref<engine::AudioSource> bgAudioSource;
    engine::Ref<engine::AudioSource> audioSourceEffect;
    std::vector<engine::Ref<engine::AudioSource>> currentPlayBattleEffect;
};
