// ChapterLooks: what each of the twelve chapter art scenes shows: one of the three battle map
// looks, a time of day (light, sky and a tint over every colour) and the units of both sides
// that stand in it, with a few of that look's obstacles around them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "MaterialTinter.h"
#include "TemplateJson.h"

namespace artgen {

// The ground of a battle map look, in the stage content's paints.
struct MapLook {
    std::string folder;  // "Map0" .. "Map2"
    std::string ground;
    std::string stripe;
    std::string path;  // the worn track across the field
};

struct TimeOfDay {
    std::string tone;  // folder of the tinted materials
    Tint tint;
    std::string skyTop;
    std::string skyHorizon;
    std::string lightColor;
    double lightIntensity = 1.0;
    Vec3 sunEuler;  // the light shines along this rotation's forward axis
    bool lamps = false;
};

struct ChapterLook {
    const MapLook* map;
    const TimeOfDay* time;
    std::vector<int> squad;
    std::vector<int> enemies;
    std::vector<int> obstacles;  // MultiProps codes, 51..65
};

// The twelve chapters in order ("StageShow00" .. "StageShow11").
const std::array<ChapterLook, 12>& ChapterLooks();

}  // namespace artgen
