// The grass field look: a mown meadow with a dirt trail, fenced and hedged, farm props.
#include "Look.h"
#include "PropKit.h"
#include "Shapes.h"

namespace stagegen {

namespace {

constexpr Tones kStone{"Stone", "StoneDark", "StoneLight"};
constexpr Tones kWood{"Wood", "WoodDark", "WoodLight"};
constexpr Tones kLeaves{"Leaf", "LeafDark", "LeafLight"};
// One step darker than kLeaves: the dark paint of the leaves comes first here and their first
// paint last.
constexpr Tones kHedge{"LeafDark", "Pine", "Leaf"};
constexpr Tones kRoof{"Red", "Rust", "Orange"};

// Adds only the look of the fence, since the ground puts up the wall colliders itself.
void Border(Prop& p, const Vec3& at, float length, float yaw) {
    Fence(p, at, length, kWood, yaw, false);
}

void Scenery(Prop& p, Rng& rng, const Vec3& at) {
    // The ranges below are the weights: four values for a round tree, two each for a conifer and a
    // bush, one for a rock, and the rest for a hay bale. All draws come from the shared generator,
    // so adding or removing one changes every piece placed after it.
    const int kind = rng.Int(0, 9);
    if (kind < 4) {
        RoundTree(p, at, rng.Range(2.8f, 4.2f), kLeaves, false);
    } else if (kind < 6) {
        Conifer(p, at, rng.Range(3.0f, 4.5f), "Pine", false, false);
    } else if (kind < 8) {
        Bush(p, at, rng.Range(0.9f, 1.5f), kHedge, false);
    } else if (kind == 8) {
        Rock(p, at, {rng.Range(1.0f, 1.8f), rng.Range(0.6f, 1.1f), rng.Range(1.0f, 1.6f)}, kStone,
             rng.Range(0.0f, 90.0f), false);
    } else {
        HayBale(p, at, rng.Range(0.0f, 180.0f));
    }
}

void Detail(Prop& p, Rng& rng, const Vec3& at) {
    // Weighted like the scenery: 0 to 2 give a tuft, 3 and 4 a clump of flowers, anything higher a
    // patch of dirt.
    const int kind = rng.Int(0, 5);
    if (kind < 3) {
        Tuft(p, at, "GrassTuft", rng.Range(0.5f, 0.9f), rng.Range(0.0f, 180.0f));
    } else if (kind < 5) {
        constexpr std::string_view kFlowers[] = {"FlowerRed", "FlowerYellow", "FlowerWhite"};
        // The paint is drawn once, so the three flowers of a clump match. The bounds of the draw
        // have to follow the length of kFlowers.
        const std::string_view paint = kFlowers[rng.Int(0, 2)];
        for (int i = 0; i < 3; ++i) {
            // Braces evaluate left to right, so x is drawn before z with any compiler.
            const Vec3 f{at.x + rng.Range(-0.3f, 0.3f), 0.08f, at.z + rng.Range(-0.3f, 0.3f)};
            p.Add(Ball(paint, f, {0.16f, 0.1f, 0.16f}));
        }
    } else {
        p.Add(Disc("DirtLight", at.x, at.z, rng.Range(0.5f, 0.9f)));
    }
}

void Well(Prop& p) {
    p.Add(Rod("Stone", {0.0f, 0.4f, 0.0f}, 1.6f, 0.8f));
    p.Add(Rod("StoneDark", {0.0f, 0.82f, 0.0f}, 1.7f, 0.08f));
    p.Add(Rod("Water", {0.0f, 0.7f, 0.0f}, 1.3f, 0.02f));
    for (float x : {-0.72f, 0.72f}) p.Add(Box("WoodDark", {x, 1.2f, 0.0f}, {0.14f, 1.6f, 0.14f}));
    // The two roof slabs lean against each other. Half of a 0.9 deep slab turned by 30 degrees
    // covers about 0.39 across, so from 0.38 off the middle the inner edges meet in a ridge.
    for (float side : {-1.0f, 1.0f}) {
        p.Add(Box("Red", {0.0f, 2.05f, side * 0.38f}, {1.8f, 0.08f, 0.9f},
                  {side * 30.0f, 0.0f, 0.0f}));
    }
    // Rods stand upright by default, and 90 degrees about z lays one along x. Its ends, 0.7 from
    // the middle, are buried in the posts at 0.72.
    p.Add(Rod("WoodLight", {0.0f, 1.55f, 0.0f}, 0.16f, 1.4f, {0.0f, 0.0f, 90.0f}));
    p.Add(Rod("Wood", {0.15f, 1.1f, 0.0f}, 0.3f, 0.3f));
    p.Solid({0.0f, 1.0f, 0.0f}, {1.7f, 2.0f, 1.7f});
    p.SetShadow(1.1f);
}

void Cart(Prop& p) {
    p.Add(Box("Wood", {0.0f, 0.65f, 0.0f}, {1.4f, 0.2f, 2.0f}));
    for (float x : {-0.66f, 0.66f}) p.Add(Box("WoodDark", {x, 0.9f, 0.0f}, {0.08f, 0.35f, 2.0f}));
    p.Add(Box("WoodDark", {0.0f, 0.9f, -0.96f}, {1.4f, 0.35f, 0.08f}));
    for (float x : {-0.8f, 0.8f}) {
        // A wheel is a flat rod on its side; with diameter 1 and its centre at 0.5 it just touches
        // the ground. The hub is 0.04 longer than the wheel is thick, so it shows on both faces.
        p.Add(Rod("WoodDark", {x, 0.5f, 0.15f}, 1.0f, 0.12f, {0.0f, 0.0f, 90.0f}));
        p.Add(Rod("Metal", {x, 0.5f, 0.15f}, 0.22f, 0.16f, {0.0f, 0.0f, 90.0f}));
        // Taking 0.45 of the wheel's x puts the two shafts at 0.36 either side, under the bed. The
        // tilt lifts their front ends.
        p.Add(Box("Wood", {x * 0.45f, 0.55f, 1.55f}, {0.1f, 0.1f, 1.3f}, {-12.0f, 0.0f, 0.0f}));
    }
    // The heap spans heights 0.7 to 1.3, so its bottom is hidden in the bed and its top shows over
    // the side boards, which end near 1.08.
    p.Add(Ball("Hay", {0.0f, 1.0f, -0.1f}, {1.2f, 0.6f, 1.7f}));
    // Moved 0.3 forward, the box runs from -1.1 to 1.7 and takes in the bed and the near part of
    // the shafts.
    p.Solid({0.0f, 0.6f, 0.3f}, {1.7f, 1.2f, 2.8f});
    p.SetShadow(1.4f);
}

void Stump(Prop& p) {
    p.Add(Rod("Wood", {0.0f, 0.35f, 0.0f}, 1.2f, 0.7f));
    // The pale cut face lies just on top of the stump, which ends at 0.7.
    p.Add(Rod("WoodLight", {0.0f, 0.71f, 0.0f}, 1.05f, 0.02f));
    p.Add(Rod("Wood", {0.5f, 0.25f, 1.0f}, 0.5f, 2.0f, {0.0f, 15.0f, 90.0f}));
    // Only x and z are used; the heights of stem and cap are set in the loop.
    constexpr Vec3 kCaps[] = {{-0.7f, 0.0f, -0.3f}, {-0.55f, 0.0f, 0.2f}, {0.75f, 0.0f, -0.5f}};
    for (const Vec3& c : kCaps) {
        p.Add(Rod("FlowerWhite", {c.x, 0.15f, c.z}, 0.1f, 0.3f));
        p.Add(Ball("Mushroom", {c.x, 0.32f, c.z}, {0.34f, 0.18f, 0.34f}));
    }
    p.Solid({0.0f, 0.35f, 0.0f}, {1.3f, 0.7f, 1.3f});
    // The log's box begins at z 0.65, exactly where the stump's box ends, so no gap is left
    // between them.
    p.Solid({0.5f, 0.25f, 1.0f}, {2.0f, 0.5f, 0.7f});
    p.SetShadow(1.0f);
}

void Signpost(Prop& p) {
    Fence(p, {0.0f, 0.0f, -0.9f}, 3.0f, kWood, 0.0f, true);
    // Turned by 90 degrees and moved to the left end of the first fence, this one closes an
    // L-shaped corner.
    Fence(p, {-1.45f, 0.0f, 0.15f}, 2.0f, kWood, 90.0f, true);
    p.Add(Box("WoodDark", {0.6f, 0.8f, 0.5f}, {0.14f, 1.6f, 0.14f}));
    p.Add(Box("WoodLight", {0.75f, 1.35f, 0.5f}, {0.9f, 0.3f, 0.06f}, {0.0f, -10.0f, 0.0f}));
    p.Solid({0.6f, 0.8f, 0.5f}, {0.3f, 1.6f, 0.3f});
    // No shadow is set here, unlike in Well, Cart and Stump; the caller does it.
    Bush(p, {-0.6f, 0.0f, 0.6f}, 0.8f, kHedge, true);
}

void Obstacle(Prop& p, int code) {
    switch (code) {
        case 51:
            Rock(p, {-0.5f, 0.0f, -0.3f}, {1.9f, 1.3f, 1.7f}, kStone, 10.0f, true);
            Rock(p, {0.85f, 0.0f, 0.65f}, {1.1f, 0.8f, 1.0f}, kStone, 55.0f, true);
            Tuft(p, {0.9f, 0.0f, -0.6f}, "GrassTuft", 0.7f, 20.0f);
            p.SetShadow(1.4f);
            break;
        case 52:
            RoundTree(p, {0.0f, 0.0f, 0.0f}, 3.3f, kLeaves, true);
            Bush(p, {0.9f, 0.0f, -0.8f}, 0.8f, kHedge, true);
            p.SetShadow(1.5f);
            break;
        case 53:
            Conifer(p, {-0.6f, 0.0f, -0.45f}, 3.4f, "Pine", false, true);
            Conifer(p, {0.75f, 0.0f, 0.6f}, 2.6f, "LeafDark", false, true);
            p.SetShadow(1.5f);
            break;
        case 54:
            Crate(p, {-0.55f, 0.0f, -0.3f}, 1.0f, kWood, 8.0f, true);
            Crate(p, {0.6f, 0.0f, 0.3f}, 0.9f, kWood, -14.0f, true);
            // The height of 1.0 matches the size of the first crate, on which this one rests.
            Crate(p, {-0.45f, 1.0f, -0.25f}, 0.72f, kWood, 32.0f, false);
            p.SetShadow(1.3f);
            break;
        case 55:
            HayBale(p, {-0.3f, 0.0f, -0.6f}, 0.0f);
            HayBale(p, {0.65f, 0.0f, 0.65f}, 75.0f);
            // Raised to lie on top of the first bale, turned slightly against it.
            HayBale(p, {-0.2f, 1.05f, -0.55f}, 12.0f);
            p.SetShadow(1.4f);
            break;
        case 56:
            Barrel(p, {-0.5f, 0.0f, -0.4f}, "Red", "MetalDark", true);
            Barrel(p, {0.4f, 0.0f, -0.55f}, "Blue", "MetalDark", true);
            Barrel(p, {-0.15f, 0.0f, 0.45f}, "Red", "MetalDark", true);
            // A tipped barrel made by hand: with diameter 0.72 and its centre at 0.36 it lies on
            // the ground. A plain rod is only a shape here, so the box for it follows separately.
            p.Add(Rod("Orange", {0.85f, 0.36f, 0.45f}, 0.72f, 1.1f, {0.0f, 20.0f, 90.0f}));
            p.Solid({0.85f, 0.36f, 0.45f}, {1.2f, 0.72f, 0.9f});
            p.SetShadow(1.2f);
            break;
        case 57:
            Well(p);
            break;
        case 58:
            BlockWall(p, {-0.2f, 0.0f, -0.6f}, 3.0f, 1.6f, kStone, 0.0f, true);
            // Stands at the right end of the first wall and at a right angle to it, forming a
            // corner.
            BlockWall(p, {1.25f, 0.0f, 0.45f}, 1.6f, 1.2f, kStone, 90.0f, true);
            p.SetShadow(1.5f);
            break;
        case 59:
            LogPile(p, {0.0f, 0.0f, -0.3f}, 0.0f);
            p.Add(Rod("Wood", {1.05f, 0.25f, 0.85f}, 0.6f, 0.5f));
            p.Solid({1.05f, 0.25f, 0.85f}, {0.6f, 0.5f, 0.6f});
            p.SetShadow(1.3f);
            break;
        case 60:
            for (int i = 0; i < 4; ++i) {
                // The bushes stand at x -1.2, -0.4, 0.4 and 1.2, alternately 0.2 to the front and
                // back. The 0.8 step is less than their size of 1.05, so they grow into one hedge.
                Bush(p, {-1.2f + 0.8f * static_cast<float>(i), 0.0f, i % 2 ? 0.2f : -0.2f}, 1.05f,
                     kHedge, true);
            }
            p.SetShadow(1.4f);
            break;
        case 61:
            Hut(p, {0.0f, 0.0f, 0.0f}, kWood, kRoof, 0.0f, false);
            p.SetShadow(1.6f);
            break;
        case 62:
            Cart(p);
            break;
        case 63:
            Signpost(p);
            p.SetShadow(1.2f);
            break;
        case 64:
            Rock(p, {0.0f, 0.0f, 0.0f}, {2.7f, 1.9f, 2.3f}, kStone, 20.0f, true);
            Tuft(p, {-1.2f, 0.0f, -0.9f}, "GrassTuft", 0.8f, 10.0f);
            Tuft(p, {1.1f, 0.0f, 1.0f}, "GrassTuft", 0.6f, 70.0f);
            p.SetShadow(1.6f);
            break;
        // Code 65 has no case of its own and lands here, as does any unknown code, which therefore
        // gives a stump and not an error.
        default:
            Stump(p);
            break;
    }
}

}  // namespace

const Look& GrassLook() {
    // Built on the first call and kept for the whole run, so the reference stays valid. The values
    // follow the field order of Look: the four paints share a type, and so do Scenery and Detail,
    // so swapping them would still compile.
    static const Look look{"Grass", "GrassStripe", "GrassOuter", "Dirt",
                           &Border, &Scenery,      &Detail,      &Obstacle};
    return look;
}

}  // namespace stagegen
