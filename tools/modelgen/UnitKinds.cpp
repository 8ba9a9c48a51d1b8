/*
 * Holds the table of looks from which the figures are built, one entry per unit id in ascending
 * order. Soldier and Enemy fill in what their side has in common, and a small function per entry
 * then overrides single fields, so its values win. Fields that neither sets keep the defaults of
 * UnitLook. UnitKinds builds the table on its first call and returns the same list from then on.
 */
#include "UnitKinds.h"

namespace modelgen {
namespace {

// Own soldiers: a team-blue vest over the uniform of the kind (the portrait's colours), the
// weapon in the kind's signature colour. Enemies: crimson, black and bone, with glowing eyes.
const Colour kTeamVest = Hex(0x2F6FD0);
const Colour kLightSkin = Hex(0xF2C49B);
const Colour kTanSkin = Hex(0xD9A070);
const Colour kDarkSkin = Hex(0xA8704A);
const Colour kGunMetal = Hex(0x3A3E46);
const Colour kGold = Hex(0xFFC21F);
const Colour kEnemySkin = Hex(0x7A3A3A);
const Colour kEnemyRed = Hex(0xB3261E);
const Colour kEnemyBlack = Hex(0x2A2A2E);
const Colour kBone = Hex(0xE0D4B4);
// Made with Glow, unlike the plain colours above; BuildModel uses it for the enemies' eyes.
const Colour kEnemyEyes = Glow(0xFFD21F);

// Uniform, headgear and accent are three colours in a row, so the compiler will not notice if two
// are swapped. Build, back gear, action and timing are left at their defaults for the entry to
// tune.
UnitLook Soldier(int32_t id, Colour uniform, Colour headgear, Colour accent, Headgear gear,
                 Colour skin, Weapon weapon, Colour weaponColour, Colour glow) {
    UnitLook u;
    u.id = id;
    u.skin = skin;
    u.uniform = uniform;
    u.torso = kTeamVest;
    u.headgearColour = headgear;
    u.accent = accent;
    u.headgear = gear;
    u.weapon = weapon;
    u.weaponColour = weaponColour;
    u.glow = glow;
    return u;
}

// Colours and timing are the same for the whole side, so the parameters cover just what sets the
// kinds apart: size, headgear, weapon and action.
UnitLook Enemy(int32_t id, float size, Headgear gear, Weapon weapon, Action action) {
    UnitLook u;
    u.id = id;
    u.enemy = true;
    u.size = size;
    u.skin = kEnemySkin;
    u.uniform = kEnemyBlack;
    u.torso = kEnemyRed;
    u.headgearColour = kBone;
    // BuildModel paints belt, chest plate and shoulder pads of an enemy in the accent, so changing
    // it in an entry recolours these together.
    u.accent = kBone;
    u.weaponColour = kEnemyBlack;
    u.glow = kEnemyEyes;
    u.headgear = gear;
    u.weapon = weapon;
    u.action = action;
    u.shootLength = 0.8f;
    u.fireAt = 0.45f;
    return u;
}

std::vector<UnitLook> Build() {
    using H = Headgear;
    using W = Weapon;
    std::vector<UnitLook> kinds;
    // Takes the look by value, tunes that copy and then stores it. Tuning has to come first, as a
    // change to `u` after push_back would not reach the list.
    const auto add = [&kinds](UnitLook u, auto&& tune) {
        tune(u);
        kinds.push_back(u);
    };
    // For entries that need no changes, since `add` calls its second argument every time.
    const auto none = [](UnitLook&) {};

    add(Soldier(1000, Hex(0x2E4A7D), Hex(0x2E4A7D), kGold, H::Cap, kLightSkin, W::Rifle, kGunMetal,
                Glow(0xFFD75A)),
        [](UnitLook& u) {
            u.back = Back::Cape;
            // A soldier's pads take the headgear colour, here the same blue as the uniform.
            u.shoulderPads = true;
            u.size = 1.05f;
        });
    add(Soldier(1001, Hex(0x6B7F3A), Hex(0x56692C), Hex(0xC9B458), H::Helmet, kTanSkin, W::Rifle,
                Hex(0x8A5A2B), Glow(0xFFD75A)),
        [](UnitLook& u) { u.back = Back::Pack; });
    add(Soldier(1002, Hex(0x8A6A45), Hex(0x6E5235), Hex(0xD9412B), H::Helmet, kLightSkin,
                W::Shotgun, Hex(0x7A4A24), Glow(0xFF8A3A)),
        [](UnitLook& u) {
            // Bulk widens body and limbs but leaves the height alone. The collider follows: 0.22 *
            // 1.12 = 0.246 before size and margin.
            u.bulk = 1.12f;
            u.back = Back::Pack;
            u.shootLength = 0.7f;
        });
    // The test scene is made from this soldier's files, so its id is also part of a path in
    // TestScene.cpp.
    add(Soldier(1003, Hex(0xA39157), Hex(0x7D7040), Hex(0x4E7A2E), H::Helmet, kDarkSkin,
                W::Launcher, Hex(0x5E8A34), Glow(0xB6F05A)),
        [](UnitLook& u) {
            u.back = Back::Pack;
            u.action = Action::Lob;
            u.shootLength = 0.8f;
        });
    add(Soldier(1004, Hex(0x3E5E3A), Hex(0x2F4A2C), Hex(0xE0323A), H::Hood, kLightSkin, W::Sniper,
                Hex(0x2B3A2A), Glow(0xFF3A3A)),
        [](UnitLook& u) {
            u.bulk = 0.92f;
            u.shootLength = 0.8f;
            u.fireAt = 0.3f;
        });
    add(Soldier(1005, Hex(0x2F7F7A), Hex(0x22605C), Hex(0x9FF0E8), H::Helmet, kTanSkin, W::Railgun,
                Hex(0x1F4A48), Glow(0x5FF5EA)),
        none);
    add(Soldier(1006, Hex(0x7A2E2E), Hex(0x5E2222), Hex(0xD9A62E), H::Helmet, kDarkSkin, W::Minigun,
                kGunMetal, Glow(0xFFC94A)),
        [](UnitLook& u) {
            u.bulk = 1.2f;
            u.back = Back::AmmoBox;
            u.action = Action::Spray;
            u.shootLength = 0.4f;
            u.fireAt = 0.2f;
        });
    add(Soldier(1007, Hex(0x4A4A50), Hex(0xE0662A), Hex(0xFFB03A), H::Visor, kLightSkin, W::Flamer,
                Hex(0xC8502A), Glow(0xFF8A1F)),
        [](UnitLook& u) {
            u.bulk = 1.1f;
            u.back = Back::Tanks;
            u.action = Action::Spray;
        });
    add(Soldier(1008, Hex(0x3D3F8F), Hex(0x2C2E70), Hex(0x7FE8FF), H::Visor, kTanSkin, W::Tesla,
                Hex(0x2C2E70), Glow(0x7FE8FF)),
        [](UnitLook& u) { u.back = Back::Coil; });
    // With gauntlets the weapon colour goes to the fists and the glow to the knuckles.
    add(Soldier(1009, Hex(0x9C2A3A), Hex(0x7A1E2C), Hex(0xFF8A5A), H::Helmet, kDarkSkin,
                W::Gauntlets, Hex(0x5A5F6A), Glow(0xFF5A3A)),
        [](UnitLook& u) {
            u.bulk = 1.25f;
            u.shoulderPads = true;
            u.action = Action::Brace;
            u.shootLength = 0.6f;
        });
    add(Soldier(1010, Hex(0x6A3D8F), Hex(0x4E2A6E), Hex(0xE07BFF), H::Hood, kLightSkin, W::Staff,
                Hex(0x5A3A24), Glow(0xC86BFF)),
        [](UnitLook& u) {
            u.back = Back::Cape;
            u.action = Action::Cast;
            u.shootLength = 0.8f;
            u.fireAt = 0.5f;
        });
    add(Soldier(1011, Hex(0x3A3F4A), Hex(0x262A33), Hex(0xFF2E4A), H::Visor, kTanSkin, W::Laser,
                Hex(0x262A33), Glow(0xFF2E4A)),
        [](UnitLook& u) {
            u.back = Back::Pack;
            u.action = Action::Spray;
        });
    add(Soldier(1012, Hex(0xB89A62), Hex(0x8E7646), Hex(0x3FAF5A), H::Cap, kDarkSkin, W::Rifle,
                kGunMetal, Glow(0x5AFF7A)),
        [](UnitLook& u) { u.back = Back::Radio; });
    add(Soldier(1013, Hex(0x4A6A8F), Hex(0x36506E), Hex(0x9FD0FF), H::Helmet, kLightSkin, W::TriGun,
                Hex(0x36506E), Glow(0x7FC0FF)),
        [](UnitLook& u) { u.back = Back::Pack; });
    add(Soldier(1014, Hex(0xBFDDF0), Hex(0x8CC8E8), Hex(0xFFFFFF), H::Hood, kLightSkin, W::FrostGun,
                Hex(0xE8F4FF), Glow(0x6FE0FF)),
        [](UnitLook& u) {
            u.back = Back::IceTank;
            u.action = Action::Spray;
        });
    add(Soldier(1015, Hex(0x2E3B33), Hex(0x1F2A22), Hex(0x2FD47A), H::Hood, kTanSkin, W::Drainer,
                Hex(0x1F2A22), Glow(0x2FFF8A)),
        [](UnitLook& u) {
            u.back = Back::DrainTank;
            u.action = Action::Spray;
        });
    add(Soldier(1101, Hex(0x4F8FCC), Hex(0x8B5A2B), Hex(0xA8E4FF), H::PilotCap, kLightSkin,
                W::Rifle, kGunMetal, Glow(0xFF9A2A)),
        [](UnitLook& u) {
            u.back = Back::Jetpack;
            // Lifts the whole model, so the boots end 0.35 above the ground.
            u.hover = 0.35f;
        });
    add(Soldier(1201, Hex(0x2F6FD0), Hex(0x2556A8), kGold, H::Helmet, kTanSkin, W::Rifle, kGunMetal,
                Glow(0x4CD13A)),
        [](UnitLook& u) {
            // The uniform has the same value as the team vest, so the default chest would blend
            // into it.
            u.torso = Hex(0xE8ECF2);
            u.back = Back::Cross;
        });

    add(Enemy(2001, 1.0f, H::Horns, W::Club, Action::Swing), none);
    add(Enemy(2002, 1.1f, H::Mask, W::Club, Action::Bash), [](UnitLook& u) {
        u.bulk = 1.15f;
        u.shoulderPads = true;
        // Adds the shield to the left hand and also switches both arms to the shield pose,
        // although the weapon is a club.
        u.shield = true;
    });
    add(Enemy(2003, 1.0f, H::Bandana, W::Bomb, Action::Throw), [](UnitLook& u) {
        u.back = Back::BombSack;
        u.torso = Hex(0xC8501E);
    });
    add(Enemy(2004, 1.05f, H::Horns, W::Club, Action::Swing), [](UnitLook& u) {
        u.bulk = 0.72f;
        // Raises the hips from 0.4 to 0.4 * 1.25 = 0.5, while the hunch tips torso, head and arms
        // by 18 degrees, since they hang from the same joint.
        u.legs = 1.25f;
        u.head = 0.85f;
        u.hunch = 18.0f;
        u.torso = Hex(0xD9622B);
    });
    add(Enemy(2005, 1.5f, H::Horns, W::Club, Action::Swing), [](UnitLook& u) {
        // With size 1.5 the collider's radius becomes 0.22 * 1.45 * 1.5 + 0.05 = 0.53.
        u.bulk = 1.45f;
        u.legs = 0.85f;
        u.head = 0.85f;
        u.hunch = 14.0f;
        u.shoulderPads = true;
        u.torso = Hex(0x8E1E1A);
    });
    add(Enemy(2006, 2.3f, H::Crown, W::Mortar, Action::Lob), [](UnitLook& u) {
        u.bulk = 1.4f;
        u.head = 1.2f;
        u.hunch = 8.0f;
        u.shoulderPads = true;
        u.torso = Hex(0x8E1E1A);
        u.headgearColour = kGold;
        // Turns belt, plate and pads gold along with the crown; without it they would stay bone.
        u.accent = kGold;
        u.shootLength = 1.0f;
        u.fireAt = 0.4f;
    });
    add(Enemy(2007, 1.3f, H::Crest, W::Bomb, Action::Throw), [](UnitLook& u) {
        u.bulk = 1.2f;
        u.back = Back::BombSack;
        u.shoulderPads = true;
        // Affects the crest alone: an enemy's pads and belt follow the accent and remain bone.
        u.headgearColour = kEnemyBlack;
    });
    return kinds;
}

}  // namespace

// The static is built once, even if several threads make the first call together, and the
// reference stays valid until the program ends. Call it from running code, not from another file's
// global initialiser, where the colours above may not be set yet.
const std::vector<UnitLook>& UnitKinds() {
    static const std::vector<UnitLook> kinds = Build();
    return kinds;
}

}  // namespace modelgen
