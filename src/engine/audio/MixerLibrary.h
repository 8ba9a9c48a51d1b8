// MixerLibrary: the SDL2_mixer functions the sound back end uses, bound from the library when a
// sound device is first opened rather than linked, so silent runs never load the mixer and its
// many decoder libraries.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace engine {

struct MixerLibrary {
    decltype(&Mix_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;

    // The library, opened and bound on the first call; null, with the reason in `error`, when
    // that failed (every later call fails the same way).
    static const MixerLibrary* Get(std::string& error);
};

}  // namespace engine
