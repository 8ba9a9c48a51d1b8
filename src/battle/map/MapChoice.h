// MapChoice: which level map a battle loads and how MapCreate lays it out, from the level's
// difficulty and map size. Random draws come from the caller, so the table can be driven by a
// scripted source; the game passes GameTools::GetRandomNum.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct MapChoice {
    // How the map instance is laid out: not at all, generated (MapCreate::CreateMap) or hand-made
    // (MapCreate::CreateCustomMap).
    enum class Build { None, Generated, Custom };

    // An integer in [min, maxExclusive).
    using Draw = std::function<int32_t(int32_t min, int32_t maxExclusive)>;

    // Difficulties 1 to 6 load the hand-made map when a draw of 0 to 99 is below this.
    static constexpr int32_t kCustomChance = 20;
    // Number of generated map looks (0 to 2).
    static constexpr int32_t kMapTypes = 3;

    Build build = Build::None;
    // Resource path of the map template ("Stage/Map1/Ground02"); empty with Build::None.
    std::string path;
    // The drawn look of a generated map; -1 when none was drawn.
    int32_t mapType = -1;
    // Generated: the shop-stop layout. Custom: the map's own spawn area and finish zone.
    bool flag = false;

    // The map of a level of difficulty `diff` and size `mapSize`.
    static MapChoice For(int32_t diff, int32_t mapSize, const Draw& draw);
    // A generated map of a freshly drawn look.
    static MapChoice Generated(int32_t mapSize, bool isShop, const Draw& draw);

    // "Stage/Map" + look + "/Ground0" + size.
    static std::string GeneratedPath(int32_t mapType, int32_t mapSize);
    // "Stage/Map0-1/Ground0" + size: the hand-made maps of difficulties 1 to 6.
    static std::string CustomPath(int32_t mapSize);
    // "Stage/Map2-1/Ground07": the tutorial map of difficulty 7.
    static std::string TutorialPath();
    // "Stage/Map" + difficulty + "/Ground0" + size: the hand-made maps of difficulties 8 and up.
    static std::string HardPath(int32_t diff, int32_t mapSize);
};
