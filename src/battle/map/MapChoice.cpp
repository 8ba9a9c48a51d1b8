/*
 * Maps a difficulty to a build kind, a template path and a layout flag by testing ranges in order:
 * below 0, exactly 0, 1 to 6, exactly 7, then everything above.
 */
#include "battle/map/MapChoice.h"

namespace {
constexpr int32_t kPercent = 100;
constexpr int32_t kTutorialDiff = 7;
}  // namespace

MapChoice MapChoice::For(int32_t diff, int32_t mapSize, const Draw& draw) {
    if (diff < 0) return {};
    if (diff == 0) return Generated(mapSize, true, draw);
    if (diff < kTutorialDiff) {
        // The chance is drawn before the look, so a scripted source has to supply them in that
        // order. A draw of 19 loads the custom map and no look is drawn; a draw of 20 goes on to
        // Generated, which draws one.
        if (draw(0, kPercent) < kCustomChance) {
            return {Build::Custom, CustomPath(mapSize), -1, false};
        }
        return Generated(mapSize, false, draw);
    }
    if (diff == kTutorialDiff) return {Build::Custom, TutorialPath(), -1, false};
    // Difficulties 8 and up: a hand-made map of that difficulty with its own spawn and finish.
    return {Build::Custom, HardPath(diff, mapSize), -1, true};
}

MapChoice MapChoice::Generated(int32_t mapSize, bool isShop, const Draw& draw) {
    const int32_t mapType = draw(0, kMapTypes);
    return {Build::Generated, GeneratedPath(mapType, mapSize), mapType, isShop};
}

std::string MapChoice::GeneratedPath(int32_t mapType, int32_t mapSize) {
    return "Stage/Map" + std::to_string(mapType) + "/Ground0" + std::to_string(mapSize);
}

std::string MapChoice::CustomPath(int32_t mapSize) {
    return "Stage/Map0-1/Ground0" + std::to_string(mapSize);
}

std::string MapChoice::TutorialPath() {
    return "Stage/Map2-1/Ground07";
}

std::string MapChoice::HardPath(int32_t diff, int32_t mapSize) {
    return "Stage/Map" + std::to_string(diff) + "/Ground0" + std::to_string(mapSize);
}
