/*
 * Plays clips on SDL2_mixer channels and gives each start an id that encodes its channel. Open
 * starts SDL audio, opens the device and passes the format it really got to the constructor. Play
 * then takes a converted chunk from ChunkFor and an idle channel from FreeChannel, and records the
 * new id in channelVoice_. Stop, IsPlaying and SetVolume go through ChannelOf, which checks that
 * record, so an old id cannot touch a channel that has since been reused.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// Frames per mix: about 12 ms, short enough for a button click to feel immediate.
constexpr int kChunkFrames = 512;
constexpr int kInitialChannels = 32;
// A voice id carries its mixer channel in its low bits.
constexpr int kChannelBits = 8;
// Channel numbers 0 to 255 fit in those bits, which caps how far FreeChannel can grow.
constexpr int kMaxChannels = 1 << kChannelBits;
constexpr VoiceId kChannelMask = kMaxChannels - 1;

// Maps 0..1 onto the mixer's 0..128, rounding to the nearest step: 0.3 gives 38.4 and so 38.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    const MixerLibrary* mix = MixerLibrary::Get(error);
    if (!mix) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (mix->openAudioDevice(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkFrames, nullptr,
                             SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) !=
        0) {
        error = Mix_GetError();
        // Undoes the SDL_InitSubSystem above; after a successful open the destructor does this
        // instead.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    mix->querySpec(&frequency, &format, &channels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(*mix, frequency, format, channels));
}

SdlAudioBackend::SdlAudioBackend(const MixerLibrary& mixer, int frequency, unsigned short format,
                                 int channels)
    : mix_(mixer), frequency_(frequency), format_(format), channels_(channels) {
    channelVoice_.assign(static_cast<size_t>(mix_.allocateChannels(kInitialChannels)), kNoVoice);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Channels halt first because they may still be reading the chunks. Freeing a chunk leaves its
    // samples alone, since the entry's bytes own them.
    mix_.haltChannel(-1);
    for (auto& [key, entry] : converted_) mix_.freeChunk(entry.chunk);
    mix_.closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (const auto it = converted_.find(clip.get()); it != converted_.end()) {
        return it->second.chunk;
    }
    SDL_AudioCVT cvt;
    const int needed =
        SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()),
                          clip->frequency(), format_, static_cast<Uint8>(channels_), frequency_);
    if (needed < 0) return nullptr;
    const size_t size = clip->samples().size() * sizeof(int16_t);
    // The buffer is len_mult times the clip's size because SDL converts in place and may need more
    // room than the source takes.
    Converted entry{clip, std::vector<unsigned char>(size * static_cast<size_t>(cvt.len_mult)),
                    nullptr};
    std::memcpy(entry.bytes.data(), clip->samples().data(), size);
    if (needed == 1) {
        cvt.buf = entry.bytes.data();
        cvt.len = static_cast<int>(size);
        if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
        entry.bytes.resize(static_cast<size_t>(cvt.len_cvt));
    }
    entry.chunk = mix_.quickLoadRaw(entry.bytes.data(), static_cast<Uint32>(entry.bytes.size()));
    if (!entry.chunk) return nullptr;
    // Moving the entry keeps the vector's heap buffer, so the chunk's pointer into it stays valid.
    return converted_.emplace(clip.get(), std::move(entry)).first->second.chunk;
}

// Searches round from cursor_, one past the last channel handed out, and grows when all are busy:
// with 32 busy it asks for 64, returns channel 32 and moves the cursor to 33.
int SdlAudioBackend::FreeChannel() {
    const int count = static_cast<int>(channelVoice_.size());
    for (int i = 0; i < count; ++i) {
        const int channel = (cursor_ + i) % count;
        if (!mix_.playing(channel)) {
            cursor_ = (channel + 1) % count;
            return channel;
        }
    }
    if (count >= kMaxChannels) return -1;
    const int grown = mix_.allocateChannels(std::min(count * 2, kMaxChannels));
    channelVoice_.resize(static_cast<size_t>(grown), kNoVoice);
    cursor_ = count + 1;
    return grown > count ? count : -1;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    const auto channel = static_cast<size_t>(voice & kChannelMask);
    return voice != kNoVoice && channel < channelVoice_.size() && channelVoice_[channel] == voice
               ? static_cast<int>(channel)
               : -1;
}

VoiceId SdlAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, float volume,
                              bool loop) {
    // An empty clip has nothing to play; the mixer refuses empty chunks anyway.
    if (clip->samples().empty()) return kNoVoice;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return kNoVoice;
    const int channel = FreeChannel();
    if (channel < 0) return kNoVoice;
    // The volume is set before the channel starts, so no mixed block has the old volume.
    mix_.volume(channel, MixVolume(volume));
    if (mix_.playChannel(channel, chunk, loop ? -1 : 0) < 0) return kNoVoice;
    // The serial is raised before use and so starts at 1, which keeps ids distinct from kNoVoice.
    // Serial 3 on channel 5 gives 3 * 256 + 5 = 773, and 773 & 255 is 5 again.
    const VoiceId voice = ++serial_ << kChannelBits | static_cast<VoiceId>(channel);
    channelVoice_[static_cast<size_t>(channel)] = voice;
    return voice;
}

void SdlAudioBackend::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    mix_.haltChannel(channel);
    channelVoice_[static_cast<size_t>(channel)] = kNoVoice;
}

void SdlAudioBackend::StopAll() {
    mix_.haltChannel(-1);
    std::fill(channelVoice_.begin(), channelVoice_.end(), kNoVoice);
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // An id stays recorded after its sound ends by itself, so the mixer has to be asked as well.
    return channel >= 0 && mix_.playing(channel) != 0;
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) mix_.volume(channel, MixVolume(volume));
}

}  // namespace engine
