// The unit kinds: for each id, how its model looks (proportions, colours, headgear, weapon, what
// it carries) and how its attack moves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MaterialBook.h"

namespace modelgen {

enum class Headgear { Helmet, Cap, Visor, Hood, PilotCap, Horns, Mask, Crown, Bandana, Crest };
enum class Weapon {
    Rifle,
    Shotgun,
    Launcher,
    Sniper,
    Railgun,
    Minigun,
    Flamer,
    Tesla,
    Gauntlets,
    Staff,
    Laser,
    TriGun,
    FrostGun,
    Drainer,
    Club,
    Bomb,
    Mortar
};
enum class Back {
    None,
    Pack,
    Tanks,
    AmmoBox,
    Jetpack,
    Radio,
    IceTank,
    DrainTank,
    BombSack,
    Cape,
    Coil,
    Cross
};
// The attack motion of the "Shoot" clip.
enum class Action { Fire, Spray, Throw, Cast, Swing, Bash, Brace, Lob };

struct UnitLook {
    int32_t id = 0;
    bool enemy = false;
    // Overall height (a unit is about 1 tall), thickness of body and limbs, leg length, head size.
    float size = 1.0f;
    float bulk = 1.0f;
    float legs = 1.0f;
    float head = 1.0f;
    // Forward lean of the upper body, degrees; height the model floats above the ground.
    float hunch = 0.0f;
    float hover = 0.0f;
    Colour skin;
    Colour uniform;
    Colour torso;
    Colour headgearColour;
    Colour accent;
    Colour weaponColour;
    Colour glow;
    Headgear headgear = Headgear::Helmet;
    Weapon weapon = Weapon::Rifle;
    Back back = Back::None;
    bool shoulderPads = false;
    // A big shield carried in front.
    bool shield = false;
    Action action = Action::Fire;
    // Seconds of the "Shoot" clip and the fraction of it where the shot leaves.
    float shootLength = 0.6f;
    float fireAt = 0.35f;
};

// Every kind, own soldiers first.
const std::vector<UnitLook>& UnitKinds();

}  // namespace modelgen
