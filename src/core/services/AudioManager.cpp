/*
 * Plays clips by name on sources attached to this object. SingletonAwake has to run first: it
 * fetches the player, creates the background and effect sources and fills the dictionary that the
 * play methods search. A play call then reads the volumes, looks up the clip and starts a source.
 * Battle sounds get a new source per call, and finished ones are removed on the next battle call,
 * not when they end.
 */
#include "core/services/AudioManager.h"

#include <algorithm>

#include "core/data/PlayerCtr.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

QV_REGISTER_TYPE(AudioManager, engine::Component);

namespace {
constexpr const char* kAudioFolder = "Audios";

float ToVolume(float percent) {
    return percent / 100.0f;
}

engine::AudioSource& AddSource(engine::GameObject& object, bool playOnAwake, bool loop) {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(playOnAwake);
    source.SetLoop(loop);
    return source;
}
}  // namespace

void AudioManager::SingletonAwake() {
    curPlayer = PlayerCtr::Instance().GetCurPlayerInfo();
    bgAudioSource = &AddSource(gameObject(), true, true);
    audioSourceEffect = &AddSource(gameObject(), false, false);
    currentPlayBattleEffect.clear();
    LoadAudio();
}

void AudioManager::LoadAudio() {
    _soundDictionary.clear();
    for (auto& clip : engine::AudioClip::LoadAll(kAudioFolder)) {
        const std::string name = clip->name();
        // The first clip of a name stays, since try_emplace leaves an existing entry alone. The
        // name is copied beforehand because the warning needs it after the clip may have been
        // moved.
        if (!_soundDictionary.try_emplace(name, std::move(clip)).second) {
            engine::Log::Warning("AudioManager: a second clip named '" + name + "' is ignored");
        }
    }
}

void AudioManager::ReadVolumes() {
    if (curPlayer) {
        curPlayer->GetVolumeInfo(bgmVal, soundVal);
    } else {
        bgmVal = kDefaultVolume;
        soundVal = kDefaultVolume;
    }
}

std::shared_ptr<const engine::AudioClip> AudioManager::FindClip(const std::string& name) const {
    const auto it = _soundDictionary.find(name);
    return it == _soundDictionary.end() ? nullptr : it->second;
}

void AudioManager::PlayBGAudio(const std::string& audioName) {
    ReadVolumes();
    auto clip = FindClip(audioName);
    if (!clip) return;
    bgAudioSource->Stop();
    bgAudioSource->SetClip(std::move(clip));
    bgAudioSource->SetLoop(true);
    bgAudioSource->SetVolume(ToVolume(static_cast<float>(bgmVal)));
    bgAudioSource->Play();
}

void AudioManager::PlayAudioEffect(const std::string& audioEffectName) {
    ReadVolumes();
    auto clip = FindClip(audioEffectName);
    if (!clip) return;
    audioSourceEffect->SetClip(std::move(clip));
    audioSourceEffect->SetVolume(ToVolume(static_cast<float>(soundVal)));
    audioSourceEffect->Stop();
    audioSourceEffect->Play();
}

void AudioManager::PlayBattleAudioEffect(const std::string& audioEffectName) {
    ReadVolumes();
    // Sweep before counting: a finished source left in the list would still count as a copy and
    // could block new ones. Empty references go too, so the count below can dereference each
    // entry.
    std::erase_if(currentPlayBattleEffect, [](const engine::Ref<engine::AudioSource>& source) {
        if (source && source->isPlaying()) return false;
        engine::Object::Destroy(source);
        return true;
    });
    const auto copies =
        std::count_if(currentPlayBattleEffect.begin(), currentPlayBattleEffect.end(),
                      [&audioEffectName](const engine::Ref<engine::AudioSource>& source) {
                          return source->clip() && source->clip()->name() == audioEffectName;
                      });
    // With four copies playing, a fifth starts; with five, the call returns before a source is
    // made. Other clip names are counted separately.
    if (static_cast<size_t>(copies) >= kMaxBattleCopies) return;
    engine::AudioSource& source = AddSource(gameObject(), false, false);
    if (auto clip = FindClip(audioEffectName)) {
        source.SetClip(std::move(clip));
        source.SetVolume(ToVolume(static_cast<float>(soundVal)));
    }
    source.Play();
    currentPlayBattleEffect.emplace_back(&source);
}

void AudioManager::StopBgAudio() {
    bgAudioSource->Stop();
}

void AudioManager::StopEffectAudio() {
    audioSourceEffect->Stop();
}

// Changes only the source: bgmVal stays as it is, and the next PlayBGAudio of a known clip sets
// the volume from the player again.
void AudioManager::RefreshBgmVolume(float newVal) {
    bgAudioSource->SetVolume(ToVolume(newVal));
}

// Battle sources already playing keep the volume they started with.
void AudioManager::RefreshEffectVolume(float newVal) {
    audioSourceEffect->SetVolume(ToVolume(newVal));
}
