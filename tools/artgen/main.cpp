// artgen <resources folder>: writes the battle effect templates (Effects/...) and the chapter
// art scenes of the chapter launch page (UI/ToBattleWindow/ChapterShow/...). The output is
// deterministic, so a rerun writes the same bytes.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "ChapterScenes.h"
#include "EffectTemplates.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <resources folder>\n");
        return 2;
    }
    const std::filesystem::path resources = argv[1];
    try {
        artgen::WriteEffectTemplates(resources);
        artgen::WriteChapterScenes(resources);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
