// The snowy town look: packed snow with a trodden road, snow banks, street and yard props.
#include "Look.h"
#include "PropKit.h"
#include "Shapes.h"

namespace stagegen {

namespace {

// Colour sets handed whole to the kit pieces: kIce to the rocks, kWood to the crates, kBrick to
// the block wall, kBags to the sandbags, kHouse and kRoof to the huts.
constexpr Tones kIce{"Ice", "IceDark", "Snow"};
constexpr Tones kWood{"Wood", "WoodDark", "WoodLight"};
constexpr Tones kBrick{"Brick", "Rust", "StoneLight"};
constexpr Tones kBags{"Canvas", "CanvasDark", "Bone"};
constexpr Tones kHouse{"Brick", "WoodDark", "StoneLight"};
constexpr Tones kRoof{"Snow", "SnowShade", "Snow"};

// Lays overlapping snow mounds along the local x axis of one row node, which is then turned as a
// whole. No collider is added, so the bank is only visual.
void Border(Prop& p, const Vec3& at, float length, float yaw) {
    // The count is cut to whole steps: a length of 10 gives 5 mounds, centred from -4.1 to 3.1,
    // and a length below 1.8 gives an empty row. Mounds are at least 2.0 wide, so neighbours 1.8
    // apart leave no gap.
    const int count = static_cast<int>(length / 1.8f);
    Rng rng(static_cast<uint64_t>(at.x * 211.0f + at.z * 613.0f + yaw));
    Node row("Bank");
    row.At(at).Turn({0.0f, yaw, 0.0f});
    for (int i = 0; i < count; ++i) {
        const float x = -length * 0.5f + 1.8f * (static_cast<float>(i) + 0.5f);
        row.Child(Ball(i % 3 ? "Snow" : "SnowShade", {x, 0.1f, rng.Range(-0.15f, 0.15f)},
                       {rng.Range(2.0f, 2.6f), rng.Range(1.0f, 1.5f), rng.Range(1.2f, 1.5f)}));
    }
    p.Add(std::move(row));
}

// Picks one piece by a single draw, such as 6 for a hut. The branches then take different numbers
// of draws from the caller's generator, so changing one branch also shifts what later calls
// produce.
void Scenery(Prop& p, Rng& rng, const Vec3& at) {
    const int kind = rng.Int(0, 9);
    if (kind < 5) {
        Conifer(p, at, rng.Range(3.0f, 4.6f), "PineSnow", true, false);
    } else if (kind < 7) {
        Hut(p, at, kHouse, kRoof, static_cast<float>(rng.Int(0, 3)) * 90.0f, true);
    } else if (kind == 7) {
        StreetLamp(p, at);
    } else if (kind == 8) {
        Rock(p, at, {rng.Range(1.0f, 1.8f), rng.Range(0.7f, 1.3f), rng.Range(1.0f, 1.6f)}, kIce,
             rng.Range(0.0f, 90.0f), false);
    } else {
        // The mound is centred on `at`, so at ground level only its upper half shows: a height of
        // 1.2 rises 0.6.
        p.Add(Ball("SnowShade", at,
                   {rng.Range(2.0f, 3.5f), rng.Range(0.7f, 1.2f), rng.Range(1.6f, 2.6f)}));
    }
}

void Detail(Prop& p, Rng& rng, const Vec3& at) {
    const int kind = rng.Int(0, 4);
    if (kind < 3) {
        p.Add(Ball("SnowShade", {at.x, 0.02f, at.z},
                   {rng.Range(0.4f, 0.8f), 0.14f, rng.Range(0.3f, 0.6f)}));
    } else {
        p.Add(Disc("Ice", at.x, at.z, rng.Range(0.7f, 1.2f)));
    }
}

// The visible parts sit in a group that carries the position and yaw, so their coordinates are
// local to the barrier.
void Barrier(Prop& p, const Vec3& at, float yaw) {
    Node g("Barrier");
    g.At(at).Turn({0.0f, yaw, 0.0f});
    g.Child(Box("Concrete", {0.0f, 0.3f, 0.0f}, {2.0f, 0.6f, 0.5f}));
    g.Child(Box("ConcreteDark", {0.0f, 0.75f, 0.0f}, {2.0f, 0.35f, 0.28f}));
    // The stripes reach z -0.26, just past the lower block's face at -0.25, so they show on the -z
    // side.
    for (float x : {-0.6f, 0.6f})
        g.Child(Box("CarRed", {x, 0.62f, -0.2f}, {0.35f, 0.1f, 0.12f}, {0.0f, 0.0f, 30.0f}));
    g.Child(Box("Snow", {0.0f, 0.96f, 0.0f}, {1.8f, 0.08f, 0.28f}));
    p.Add(std::move(g));
    // The collider goes on the prop and not on the turned group, so it needs the yaw itself. Its
    // height is fixed from the ground, which fits the visible parts only while at.y is 0.
    p.SolidTurned({at.x, 0.47f, at.z}, {2.0f, 0.95f, 0.5f}, yaw);
}

// Parts are added straight to the prop without a group, so the bench cannot be turned and its back
// stays on the +z side. It sets no shadow; that is left to the obstacle using it.
void Bench(Prop& p, const Vec3& at) {
    p.Add(Box("Wood", {at.x, 0.45f, at.z}, {1.4f, 0.08f, 0.45f}));
    p.Add(Box("Wood", {at.x, 0.75f, at.z + 0.2f}, {1.4f, 0.35f, 0.06f}));
    for (float x : {-0.6f, 0.6f})
        p.Add(Box("MetalDark", {at.x + x, 0.22f, at.z}, {0.08f, 0.45f, 0.4f}));
    p.Add(Box("Snow", {at.x, 0.51f, at.z}, {1.2f, 0.05f, 0.35f}));
    p.Solid({at.x, 0.45f, at.z}, {1.5f, 0.9f, 0.6f});
}

void Dumpster(Prop& p) {
    p.Add(Box("PineSnow", {0.0f, 0.6f, 0.0f}, {2.0f, 1.1f, 1.2f}));
    // The lid and the snow on it share the -8 degree tilt; change both together or the snow cuts
    // through the lid.
    p.Add(Box("MetalDark", {0.0f, 1.2f, 0.05f}, {2.05f, 0.08f, 1.25f}, {-8.0f, 0.0f, 0.0f}));
    p.Add(Box("Snow", {0.0f, 1.3f, 0.1f}, {1.8f, 0.12f, 1.0f}, {-8.0f, 0.0f, 0.0f}));
    // A rod stands upright by default; the 90 degree turn about z lays its axis along x, as a
    // wheel needs.
    for (float x : {-0.8f, 0.8f})
        p.Add(Rod("Tyre", {x, 0.1f, 0.4f}, 0.2f, 0.1f, {0.0f, 0.0f, 90.0f}));
    Barrel(p, {1.2f, 0.0f, 0.8f}, "CarBlue", "MetalDark", true);
    // This box covers the bin alone; the barrel stands outside it.
    p.Solid({0.0f, 0.65f, 0.0f}, {2.0f, 1.3f, 1.2f});
    p.SetShadow(1.4f);
}

void Kiosk(Prop& p) {
    for (float x : {-1.1f, 1.1f}) p.Add(Box("MetalDark", {x, 1.1f, 0.5f}, {0.1f, 2.2f, 0.1f}));
    p.Add(Box("Glass", {0.0f, 1.1f, 0.55f}, {2.2f, 1.8f, 0.06f}));
    p.Add(Box("CarBlue", {0.0f, 2.25f, 0.0f}, {2.6f, 0.16f, 1.4f}));
    p.Add(Box("Snow", {0.0f, 2.38f, 0.0f}, {2.5f, 0.12f, 1.3f}));
    p.Add(Box("CarYellow", {-0.7f, 1.6f, 0.5f}, {0.5f, 0.3f, 0.05f}));
    // Bench brings its own collider, spanning z -0.15 to 0.45. With the back wall's box below,
    // from 0.25 to 0.65, the front under the roof stays open.
    Bench(p, {0.0f, 0.0f, 0.15f});
    p.Solid({0.0f, 1.1f, 0.45f}, {2.4f, 2.2f, 0.4f});
    p.SetShadow(1.5f);
}

void Fountain(Prop& p) {
    p.Add(Rod("Concrete", {0.0f, 0.25f, 0.0f}, 2.6f, 0.5f));
    p.Add(Rod("Ice", {0.0f, 0.48f, 0.0f}, 2.2f, 0.04f));
    p.Add(Rod("ConcreteDark", {0.0f, 0.9f, 0.0f}, 0.4f, 1.0f));
    p.Add(Rod("Concrete", {0.0f, 1.45f, 0.0f}, 1.1f, 0.15f));
    p.Add(Ball("Ice", {0.0f, 1.7f, 0.0f}, {0.4f, 0.6f, 0.4f}));
    p.Add(Rod("Snow", {0.0f, 0.54f, 0.0f}, 2.5f, 0.06f));
    // A square box around the round basin, so its corners block a little ground outside the rim.
    // It ends at 1.2, below the upper bowl.
    p.Solid({0.0f, 0.6f, 0.0f}, {2.6f, 1.2f, 2.6f});
    p.SetShadow(1.5f);
}

void Generator(Prop& p) {
    p.Add(Box("Olive", {0.0f, 0.6f, 0.0f}, {1.9f, 1.1f, 1.2f}));
    p.Add(Box("MetalDark", {0.0f, 0.08f, 0.0f}, {2.0f, 0.16f, 1.3f}));
    // The panel is centred at -0.61 and so stands 0.03 proud of the body's face at -0.6; flush
    // faces would flicker.
    p.Add(Box("Black", {-0.5f, 0.7f, -0.61f}, {0.6f, 0.5f, 0.04f}));
    p.Add(Rod("MetalDark", {0.7f, 1.45f, 0.3f}, 0.16f, 0.7f));
    p.Add(Box("Snow", {0.0f, 1.2f, 0.0f}, {1.75f, 0.12f, 1.05f}));
    p.Add(Box("CarYellow", {0.5f, 0.75f, -0.61f}, {0.5f, 0.12f, 0.04f}));
    Barrel(p, {-1.1f, 0.0f, 0.9f}, "Red", "MetalDark", true);
    p.Solid({0.0f, 0.7f, 0.0f}, {2.0f, 1.4f, 1.3f});
    p.SetShadow(1.4f);
}

// Builds the obstacle for one code around the prop's origin. Each case sets one shadow for the
// whole group, either here or in the function it calls.
void Obstacle(Prop& p, int code) {
    switch (code) {
        case 51:
            Conifer(p, {-0.6f, 0.0f, -0.45f}, 3.5f, "PineSnow", true, true);
            Conifer(p, {0.75f, 0.0f, 0.6f}, 2.7f, "PineSnow", true, true);
            p.SetShadow(1.5f);
            break;
        case 52:
            Snowman(p, {-0.3f, 0.0f, -0.2f});
            p.Add(Ball("Snow", {0.8f, 0.0f, 0.7f}, {1.4f, 0.9f, 1.2f}));
            p.Solid({0.8f, 0.25f, 0.7f}, {1.2f, 0.5f, 1.0f});
            p.SetShadow(1.2f);
            break;
        case 53:
            Rock(p, {-0.4f, 0.0f, -0.3f}, {1.8f, 1.5f, 1.6f}, kIce, 25.0f, true);
            Rock(p, {0.8f, 0.0f, 0.6f}, {1.1f, 1.0f, 1.0f}, kIce, 70.0f, true);
            p.SetShadow(1.4f);
            break;
        case 54:
            // The two barriers form an L: the first ends at x 1.0, where the turned one, 0.5 thick
            // around x 1.25, begins.
            Barrier(p, {0.0f, 0.0f, -0.8f}, 0.0f);
            Barrier(p, {1.25f, 0.0f, 0.55f}, 90.0f);
            p.SetShadow(1.4f);
            break;
        case 55:
            Car(p, {0.0f, 0.0f, 0.0f}, "CarRed", 15.0f, false, true);
            p.SetShadow(1.6f);
            break;
        case 56:
            Sandbags(p, {0.0f, 0.0f, -0.5f}, 3.0f, 3, kBags, 0.0f);
            p.Add(Box("Snow", {0.0f, 0.92f, -0.5f}, {2.6f, 0.1f, 0.42f}));
            Sandbags(p, {-1.3f, 0.0f, 0.55f}, 1.6f, 2, kBags, 90.0f);
            p.SetShadow(1.5f);
            break;
        case 57:
            Crate(p, {-0.55f, 0.0f, -0.3f}, 1.0f, kWood, 8.0f, true);
            Crate(p, {0.6f, 0.0f, 0.3f}, 0.9f, kWood, -14.0f, true);
            // The snow caps repeat the positions and yaws of the crates above, so move them
            // together. Their undersides, at 0.99 and 0.89, lie 0.01 below the crate sizes 1.0 and
            // 0.9, which avoids a visible gap.
            p.Add(Box("Snow", {-0.55f, 1.04f, -0.3f}, {0.95f, 0.1f, 0.95f}, {0.0f, 8.0f, 0.0f}));
            p.Add(Box("Snow", {0.6f, 0.94f, 0.3f}, {0.85f, 0.1f, 0.85f}, {0.0f, -14.0f, 0.0f}));
            p.SetShadow(1.3f);
            break;
        case 58:
            Barrel(p, {-0.5f, 0.0f, -0.4f}, "CarYellow", "MetalDark", true);
            Barrel(p, {0.4f, 0.0f, -0.5f}, "CarRed", "MetalDark", true);
            Barrel(p, {0.0f, 0.0f, 0.45f}, "CarYellow", "MetalDark", true);
            // Only the first and third barrels get snow; the x and z values must follow theirs.
            for (const Vec3& c : {Vec3{-0.5f, 1.13f, -0.4f}, Vec3{0.0f, 1.13f, 0.45f}}) {
                p.Add(Rod("Snow", c, 0.6f, 0.06f));
            }
            p.SetShadow(1.2f);
            break;
        case 59:
            StreetLamp(p, {-1.0f, 0.0f, 0.2f});
            Bench(p, {0.4f, 0.0f, 0.0f});
            p.SetShadow(1.0f);
            break;
        case 60:
            Dumpster(p);
            break;
        case 61:
            Kiosk(p);
            break;
        case 62:
            BlockWall(p, {0.0f, 0.0f, -0.5f}, 3.2f, 2.0f, kBrick, 0.0f, true);
            p.Add(Box("Snow", {-0.6f, 0.1f, -0.1f}, {1.4f, 0.2f, 0.6f}));
            p.SetShadow(1.5f);
            break;
        case 63:
            p.Add(Ball("Snow", {0.0f, 0.0f, 0.0f}, {2.6f, 1.6f, 2.2f}));
            p.Add(Ball("SnowShade", {0.6f, 0.1f, 0.5f}, {1.4f, 1.0f, 1.2f}));
            // The handle and the blade share the 20 degree tilt. Half the handle's 1.2 length
            // along that tilt leads from (-0.5, 1.0) down to about (-0.3, 0.44), where the blade
            // is centred.
            p.Add(Rod("WoodLight", {-0.5f, 1.0f, -0.2f}, 0.08f, 1.2f, {0.0f, 0.0f, 20.0f}));
            p.Add(Box("Metal", {-0.3f, 0.45f, -0.2f}, {0.3f, 0.35f, 0.04f}, {0.0f, 0.0f, 20.0f}));
            // The mound is centred on the ground, so 0.8 of its 1.6 height shows, which is the
            // box's height. The box is narrower than the mound because the sides slope away.
            p.Solid({0.0f, 0.4f, 0.0f}, {2.2f, 0.8f, 1.9f});
            p.SetShadow(1.4f);
            break;
        case 64:
            Fountain(p);
            break;
        // Code 65 lands here, and so does any code without a case of its own, so an unknown code
        // yields a generator and no error.
        default:
            Generator(p);
            break;
    }
}

}  // namespace

const Look& SnowLook() {
    // The values are matched to Look's members by position, so their order matters. The object is
    // built on the first call and lives until the program ends, so callers may keep the reference.
    static const Look look{"Snow",  "SnowStripe", "SnowOuter", "SnowShade",
                           &Border, &Scenery,     &Detail,     &Obstacle};
    return look;
}

}  // namespace stagegen
