// soundgen <resources folder>: synthesises every sound effect of the game into
// <resources folder>/Audios/<clip>.wav (16-bit mono, 22050 Hz).
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "SoundBank.h"
#include "WavWriter.h"

int main(int argc, char** argv) {
    // Wrong usage exits with 2, a failure while running with 1, so scripts can tell them apart.
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <resources folder>\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Audios";
    std::error_code ec;
    // With an error code this overload reports file system failures through ec instead of
    // throwing, and a folder that already exists is no error.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", folder.c_str(),
                     ec.message().c_str());
        return 1;
    }
    // Stops at the first clip that can't be written; those written before it stay on disk.
    for (const soundgen::SoundRecipe& recipe : soundgen::SoundBank()) {
        const std::filesystem::path file = folder / (std::string(recipe.name) + ".wav");
        // Finish must come before ToPcm16, which clips samples beyond full scale.
        const soundgen::Signal sound = soundgen::Finish(recipe.make());
        if (!soundgen::WavWriter::Write(file, sound.ToPcm16(), soundgen::kRate)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%-12s %.2f s  %s\n", recipe.name, static_cast<double>(sound.seconds()),
                    recipe.description);
    }
    return 0;
}
