/*
 * Holds the fixed table that pairs battle maps with times of day and lists the units and obstacles
 * of each chapter. The rows point at the shared map and time constants, so changing one constant
 * changes every chapter that uses it.
 */
#include "ChapterLooks.h"

namespace artgen {

namespace {

const MapLook kField{"Map0", "Material/Stage/Grass", "Material/Stage/GrassStripe",
                     "Material/Stage/Dirt"};
const MapLook kDesert{"Map1", "Material/Stage/Sand", "Material/Stage/SandStripe",
                      "Material/Stage/SandDark"};
const MapLook kSnow{"Map2", "Material/Stage/SnowShade", "Material/Stage/SnowOuter",
                    "Material/Stage/ConcreteDark"};

const TimeOfDay kDay{"Day", {1.0, 1.0, 1.0}, "#5FA4E0FF", "#B9DDF2FF", "#FFF8EEFF",
                     1.0,   {50, -35, 0}};
const TimeOfDay kDusk{"Dusk", {1.0, 0.8, 0.62}, "#5B4A8CFF", "#F2A25AFF", "#FFB070FF",
                      1.0,    {18, 65, 0}};
// The only time of day that sets lamps, which is what makes the scene builder add a camp fire.
const TimeOfDay kNight{"Night", {0.46, 0.54, 0.78}, "#0E1630FF", "#2C3E66FF", "#8FA8FFFF",
                       0.55,    {55, 150, 0},       true};
const TimeOfDay kDawn{"Dawn", {0.96, 0.86, 0.9}, "#7C9BD6FF", "#F5C2B8FF", "#FFD9C8FF",
                      0.85,   {22, -70, 0}};

}  // namespace

const std::array<ChapterLook, 12>& ChapterLooks() {
    // The map follows index % 3 and the time of day index / 3: index 7 gives 1 and 2, the desert
    // at night. The lists are squad, enemies and obstacles, and none may exceed three entries,
    // because the scene builder has three spots for each.
    static const std::array<ChapterLook, 12> looks = {{
        {&kField, &kDay, {1001, 1002, 1001}, {2001, 2001, 2004}, {51, 54, 58}},
        {&kDesert, &kDay, {1003, 1001, 1004}, {2001, 2002, 2004}, {52, 55, 60}},
        {&kSnow, &kDay, {1005, 1002, 1006}, {2002, 2003, 2001}, {53, 57, 61}},
        {&kField, &kDusk, {1007, 1003, 1004}, {2003, 2004, 2005}, {56, 59, 63}},
        {&kDesert, &kDusk, {1008, 1005, 1001}, {2005, 2002, 2001}, {51, 58, 64}},
        {&kSnow, &kDusk, {1010, 1006, 1002}, {2006, 2001, 2004}, {54, 62, 65}},
        {&kField, &kNight, {1011, 1007, 1003}, {2007, 2003, 2001}, {52, 57, 60}},
        {&kDesert, &kNight, {1013, 1008, 1005}, {2005, 2007, 2002}, {53, 56, 61}},
        {&kSnow, &kNight, {1014, 1010, 1004}, {2003, 2005, 2007}, {55, 59, 63}},
        {&kField, &kDawn, {1015, 1011, 1006}, {2007, 2002, 2005}, {51, 62, 65}},
        {&kDesert, &kDawn, {1013, 1014, 1009}, {2003, 2007, 2004}, {54, 57, 64}},
        {&kSnow, &kDawn, {1015, 1010, 1011}, {2006, 2007, 2005}, {52, 58, 60}},
    }};
    return looks;
}

}  // namespace artgen
