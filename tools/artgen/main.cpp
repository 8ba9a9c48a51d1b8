// artgen <resources folder>: writes the battle effect templates (Effects/...), the projectile
// templates (Soldier/Soldier<id>/Bullet<id>) and the chapter art scenes of the chapter launch page
// (UI/ToBattleWindow/ChapterShow/...). The output is deterministic, so a rerun writes the same
// bytes.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "BeamEffects.h"
#include "BulletTemplates.h"
#include "ChapterScenes.h"
#include "EffectParts.h"
#include "EffectTemplates.h"
#include "GroundEffects.h"
#include "ImpactEffects.h"
#include "MuzzleEffects.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <resources folder>\n");
        return 2;
    }
    const std::filesystem::path resources = argv[1];
    try {
        artgen::WriteEffectTemplates(resources);
        artgen::WriteVertexMaterials(resources);
        artgen::WriteBulletTemplates(resources);
        artgen::WriteMuzzleEffects(resources);
        artgen::WriteImpactEffects(resources);
        artgen::WriteGroundEffects(resources);
        artgen::WriteBeamEffects(resources);
        artgen::WriteChapterScenes(resources);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
