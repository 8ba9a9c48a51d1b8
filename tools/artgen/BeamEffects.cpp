/*
 * Builds the beam effects as JSON object templates and writes each one out as a resource. Every
 * beam is an object with a two-point line whose widths and colours come from a `Line`. Two effects
 * are a single such object, while the laser nests two of them under a root that has no line of its
 * own, so code that sets its points has to reach both children.
 */
#include "BeamEffects.h"

#include <string>

#include "EffectParts.h"
#include "TemplateJson.h"

namespace artgen {

namespace {

// Callers fill this with designated initialisers, which must follow the declaration order, so
// reordering the fields breaks them.
struct Line {
    double startWidth = 0.1;
    double endWidth = 0.1;
    std::string startColor{};  // at the shooter
    std::string endColor{};    // at the target
};

// Two world-space points, both set each frame by code.
Json& AddLine(Json& object, const Line& line) {
    // Both points start at the origin, so the line has no length until they are set. The array
    // still needs its two entries, the first for the start width and colour and the second for the
    // end.
    return AddComponent(
        object, "LineRenderer",
        {{"positions", Json::array({Json::array({0, 0, 0}), Json::array({0, 0, 0})})},
         {"startWidth", line.startWidth},
         {"endWidth", line.endWidth},
         {"startColor", line.startColor},
         {"endColor", line.endColor},
         {"useWorldSpace", true}});
}

Json LineObject(const std::string& name, const Line& line) {
    Json object = Object(name, kEffectLayer);
    Place(object, {});
    AddLine(object, line);
    return object;
}

// The glow is drawn first so that the core shows through it.
Json LaserEyes() {
    Json root = Object("LaserEyes", kEffectLayer);
    Place(root, {});
    AddChild(root, LineObject("Glow", {.startWidth = 0.3,
                                       .endWidth = 0.22,
                                       .startColor = "#FF0838B0",
                                       .endColor = "#E0002880"}));
    // About a third as wide as the glow at both ends (0.09 to 0.3 and 0.07 to 0.22), which leaves
    // a coloured rim on either side.
    AddChild(root, LineObject("Core", {.startWidth = 0.09,
                                       .endWidth = 0.07,
                                       .startColor = "#FFFFFFFF",
                                       .endColor = "#FF5070F0"}));
    return root;
}

}  // namespace

void WriteBeamEffects(const std::filesystem::path& resources) {
    WriteResource(resources, "Effects/LaserEyes", ".json", LaserEyes());
    WriteResource(resources, "Effects/Absorb", ".json",
                  LineObject("Absorb", {.startWidth = 0.24,
                                        .endWidth = 0.12,
                                        .startColor = "#C8FFB8E8",
                                        .endColor = "#28D84CC8"}));
    WriteResource(resources, "Effects/LightChain", ".json",
                  LineObject("LightChain", {.startWidth = 0.16,
                                            .endWidth = 0.16,
                                            .startColor = "#F0F8FFFF",
                                            .endColor = "#78C0FFF0"}));
}

}  // namespace artgen
