// The battle effect templates (resource folder "Effects/"): the unit and boss death bursts,
// which remove themselves, and the squad shield and enlarge aura, which stay until the buff
// that attached them removes them.
#pragma once

#include <filesystem>

namespace artgen {

// Writes the effect templates and their materials under <resources folder>.
void WriteEffectTemplates(const std::filesystem::path& resources);

}  // namespace artgen
