/*
 * Looks up colours by name in a fixed table and remembers which ones were asked for. Paint checks
 * a name, records it in the set behind Used and returns the material path; UsedMaterials later
 * turns that set into the material definitions. The set is shared by the whole process and is
 * never emptied here, so UsedMaterials has to run after the last Paint call whose material it
 * should include.
 */
#include "Palette.h"

#include <set>
#include <stdexcept>

namespace stagegen {

namespace {

// One table row. The last two hex digits are the alpha: FF on the lit and unlit rows, lower on the
// transparent ones, as in the 70 that ends AreaMark's colour. The pointers refer to string
// literals, so a row can be used for as long as the program runs.
struct Colour {
    const char* name;
    const char* hex;
    const char* shader;
};

// Lit colours are chosen a little darker than they should read: the sun on a top face adds
// about a tenth.
constexpr Colour kColours[] = {
    // Shared materials.
    {"Wood", "#8A5A32FF", "lit"},
    {"WoodDark", "#5E3B1EFF", "lit"},
    {"WoodLight", "#B38150FF", "lit"},
    {"Metal", "#70777CFF", "lit"},
    {"MetalDark", "#3E4347FF", "lit"},
    {"Rust", "#9A4A26FF", "lit"},
    {"Stone", "#8C8B84FF", "lit"},
    {"StoneDark", "#66655EFF", "lit"},
    {"StoneLight", "#B3B0A6FF", "lit"},
    {"White", "#E6E6E2FF", "lit"},
    {"Black", "#2A2A2CFF", "lit"},
    {"Red", "#B8342CFF", "lit"},
    {"Blue", "#2F5F9EFF", "lit"},
    {"Yellow", "#E2B23AFF", "lit"},
    {"Orange", "#D9772BFF", "lit"},
    {"Glass", "#5C88A8FF", "lit"},
    {"Tyre", "#262626FF", "lit"},
    // Grass field.
    {"Grass", "#6FA640FF", "lit"},
    {"GrassStripe", "#65993AFF", "lit"},
    {"GrassOuter", "#5B8C35FF", "lit"},
    {"GrassTuft", "#4F8A2EFF", "lit"},
    {"Dirt", "#8C6A43FF", "lit"},
    {"DirtLight", "#A68457FF", "lit"},
    {"Leaf", "#3F7F2EFF", "lit"},
    {"LeafLight", "#5C9C38FF", "lit"},
    {"LeafDark", "#2F6324FF", "lit"},
    {"Pine", "#2E5E34FF", "lit"},
    {"Hay", "#D2AE55FF", "lit"},
    {"FlowerRed", "#D8473AFF", "lit"},
    {"FlowerYellow", "#F0CF46FF", "lit"},
    {"FlowerWhite", "#F2F0E6FF", "lit"},
    {"Mushroom", "#C8402FFF", "lit"},
    {"Water", "#3F86B8FF", "lit"},
    // Desert.
    {"Sand", "#D9B878FF", "lit"},
    {"SandStripe", "#CFAD6CFF", "lit"},
    {"SandOuter", "#C7A163FF", "lit"},
    {"SandDark", "#B08A52FF", "lit"},
    {"Sandstone", "#C4804AFF", "lit"},
    {"SandstoneDark", "#A3653AFF", "lit"},
    {"SandstoneLight", "#D99D63FF", "lit"},
    {"Cactus", "#4F8A3EFF", "lit"},
    {"CactusDark", "#3E7232FF", "lit"},
    {"Canvas", "#BFA77AFF", "lit"},
    {"CanvasDark", "#9C8860FF", "lit"},
    {"Adobe", "#C99A6BFF", "lit"},
    {"Palm", "#4E8F3AFF", "lit"},
    {"PalmTrunk", "#8B6A44FF", "lit"},
    {"Bone", "#EDE6D2FF", "lit"},
    {"Olive", "#6B7340FF", "lit"},
    // Snow town.
    {"Snow", "#E6ECF1FF", "lit"},
    {"SnowStripe", "#DCE3EAFF", "lit"},
    {"SnowOuter", "#D2DBE4FF", "lit"},
    {"SnowShade", "#C4CFDAFF", "lit"},
    {"Ice", "#A9D2E6FF", "lit"},
    {"IceDark", "#7FB3CFFF", "lit"},
    {"Asphalt", "#5A5E64FF", "lit"},
    {"Concrete", "#9EA2A4FF", "lit"},
    {"ConcreteDark", "#7D8184FF", "lit"},
    {"Brick", "#9A4D3AFF", "lit"},
    {"PineSnow", "#2F5A45FF", "lit"},
    {"CarRed", "#A8322DFF", "lit"},
    {"CarBlue", "#33588FFF", "lit"},
    {"CarYellow", "#D6A531FF", "lit"},
    {"Lamp", "#FFE9A8FF", "unlit"},
    // Markers, pads, the helicopter and the shops.
    {"AreaMark", "#7A2A2270", "transparent"},
    {"PadConcrete", "#8E9296FF", "lit"},
    {"PadStripe", "#E8C03AFF", "lit"},
    {"PadWhite", "#EDEDEDFF", "lit"},
    {"FinishGlow", "#5CF08AFF", "unlit"},
    {"FinishHalo", "#5CF08A60", "transparent"},
    {"ControlMark", "#8FE6FF70", "transparent"},
    {"ArrowGlow", "#FFD24AFF", "unlit"},
    {"HeliBody", "#566B3AFF", "lit"},
    {"HeliDark", "#3B4B29FF", "lit"},
    {"HeliGlass", "#2E4A60FF", "lit"},
    {"Rotor", "#2B2B2BFF", "lit"},
    {"AwningBlue", "#2F74C8FF", "lit"},
    {"AwningRed", "#C8402FFF", "lit"},
    {"AwningGold", "#E0A82EFF", "lit"},
    {"AwningWhite", "#F2EFE6FF", "lit"},
    {"Potion", "#9B5CE0FF", "unlit"},
    // Gates and ponds.
    {"GateBlue", "#3FA0FF80", "transparent"},
    {"GateRed", "#FF4A3A80", "transparent"},
    {"GateGreen", "#4FE07A80", "transparent"},
    {"GateViolet", "#B46BFF80", "transparent"},
    {"WaterDeep", "#2C6E9EFF", "lit"},
    // Pick-ups.
    {"CoinGold", "#E8AE1CFF", "lit"},
    {"CoinDark", "#B97E0EFF", "lit"},
    {"CoinShine", "#FFE27AFF", "unlit"},
    {"Gem", "#45C8F2FF", "lit"},
    {"GemDeep", "#1E8CCBFF", "lit"},
    {"GemShine", "#D8F6FFFF", "unlit"},
    {"BoostRing", "#C8561AFF", "lit"},
    {"BoostCore", "#FF8A24FF", "unlit"},
    {"BoostArrow", "#FFF2B0FF", "unlit"},
    {"ShieldBlue", "#2A74D8FF", "lit"},
    {"ShieldRim", "#D9DEE3FF", "lit"},
};

// The set is created on the first call, so it exists whenever Paint needs it, whatever the order
// of static initialisation. Being a set, it holds a name once however many pieces use it.
std::set<std::string>& Used() {
    static std::set<std::string> used;
    return used;
}

// Compares the text, case included, row by row, and gives nullptr for an unknown name. If a name
// stood in the table twice, the first row would win.
const Colour* Find(std::string_view name) {
    for (const Colour& c : kColours) {
        if (name == c.name) return &c;
    }
    return nullptr;
}

}  // namespace

// The check comes before the insert, so a rejected name leaves no trace and the set holds only
// names from the table. "Grass" gives "Material/Stage/Grass".
std::string Palette::Paint(std::string_view name) {
    if (!Find(name)) throw std::invalid_argument("no colour named " + std::string(name));
    Used().insert(std::string(name));
    return "Material/Stage/" + std::string(name);
}

// Returns a snapshot; names painted afterwards appear only in the next call's result.
std::map<std::string, nlohmann::json> Palette::UsedMaterials() {
    std::map<std::string, nlohmann::json> out;
    for (const std::string& name : Used()) {
        // Find cannot return nullptr here, because Paint is the only writer of the set and throws
        // on names the table lacks.
        const Colour* c = Find(name);
        // The key must be built exactly as Paint builds its path, or the pieces would name
        // materials that are not in the map.
        out["Material/Stage/" + name] = {{"shader", c->shader}, {"color", c->hex}};
    }
    return out;
}

}  // namespace stagegen
