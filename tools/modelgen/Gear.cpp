/*
 * Builds what a unit wears and carries out of primitive shapes hung on the parts of its rig:
 * headgear, weapon, back gear and shield. Each adder takes its colours from the unit's look by way
 * of the material book, and all but the shield choose their shapes by an enum in that look. The
 * weapon adder also hands back the point, in the weapon part's own space, where the shot or blow
 * starts. Two small predicates sort weapons by how they are held and add nothing. Throughout, +z
 * is ahead, +y is up, and a shape whose name ends in L sits at negative x.
 */
#include "Gear.h"

#include "Rig.h"

namespace modelgen {
namespace {

// A cylinder or cone lying along +z from `from` for `length`, `thick` wide.
void Tube(Part& p, const std::string& name, Mesh kind, const std::string& material, Vec3 from,
          float length, float thick, float yaw = 0.0f) {
    // The axis scale is half the length because the mesh is two units tall at scale 1, and the 90
    // degree pitch lays its upright axis along +z. The centre is moved half a length ahead so the
    // near end sits at `from`: a barrel from z 0.22 with length 0.18 is centred at 0.31 and ends
    // at 0.40. Yaw is not part of that sum, so it turns the tube about its middle and swings the
    // near end aside.
    p.Shape(name, kind, material, {from.x, from.y, from.z + length * 0.5f},
            {thick, length * 0.5f, thick}, {90, yaw, 0});
}

// These are colours, not materials, so each use still has to go through the material book to get a
// name that Shape accepts.
const Colour kMetal = Hex(0x3A3E46);
const Colour kSteel = Hex(0x8A929C);

}  // namespace

// No weapon is listed both here and in HeldAtHip. Several, such as Rifle, Sniper and Mortar, are
// in neither, so a caller has to treat false from both as a third case.
bool HeldInHand(Weapon weapon) {
    return weapon == Weapon::Staff || weapon == Weapon::Club || weapon == Weapon::Bomb;
}

bool HeldAtHip(Weapon weapon) {
    switch (weapon) {
        case Weapon::Minigun:
        case Weapon::Flamer:
        case Weapon::FrostGun:
        case Weapon::Drainer:
        case Weapon::Laser:
        case Weapon::Railgun:
            return true;
        // A weapon added to the enum lands here without any notice, so decide on its hold when
        // adding it.
        default:
            return false;
    }
}

// `h` is the scale for nearly every offset and size, so the gear follows heads of different sizes.
// The exceptions are a few thin dimensions given as plain numbers, such as the 0.012 of the rim,
// which stay the same on a large head. A headgear value without a case adds nothing.
void AddHeadgear(Part& head, const UnitLook& u, float h, MaterialBook& book) {
    const std::string gear = book.Use(u.headgearColour);
    const std::string accent = book.Use(u.accent);
    // The base height from which the pieces are placed. With h = 0.3 it is 0.135 above the head
    // part's origin, which puts the dome's centre at 0.135 + 0.036 = 0.171.
    const float top = h * 0.45f;
    // Shared by Helmet, Visor and Crest, so a change to its proportions alters all three. It
    // always adds two shapes, named "Helmet" and "Rim", and the cases that call it add their own
    // pieces under other names.
    const auto dome = [&](const std::string& material) {
        head.Shape("Helmet", Mesh::Sphere, material, {0, top + h * 0.12f, -h * 0.02f},
                   {h * 1.16f, h * 0.8f, h * 1.16f});
        head.Shape("Rim", Mesh::Cylinder, material, {0, top + h * 0.08f, 0},
                   {h * 1.22f, 0.012f, h * 1.22f});
    };
    switch (u.headgear) {
        case Headgear::Helmet:
            dome(gear);
            // The band is a little narrower than the rim, 1.18 against 1.22 of `h`, but wider than
            // the 1.16 of the dome, so it shows all round the helmet.
            head.Shape("Band", Mesh::Cylinder, accent, {0, top + h * 0.16f, 0},
                       {h * 1.18f, 0.015f, h * 1.18f});
            break;
        case Headgear::Visor:
            dome(gear);
            head.Shape("Visor", Mesh::Cube, book.Use(u.glow), {0, top + h * 0.02f, h * 0.4f},
                       {h * 0.8f, h * 0.2f, h * 0.25f});
            break;
        case Headgear::Cap:
            head.Shape("Crown", Mesh::Cylinder, gear, {0, top + h * 0.3f, -h * 0.03f},
                       {h * 1.08f, h * 0.16f, h * 1.08f});
            head.Shape("Peak", Mesh::Cube, book.Use(Shade(u.headgearColour, 0.6f)),
                       {0, top + h * 0.2f, h * 0.5f}, {h * 0.75f, 0.02f, h * 0.4f});
            // The thickness is fixed while the position scales. With h = 0.3 the badge spans z
            // 0.146 to 0.166, and the crown's front is at 0.51 * 0.3 = 0.153, so the badge stands
            // out by about 0.013.
            head.Shape("Badge", Mesh::Cube, accent, {0, top + h * 0.3f, h * 0.52f},
                       {h * 0.22f, h * 0.2f, 0.02f});
            break;
        case Headgear::Hood:
            head.Shape("Hood", Mesh::Sphere, gear, {0, top + h * 0.08f, -h * 0.1f},
                       {h * 1.2f, h * 1.15f, h * 1.15f});
            // A pitch of -70 turns the cone's point backwards and slightly up, so the hood ends in
            // a peak behind the head.
            head.Shape("Tip", Mesh::Cone, gear, {0, top + h * 0.25f, -h * 0.55f},
                       {h * 0.5f, h * 0.3f, h * 0.5f}, {-70, 0, 0});
            head.Shape("Mask", Mesh::Cube, accent, {0, top - h * 0.2f, h * 0.42f},
                       {h * 0.7f, h * 0.22f, h * 0.2f});
            break;
        case Headgear::PilotCap:
            head.Shape("Cap", Mesh::Sphere, gear, {0, top + h * 0.1f, -h * 0.03f},
                       {h * 1.12f, h * 0.85f, h * 1.12f});
            for (const float side : {-1.0f, 1.0f}) {
                // At 80 degrees of pitch the flat discs face almost straight ahead, tilted
                // slightly upwards.
                head.Shape(side < 0 ? "GoggleL" : "GoggleR", Mesh::Cylinder, accent,
                           {h * 0.2f * side, top + h * 0.28f, h * 0.45f},
                           {h * 0.3f, 0.02f, h * 0.3f}, {80, 0, 0});
            }
            break;
        case Headgear::Horns:
            for (const float side : {-1.0f, 1.0f}) {
                // The roll takes the opposite sign to `side`, which leans each horn outwards: the
                // left one at +35 degrees tips towards negative x, the right one at -35 towards
                // positive x. The same sign rule holds for the horns of the crown.
                head.Shape(side < 0 ? "HornL" : "HornR", Mesh::Cone, gear,
                           {h * 0.4f * side, top + h * 0.45f, 0}, {h * 0.28f, h * 0.35f, h * 0.28f},
                           {0, 0, -35 * side});
            }
            break;
        case Headgear::Mask:
            // This does not go through `dome`: the shell is slightly taller, has no rim and keeps
            // a fixed colour, so only the face plate takes the headgear colour.
            head.Shape("Helmet", Mesh::Sphere, book.Use(Hex(0x4A4A52)),
                       {0, top + h * 0.12f, -h * 0.02f}, {h * 1.16f, h * 0.85f, h * 1.16f});
            head.Shape("Mask", Mesh::Cube, gear, {0, top - h * 0.05f, h * 0.42f},
                       {h * 0.8f, h * 0.55f, h * 0.2f});
            break;
        case Headgear::Crown:
            head.Shape("Circlet", Mesh::Cylinder, gear, {0, top + h * 0.32f, 0},
                       {h * 0.9f, h * 0.07f, h * 0.9f});
            for (int i = 0; i < 5; ++i) {
                // Centres five spikes on the head: i = 0 to 4 gives x = -0.36, -0.18, 0, 0.18 and
                // 0.36 times `h`. They share one z, so they stand in a straight row across the
                // front and do not follow the curve of the circlet.
                const float x = (static_cast<float>(i) - 2.0f) * h * 0.18f;
                head.Shape("Spike" + std::to_string(i), Mesh::Cone, gear,
                           {x, top + h * 0.5f, h * 0.3f}, {h * 0.12f, h * 0.14f, h * 0.12f});
            }
            for (const float side : {-1.0f, 1.0f}) {
                head.Shape(side < 0 ? "HornL" : "HornR", Mesh::Cone, book.Use(Hex(0xE0D4B4)),
                           {h * 0.5f * side, top + h * 0.4f, -h * 0.05f},
                           {h * 0.25f, h * 0.45f, h * 0.25f}, {0, 0, -50 * side});
            }
            break;
        case Headgear::Bandana:
            head.Shape("Band", Mesh::Cylinder, book.Use(Hex(0xE0662A)), {0, top + h * 0.2f, 0},
                       {h * 1.06f, h * 0.14f, h * 1.06f});
            // Past -90 degrees the cone points backwards and slightly down, so the knot hangs
            // behind the head.
            head.Shape("Knot", Mesh::Cone, book.Use(Hex(0xE0662A)), {0, top + h * 0.2f, -h * 0.6f},
                       {h * 0.25f, h * 0.25f, h * 0.12f}, {-110, 0, 0});
            break;
        case Headgear::Crest:
            dome(gear);
            // The crest is a thin plate running front to back. Its lower edge, 0.40 of `h` above
            // `top`, lies below the dome's peak at 0.52, so it is sunk into the helmet at the
            // middle.
            head.Shape("Crest", Mesh::Cube, book.Use(Hex(0xE0322A)), {0, top + h * 0.55f, 0},
                       {0.04f, h * 0.3f, h * 0.95f});
            break;
    }
}

// Each case adds its shapes and returns the point where the attack starts, in the space of `w`.
// Apart from the mortar's, these points are written by hand and not worked out from the shapes:
// the rifle's barrel ends at z 0.22 + 0.18 = 0.40 and its point is 0.42. Whoever lengthens or
// moves a barrel has to change the returned point too, or the shot will start inside the weapon or
// away from its mouth.
Vec3 AddWeapon(Part& w, const UnitLook& u, MaterialBook& book) {
    const std::string body = book.Use(u.weaponColour);
    const std::string metal = book.Use(kMetal);
    const std::string accent = book.Use(u.accent);
    const std::string glow = book.Use(u.glow);
    switch (u.weapon) {
        case Weapon::Rifle:
            w.Shape("Body", Mesh::Cube, body, {0, 0, 0.08f}, {0.06f, 0.08f, 0.3f});
            w.Shape("Stock", Mesh::Cube, body, {0, -0.02f, -0.1f}, {0.05f, 0.07f, 0.12f});
            w.Shape("Mag", Mesh::Cube, metal, {0, -0.08f, 0.1f}, {0.04f, 0.1f, 0.05f});
            // Slightly wider than the body and rising from y 0.038 to 0.048 over a body top at
            // 0.04, so no face of the stripe lies flush with the body and flickers against it.
            w.Shape("Stripe", Mesh::Cube, accent, {0, 0.043f, 0.08f}, {0.062f, 0.01f, 0.2f});
            Tube(w, "Barrel", Mesh::Cylinder, metal, {0, 0.01f, 0.22f}, 0.18f, 0.03f);
            return {0, 0.01f, 0.42f};
        case Weapon::Shotgun:
            w.Shape("Body", Mesh::Cube, metal, {0, 0, 0.05f}, {0.08f, 0.09f, 0.2f});
            w.Shape("Stock", Mesh::Cube, body, {0, -0.03f, -0.1f}, {0.06f, 0.09f, 0.14f});
            w.Shape("Pump", Mesh::Cube, body, {0, -0.04f, 0.2f}, {0.07f, 0.05f, 0.1f});
            for (const float side : {-1.0f, 1.0f}) {
                // The centres are 0.044 apart and each barrel is 0.045 wide, so the two just
                // touch. The returned point has x 0, between them, so there is one start point for
                // both barrels.
                Tube(w, side < 0 ? "BarrelL" : "BarrelR", Mesh::Cylinder, metal,
                     {0.022f * side, 0.015f, 0.12f}, 0.24f, 0.045f);
            }
            w.Shape("Shells", Mesh::Cube, accent, {0.045f, 0, 0.05f}, {0.015f, 0.05f, 0.1f});
            return {0, 0.015f, 0.38f};
        case Weapon::Launcher:
            Tube(w, "Tube", Mesh::Cylinder, body, {0, 0.02f, -0.05f}, 0.4f, 0.12f);
            // Rolled by 90 degrees, so the drum's axis lies across the weapon.
            w.Shape("Drum", Mesh::Cylinder, metal, {0, -0.04f, 0.08f}, {0.13f, 0.05f, 0.13f},
                    {0, 0, 90});
            w.Shape("Grip", Mesh::Cube, metal, {0, -0.08f, 0.0f}, {0.04f, 0.08f, 0.05f});
            Tube(w, "Shell", Mesh::Sphere, glow, {0, 0.02f, 0.3f}, 0.08f, 0.09f);
            return {0, 0.02f, 0.4f};
        case Weapon::Sniper:
            w.Shape("Body", Mesh::Cube, body, {0, 0, 0.05f}, {0.055f, 0.08f, 0.32f});
            w.Shape("Stock", Mesh::Cube, body, {0, -0.02f, -0.14f}, {0.05f, 0.09f, 0.12f});
            Tube(w, "Barrel", Mesh::Cylinder, metal, {0, 0.01f, 0.2f}, 0.38f, 0.028f);
            Tube(w, "Scope", Mesh::Cylinder, metal, {0, 0.075f, -0.02f}, 0.16f, 0.045f);
            w.Shape("Lens", Mesh::Cube, glow, {0, 0.075f, 0.14f}, {0.04f, 0.04f, 0.01f});
            return {0, 0.01f, 0.58f};
        case Weapon::Railgun:
            w.Shape("Body", Mesh::Cube, body, {0, 0, 0.12f}, {0.08f, 0.1f, 0.42f});
            for (const float side : {-1.0f, 1.0f}) {
                w.Shape(side < 0 ? "RailL" : "RailR", Mesh::Cube, glow, {0.045f * side, 0, 0.22f},
                        {0.015f, 0.05f, 0.34f});
            }
            w.Shape("Cell", Mesh::Cylinder, accent, {0, 0.07f, -0.02f}, {0.06f, 0.04f, 0.06f});
            return {0, 0, 0.46f};
        case Weapon::Minigun:
            Tube(w, "Housing", Mesh::Cylinder, metal, {0, 0, -0.05f}, 0.16f, 0.13f);
            for (int i = 0; i < 4; ++i) {
                // Parity picks the side and the half of the range picks the height, which puts the
                // barrels at the corners of a square: 0 at (-, -), 1 at (+, -), 2 at (-, +) and 3
                // at (+, +). The outermost edge of a barrel is about 0.035 + 0.015 = 0.05 from the
                // axis, inside the ring's radius of 0.055.
                const float x = (i % 2 == 0 ? -1.0f : 1.0f) * 0.025f;
                const float y = (i < 2 ? -1.0f : 1.0f) * 0.025f;
                Tube(w, "Barrel" + std::to_string(i), Mesh::Cylinder, book.Use(kSteel),
                     {x, y, 0.1f}, 0.3f, 0.03f);
            }
            w.Shape("Ring", Mesh::Cylinder, accent, {0, 0, 0.3f}, {0.11f, 0.015f, 0.11f},
                    {90, 0, 0});
            w.Shape("Belt", Mesh::Cube, accent, {-0.08f, -0.04f, -0.03f}, {0.04f, 0.03f, 0.14f},
                    {0, 25, 0});
            return {0, 0, 0.42f};
        case Weapon::Flamer:
            w.Shape("Body", Mesh::Cube, body, {0, 0, 0.05f}, {0.08f, 0.1f, 0.22f});
            Tube(w, "Nozzle", Mesh::Cylinder, metal, {0, 0.01f, 0.16f}, 0.16f, 0.05f);
            Tube(w, "Flare", Mesh::Cone, metal, {0, 0.01f, 0.3f}, 0.07f, 0.09f);
            w.Shape("Pilot", Mesh::Sphere, glow, {0, 0.01f, 0.38f}, {0.06f, 0.06f, 0.06f});
            return {0, 0.01f, 0.4f};
        case Weapon::Tesla:
            w.Shape("Body", Mesh::Cube, body, {0, 0, 0.04f}, {0.07f, 0.09f, 0.24f});
            Tube(w, "Rod", Mesh::Cylinder, book.Use(kSteel), {0, 0.01f, 0.12f}, 0.22f, 0.03f);
            for (int i = 0; i < 3; ++i) {
                // The coils sit at z 0.16, 0.22 and 0.28, all on the rod, which runs from 0.12 to
                // 0.34. The pitch of 90 degrees threads them on it as discs.
                w.Shape("Coil" + std::to_string(i), Mesh::Cylinder, glow,
                        {0, 0.01f, 0.16f + 0.06f * static_cast<float>(i)}, {0.09f, 0.012f, 0.09f},
                        {90, 0, 0});
            }
            w.Shape("Tip", Mesh::Sphere, glow, {0, 0.01f, 0.36f}, {0.06f, 0.06f, 0.06f});
            return {0, 0.01f, 0.38f};
        case Weapon::Gauntlets:
            // The fists are the weapon (built with the hands); the blow lands ahead of them.
            return {0, -0.35f, 0.25f};
        case Weapon::Staff:
            // Unlike the guns, the staff stands along +y. The pole reaches from y -0.28 to 0.52,
            // the upturned cone carries on from there, and the returned point is the centre of the
            // orb.
            w.Shape("Pole", Mesh::Cylinder, body, {0, 0.12f, 0}, {0.035f, 0.4f, 0.035f});
            w.Shape("Head", Mesh::Cone, accent, {0, 0.56f, 0}, {0.1f, 0.05f, 0.1f}, {180, 0, 0});
            w.Shape("Orb", Mesh::Sphere, glow, {0, 0.62f, 0}, {0.12f, 0.12f, 0.12f});
            return {0, 0.62f, 0};
        case Weapon::Laser:
            w.Shape("Body", Mesh::Cube, body, {0, 0, 0.08f}, {0.075f, 0.09f, 0.34f});
            w.Shape("Fin", Mesh::Cube, accent, {0, 0.06f, 0.02f}, {0.015f, 0.04f, 0.2f});
            Tube(w, "Emitter", Mesh::Cylinder, metal, {0, 0, 0.25f}, 0.1f, 0.07f);
            w.Shape("Lens", Mesh::Sphere, glow, {0, 0, 0.36f}, {0.065f, 0.065f, 0.065f});
            return {0, 0, 0.38f};
        case Weapon::TriGun:
            w.Shape("Body", Mesh::Cube, body, {0, 0, 0.06f}, {0.1f, 0.08f, 0.24f});
            // Counting from -1 lets one factor set both the sideways offset and the yaw: the
            // barrels sit at x -0.035, 0 and 0.035, turned -12, 0 and 12 degrees, so they fan
            // outwards. The names use i + 1 and run from Barrel0 to Barrel2. The returned point
            // lies ahead of the middle barrel.
            for (int i = -1; i <= 1; ++i) {
                const auto f = static_cast<float>(i);
                Tube(w, "Barrel" + std::to_string(i + 1), Mesh::Cylinder, metal,
                     {0.035f * f, 0.01f, 0.16f}, 0.18f, 0.03f, 12.0f * f);
            }
            w.Shape("Sight", Mesh::Cube, glow, {0, 0.05f, 0.1f}, {0.02f, 0.02f, 0.04f});
            return {0, 0.01f, 0.36f};
        case Weapon::FrostGun:
            w.Shape("Body", Mesh::Cube, body, {0, 0, 0.05f}, {0.09f, 0.1f, 0.24f});
            Tube(w, "Canister", Mesh::Cylinder, glow, {0, 0.08f, -0.02f}, 0.16f, 0.06f);
            Tube(w, "Nozzle", Mesh::Cone, book.Use(kSteel), {0, 0, 0.17f}, 0.2f, 0.1f);
            return {0, 0, 0.4f};
        case Weapon::Drainer:
            w.Shape("Body", Mesh::Cube, body, {0, 0, 0.05f}, {0.09f, 0.1f, 0.26f});
            w.Shape("Crystal", Mesh::Sphere, glow, {0, 0.08f, 0.05f}, {0.08f, 0.1f, 0.08f});
            Tube(w, "Prong", Mesh::Cone, accent, {0, 0, 0.18f}, 0.18f, 0.07f);
            return {0, 0, 0.38f};
        case Weapon::Club:
            w.Shape("Shaft", Mesh::Cylinder, body, {0, 0, 0.14f}, {0.05f, 0.16f, 0.05f},
                    {90, 0, 0});
            w.Shape("Head", Mesh::Cylinder, book.Use(Hex(0x4A4A52)), {0, 0, 0.33f},
                    {0.1f, 0.06f, 0.1f}, {90, 0, 0});
            for (const float side : {-1.0f, 1.0f}) {
                // A roll of 90 degrees away from the centre makes each spike point straight out
                // from the head of the club.
                w.Shape(side < 0 ? "SpikeL" : "SpikeR", Mesh::Cone, accent,
                        {0.07f * side, 0, 0.33f}, {0.04f, 0.04f, 0.04f}, {0, 0, -90 * side});
            }
            return {0, 0, 0.36f};
        case Weapon::Bomb:
            w.Shape("Bomb", Mesh::Sphere, book.Use(Hex(0x1E1E22)), {0, 0.02f, 0.06f},
                    {0.14f, 0.14f, 0.14f});
            w.Shape("Fuse", Mesh::Cylinder, book.Use(kSteel), {0, 0.1f, 0.06f},
                    {0.02f, 0.02f, 0.02f});
            w.Shape("Spark", Mesh::Sphere, book.Use(Glow(0xFFB03A)), {0, 0.13f, 0.06f},
                    {0.04f, 0.04f, 0.04f});
            // The bomb is itself what gets thrown, so the point is its centre and not a place
            // ahead of it.
            return {0, 0.02f, 0.06f};
        case Weapon::Mortar: {
            // A wall of armour across the shoulders carries the mortar; its own animator recoils
            // the barrel when it fires.
            Part& wall = w.Pivot("Shoulders_med_wall", {-0.07f, 0.17f, -0.24f});
            wall.Shape("Wall", Mesh::Cube, book.Use(Hex(0x4A4A52)), {0, 0, 0},
                       {0.5f, 0.08f, 0.22f});
            wall.Shape("Trim", Mesh::Cube, accent, {0, 0.045f, 0.1f}, {0.5f, 0.02f, 0.03f});
            // A negative pitch raises the front, so the cannon aims 35 degrees above level. The
            // mount's x of 0.19 less the wall's 0.07 puts the cannon at x 0.12 in the space of
            // `w`.
            Part& mount = wall.Pivot("Mount", {0.19f, 0.08f, 0}, {-35, 0, 0});
            // A separate pivot with no offset of its own, holding the barrel, muzzle, breech and
            // glow. Moving it along its own z slides them together in the direction of aim while
            // the base, a child of the mount, stays put.
            Part& cannon = mount.Pivot("Cannon", {0, 0, 0});
            Tube(cannon, "Barrel", Mesh::Cylinder, metal, {0, 0, -0.05f}, 0.3f, 0.1f);
            Tube(cannon, "Muzzle", Mesh::Cylinder, accent, {0, 0, 0.22f}, 0.05f, 0.13f);
            cannon.Shape("Breech", Mesh::Sphere, metal, {0, 0, -0.05f}, {0.13f, 0.13f, 0.13f});
            cannon.Shape("Glow", Mesh::Sphere, book.Use(Glow(0xFF7A1F)), {0, 0, 0.27f},
                         {0.07f, 0.07f, 0.02f});
            mount.Shape("Base", Mesh::Cube, metal, {0, -0.04f, 0}, {0.12f, 0.05f, 0.12f});
            // The shot leaves the cannon's mouth (in the weapon mount's space).
            return PointOf(w, "Shoulders_med_wall/Mount/Cannon", {0, 0, 0.28f});
        }
    }
    // Reached only by a weapon value without a case, which gets no shapes and a default point.
    return {};
}

// The pieces sit mostly at negative z, behind the part. The three shared materials are asked for
// before the switch, so this happens even for Back::None, which adds no shape.
void AddBack(Part& back, const UnitLook& u, MaterialBook& book) {
    const std::string dark = book.Use(Shade(u.uniform, 0.6f));
    const std::string accent = book.Use(u.accent);
    const std::string glow = book.Use(u.glow);
    switch (u.back) {
        case Back::None:
            break;
        case Back::Pack:
            back.Shape("Pack", Mesh::Cube, dark, {0, -0.02f, -0.05f}, {0.24f, 0.24f, 0.1f});
            back.Shape("Roll", Mesh::Cylinder, book.Use(Shade(u.uniform, 0.9f)), {0, 0.13f, -0.05f},
                       {0.08f, 0.12f, 0.08f}, {0, 0, 90});
            break;
        case Back::Tanks:
            for (const float side : {-1.0f, 1.0f}) {
                back.Shape(side < 0 ? "TankL" : "TankR", Mesh::Capsule, accent,
                           {0.065f * side, 0, -0.07f}, {0.11f, 0.12f, 0.11f});
            }
            back.Shape("Hose", Mesh::Cylinder, book.Use(Hex(0x2A2A2E)), {0.12f, -0.12f, 0.02f},
                       {0.025f, 0.12f, 0.025f}, {60, 0, 0});
            break;
        case Back::AmmoBox:
            back.Shape("Box", Mesh::Cube, book.Use(Hex(0x4A5A3A)), {0, -0.03f, -0.07f},
                       {0.26f, 0.22f, 0.14f});
            back.Shape("Belt", Mesh::Cube, accent, {0.1f, -0.1f, 0.02f}, {0.03f, 0.04f, 0.16f},
                       {20, 0, 0});
            break;
        case Back::Jetpack:
            for (const float side : {-1.0f, 1.0f}) {
                back.Shape(side < 0 ? "JetL" : "JetR", Mesh::Capsule, book.Use(kSteel),
                           {0.075f * side, -0.02f, -0.07f}, {0.11f, 0.12f, 0.11f});
                // Turned by 180 degrees so that the flames point down from the jets.
                back.Shape(side < 0 ? "FlameL" : "FlameR", Mesh::Cone, glow,
                           {0.075f * side, -0.28f, -0.07f}, {0.09f, 0.1f, 0.09f}, {180, 0, 0});
            }
            back.Shape("Wings", Mesh::Cube, accent, {0, 0.05f, -0.08f}, {0.5f, 0.03f, 0.08f});
            break;
        case Back::Radio:
            back.Shape("Radio", Mesh::Cube, dark, {0, -0.02f, -0.06f}, {0.22f, 0.26f, 0.12f});
            // The y scale is half the height here as well: the antenna runs from 0.05 to 0.55,
            // with its foot hidden in the radio, whose top is at 0.11, and the tip at 0.56 caps
            // it.
            back.Shape("Antenna", Mesh::Cylinder, book.Use(Hex(0x2A2A2E)), {0.08f, 0.3f, -0.08f},
                       {0.015f, 0.25f, 0.015f});
            back.Shape("Tip", Mesh::Sphere, glow, {0.08f, 0.56f, -0.08f}, {0.04f, 0.04f, 0.04f});
            break;
        case Back::IceTank:
            // The same value as kSteel but written out, so a change to that constant does not
            // reach this frame.
            back.Shape("Frame", Mesh::Cube, book.Use(Hex(0x8A929C)), {0, -0.02f, -0.04f},
                       {0.22f, 0.26f, 0.05f});
            back.Shape("Tank", Mesh::Capsule, glow, {0, 0, -0.09f}, {0.13f, 0.12f, 0.13f});
            break;
        case Back::DrainTank:
            back.Shape("Frame", Mesh::Cube, dark, {0, -0.02f, -0.04f}, {0.22f, 0.26f, 0.05f});
            back.Shape("Core", Mesh::Sphere, glow, {0, 0, -0.1f}, {0.15f, 0.15f, 0.15f});
            // At 0.17 wide against 0.15 for the core, the cage shows as a band standing 0.01 out
            // around its middle.
            back.Shape("Cage", Mesh::Cylinder, dark, {0, 0, -0.1f}, {0.17f, 0.02f, 0.17f});
            break;
        case Back::BombSack:
            back.Shape("Sack", Mesh::Sphere, book.Use(Hex(0x6E5235)), {0, -0.04f, -0.08f},
                       {0.26f, 0.26f, 0.16f});
            for (int i = 0; i < 3; ++i) {
                // Gives x -0.08, 0 and 0.08. The bombs are 0.1 wide, so neighbours overlap a
                // little and look like a heap at the mouth of the sack.
                const float x = (static_cast<float>(i) - 1.0f) * 0.08f;
                back.Shape("Bomb" + std::to_string(i), Mesh::Sphere, book.Use(Hex(0x1E1E22)),
                           {x, 0.1f, -0.08f}, {0.1f, 0.1f, 0.1f});
            }
            break;
        case Back::Cape:
            // The cape takes the colour of the headgear, not of the uniform, so recolouring the
            // headgear changes it too.
            back.Shape("Cape", Mesh::Cube, book.Use(Shade(u.headgearColour, 0.85f)),
                       {0, -0.17f, -0.01f}, {0.34f, 0.5f, 0.02f}, {-8, 0, 0});
            back.Shape("Hem", Mesh::Cube, accent, {0, -0.42f, -0.045f}, {0.34f, 0.03f, 0.025f},
                       {-8, 0, 0});
            break;
        case Back::Coil:
            back.Shape("Pack", Mesh::Cube, dark, {0, -0.02f, -0.05f}, {0.2f, 0.22f, 0.1f});
            for (const float side : {-1.0f, 1.0f}) {
                back.Shape(side < 0 ? "CoilL" : "CoilR", Mesh::Cylinder, glow,
                           {0.06f * side, 0.16f, -0.06f}, {0.035f, 0.12f, 0.035f});
            }
            break;
        case Back::Cross:
            back.Shape("Pack", Mesh::Cube, book.Use(Hex(0xE8ECF2)), {0, -0.02f, -0.05f},
                       {0.24f, 0.24f, 0.1f});
            // The pack's rear face is at z -0.1 and the bars reach -0.106, so they stand just
            // clear of it. Both bars share one depth and one material, so no seam shows where they
            // cross.
            back.Shape("CrossV", Mesh::Cube, glow, {0, -0.02f, -0.101f}, {0.05f, 0.15f, 0.01f});
            back.Shape("CrossH", Mesh::Cube, glow, {0, -0.02f, -0.101f}, {0.15f, 0.05f, 0.01f});
            break;
    }
}

// All the pieces hang on one pivot under the hand, so its offset and angles place the whole
// shield, and the pieces are laid out as if the board stood upright facing +z.
void AddShield(Part& hand, const UnitLook& u, MaterialBook& book) {
    // Held upright in front of the body whatever the arm's angle.
    Part& shield = hand.Pivot("Shield", {0.06f, 0.02f, 0.06f}, {65, -25, 0});
    shield.Shape("Board", Mesh::Cube, book.Use(Hex(0x4A4A52)), {0, 0.05f, 0}, {0.5f, 0.62f, 0.05f});
    // A bar across the middle of the board, at the same height as its centre. It is 0.04 wider
    // than the board and so sticks out by 0.02 on each side.
    shield.Shape("Rim", Mesh::Cube, book.Use(u.accent), {0, 0.05f, 0.03f}, {0.54f, 0.05f, 0.02f});
    shield.Shape("Emblem", Mesh::Cube, book.Use(u.torso), {0, 0.08f, 0.03f}, {0.16f, 0.3f, 0.02f});
    // The flattened sphere reaches z 0.07, further forward than the other pieces, while its rear
    // is sunk in the board.
    shield.Shape("Boss", Mesh::Sphere, book.Use(u.accent), {0, 0.08f, 0.04f}, {0.1f, 0.1f, 0.06f});
}

}  // namespace modelgen
