// MapExtent: the field of a map size: 4 x 4 unit cells, W across and H along, centred on the
// origin, with the spawn pad at the near end and the finish zone at the far (+z) end where the
// map builder places them.
#pragma once

namespace stagegen {

constexpr int kMapSizes = 5;
constexpr float kCell = 4.0f;

struct Extent {
    int across = 0;
    int along = 0;
    float width() const { return kCell * static_cast<float>(across); }
    float length() const { return kCell * static_cast<float>(along); }
    float spawnZ() const { return 2.0f - 2.0f * static_cast<float>(along); }
    float finishZ() const { return 2.0f * static_cast<float>(along) - 2.0f; }
};

// The extent of map size 1 to 5; throws std::invalid_argument outside them.
Extent ExtentOf(int mapSize);

}  // namespace stagegen
