/*
 * Looks up the SDL2_mixer functions by name in the shared library and keeps them in one table of
 * pointers. The first Get builds the static Loaded, whose constructor does the binding; later
 * calls reuse its result, good or bad.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/app/SharedLibrary.h"

namespace engine {
namespace {

struct Loaded {
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
    MixerLibrary functions;
    bool ok = false;

    Loaded() {
        MixerLibrary& f = functions;
        // The chain stops at the first name that fails to bind, so one missing function makes the
        // whole table unavailable.
        ok = library.Bind(f.openAudioDevice, "Mix_OpenAudioDevice") &&
             library.Bind(f.querySpec, "Mix_QuerySpec") &&
             library.Bind(f.allocateChannels, "Mix_AllocateChannels") &&
             library.Bind(f.quickLoadRaw, "Mix_QuickLoad_RAW") &&
             library.Bind(f.freeChunk, "Mix_FreeChunk") &&
             library.Bind(f.playChannel, "Mix_PlayChannel") &&
             library.Bind(f.volume, "Mix_Volume") &&
             library.Bind(f.haltChannel, "Mix_HaltChannel") &&
             library.Bind(f.playing, "Mix_Playing") && library.Bind(f.closeAudio, "Mix_CloseAudio");
    }
};

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string& error) {
    static const Loaded loaded;
    if (!loaded.ok) error = "SDL2_mixer cannot be loaded: " + loaded.library.error();
    return loaded.ok ? &loaded.functions : nullptr;
}

}  // namespace engine
