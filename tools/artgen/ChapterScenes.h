// ChapterScenes: the chapter art of the launch page ("UI/ToBattleWindow/ChapterShow/StageShow00"
// to "StageShow11"): small 3D scenes of a chapter's battlefield drawn by the page's render
// camera. The page puts a scene at the camera with no turn, so each scene holds its own view:
// a pitch down onto a ground patch with a sky behind it, a few of the look's obstacles, the
// squad on the left and the enemy on the right, lit by the chapter's time of day.
#pragma once

#include <filesystem>

namespace artgen {

// The layer the page's render camera draws (and no other camera does).
constexpr int kChapterShowLayer = 12;

// Writes the twelve scenes and their materials under <resources folder>; reads the unit and
// obstacle templates found there.
void WriteChapterScenes(const std::filesystem::path& resources);

}  // namespace artgen
