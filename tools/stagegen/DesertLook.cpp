// The desert look: sand with wheel tracks, a ridge of sandstone boulders, camp and oasis props.
#include "Look.h"
#include "PropKit.h"
#include "Shapes.h"

namespace stagegen {

namespace {

constexpr Tones kSandstone{"Sandstone", "SandstoneDark", "SandstoneLight"};
constexpr Tones kArmy{"Olive", "HeliDark", "CanvasDark"};
constexpr Tones kCloth{"Canvas", "CanvasDark", "Bone"};
constexpr Tones kAdobe{"Adobe", "SandstoneDark", "SandstoneLight"};
constexpr Tones kScrub{"Olive", "CactusDark", "Cactus"};
constexpr Tones kSteel{"Metal", "MetalDark", "Rust"};

void Border(Prop& p, const Vec3& at, float length, float yaw) {
    const int count = static_cast<int>(length / 1.6f);
    Rng rng(static_cast<uint64_t>(at.x * 131.0f + at.z * 977.0f + yaw));
    Node row("Ridge");
    row.At(at).Turn({0.0f, yaw, 0.0f});
    Prop ridge;
    for (int i = 0; i < count; ++i) {
        const float x = -length * 0.5f + 1.6f * (static_cast<float>(i) + 0.5f);
        // The smallest width equals the step of 1.6, which keeps the ridge closed. The last
        // argument is false here, where Obstacle passes true for its rocks.
        Rock(ridge, {x, 0.0f, rng.Range(-0.2f, 0.2f)},
             {rng.Range(1.6f, 2.1f), rng.Range(1.0f, 1.9f), rng.Range(1.2f, 1.6f)}, kSandstone,
             rng.Range(0.0f, 90.0f), false);
    }
    row.Child(ridge.Decoration("Rocks"));
    p.Add(std::move(row));
}

// The bands of `kind` set how common a prop is: 0 to 3 a boulder, 4 and 5 a cactus, 6 and 7 a
// mound, 8 a palm, the rest a bush. The branches draw different amounts from the caller's rng, so
// changing one shifts whatever is drawn after it.
void Scenery(Prop& p, Rng& rng, const Vec3& at) {
    const int kind = rng.Int(0, 9);
    if (kind < 4) {
        Rock(p, at, {rng.Range(1.5f, 3.0f), rng.Range(1.2f, 3.2f), rng.Range(1.5f, 2.6f)},
             kSandstone, rng.Range(0.0f, 90.0f), false);
    } else if (kind < 6) {
        Cactus(p, at, rng.Range(1.6f, 2.8f), false);
    } else if (kind < 8) {
        // The ball is centred on the point itself, so its lower half sinks below it: a height of
        // 1.2 leaves a mound of 0.6.
        p.Add(Ball(rng.Chance(0.5f) ? "SandDark" : "SandStripe", at,
                   {rng.Range(2.5f, 4.5f), rng.Range(0.6f, 1.2f), rng.Range(2.0f, 3.5f)},
                   {0.0f, rng.Range(0.0f, 90.0f), 0.0f}));
    } else if (kind == 8) {
        Palm(p, at, rng.Range(2.8f, 3.8f), rng.Range(-0.7f, 0.7f), false);
    } else {
        Bush(p, at, rng.Range(0.6f, 1.0f), kScrub, false);
    }
}

void Detail(Prop& p, Rng& rng, const Vec3& at) {
    const int kind = rng.Int(0, 5);
    if (kind < 2) {
        p.Add(Box("SandstoneDark", {at.x, 0.06f, at.z}, {0.3f, 0.16f, 0.24f},
                  {0.0f, rng.Range(0.0f, 90.0f), 8.0f}));
    } else if (kind < 4) {
        Tuft(p, at, "Olive", rng.Range(0.4f, 0.7f), rng.Range(0.0f, 180.0f));
    } else {
        // Centred on the ground, so only 0.04 of it shows. The narrow yaw range keeps these
        // ripples roughly parallel to the x axis.
        p.Add(Ball("SandDark", {at.x, 0.0f, at.z}, {rng.Range(1.4f, 2.2f), 0.08f, 0.3f},
                   {0.0f, rng.Range(-20.0f, 20.0f), 0.0f}));
    }
}

// The front faces -z. Door and window are centred at -1.01, so they stand 0.035 proud of the wall
// face at -1.0 instead of sharing its plane. One solid box, 2.0 high, serves the whole house, and
// the beam ends reach outside it.
void AdobeHouse(Prop& p) {
    p.Add(Box("Adobe", {0.0f, 0.75f, 0.0f}, {2.3f, 1.5f, 2.0f}));
    p.Add(Box("SandstoneLight", {0.0f, 1.55f, 0.0f}, {2.42f, 0.14f, 2.12f}));
    p.Add(Box("Adobe", {0.7f, 1.85f, 0.4f}, {0.9f, 0.5f, 0.9f}));
    p.Add(Box("WoodDark", {-0.35f, 0.5f, -1.01f}, {0.6f, 1.0f, 0.05f}));
    p.Add(Box("Black", {0.6f, 0.95f, -1.01f}, {0.4f, 0.35f, 0.05f}));
    for (int i = 0; i < 4; ++i) {
        p.Add(Box("WoodDark", {-0.9f + 0.6f * static_cast<float>(i), 1.35f, -1.1f},
                  {0.1f, 0.1f, 0.3f}));
    }
    p.Solid({0.0f, 1.0f, 0.0f}, {2.3f, 2.0f, 2.0f});
    p.SetShadow(1.6f);
}

void Arch(Prop& p) {
    Rock(p, {-1.0f, 0.0f, 0.0f}, {1.1f, 2.4f, 1.2f}, kSandstone, 5.0f, true);
    Rock(p, {1.0f, 0.0f, 0.0f}, {1.1f, 2.2f, 1.2f}, kSandstone, 40.0f, true);
    p.Add(Box("SandstoneLight", {0.0f, 2.1f, 0.0f}, {2.9f, 0.55f, 1.0f}, {0.0f, 0.0f, 3.0f}));
    p.Add(Box("SandstoneDark", {0.2f, 2.45f, 0.05f}, {1.8f, 0.3f, 0.8f}, {0.0f, 8.0f, -4.0f}));
    p.SetShadow(1.6f);
}

void Spikes(Prop& p) {
    constexpr Vec3 kSpots[] = {
        {-0.6f, 0.0f, -0.4f}, {0.5f, 0.0f, -0.5f}, {0.1f, 0.0f, 0.6f}, {-0.8f, 0.0f, 0.7f}};
    constexpr float kHeight[] = {2.6f, 1.8f, 2.2f, 1.3f};
    // kSpots and kHeight share the index and must stay equally long. Centring at 0.4 of the height
    // instead of half buries a tenth: the 2.6 spike goes about 0.26 below ground, which hides its
    // leaning base.
    for (int i = 0; i < 4; ++i) {
        const Vec3& s = kSpots[i];
        p.Add(Box(i % 2 ? "SandstoneDark" : "Sandstone", {s.x, kHeight[i] * 0.4f, s.z},
                  {0.7f, kHeight[i], 0.7f},
                  {6.0f * static_cast<float>(i - 1), 45.0f * static_cast<float>(i), 8.0f}));
    }
    p.Solid({-0.15f, 1.1f, 0.1f}, {2.2f, 2.2f, 2.2f});
    p.SetShadow(1.5f);
}

// Codes 51 to 64 have their own design; any other, such as 65, becomes Spikes without an error.
// The shadow is set either in the case or in the helper it calls, so a new case has to do the
// same.
void Obstacle(Prop& p, int code) {
    switch (code) {
        case 51:
            Rock(p, {-0.2f, 0.0f, -0.1f}, {2.5f, 2.3f, 2.1f}, kSandstone, 15.0f, true);
            Rock(p, {1.0f, 0.0f, 0.9f}, {0.9f, 0.7f, 0.8f}, kSandstone, 60.0f, true);
            p.SetShadow(1.6f);
            break;
        case 52:
            Cactus(p, {0.0f, 0.0f, 0.0f}, 2.5f, true);
            Cactus(p, {0.95f, 0.0f, 0.85f}, 1.4f, true);
            Rock(p, {-0.9f, 0.0f, 0.7f}, {0.7f, 0.45f, 0.6f}, kSandstone, 30.0f, true);
            p.SetShadow(1.2f);
            break;
        case 53:
            Cactus(p, {-0.8f, 0.0f, -0.5f}, 2.0f, true);
            Cactus(p, {0.6f, 0.0f, -0.7f}, 1.6f, true);
            Cactus(p, {0.1f, 0.0f, 0.8f}, 2.3f, true);
            Bush(p, {-0.6f, 0.0f, 0.6f}, 0.6f, kScrub, false);
            p.SetShadow(1.4f);
            break;
        case 54:
            Sandbags(p, {0.0f, 0.0f, -0.5f}, 3.0f, 3, kCloth, 0.0f);
            Sandbags(p, {1.3f, 0.0f, 0.55f}, 1.6f, 2, kCloth, 90.0f);
            p.SetShadow(1.5f);
            break;
        case 55:
            Barrel(p, {-0.5f, 0.0f, -0.35f}, "Rust", "MetalDark", true);
            Barrel(p, {0.35f, 0.0f, -0.5f}, "Blue", "MetalDark", true);
            Barrel(p, {-0.1f, 0.0f, 0.45f}, "Rust", "MetalDark", true);
            Barrel(p, {0.75f, 0.0f, 0.4f}, "Olive", "MetalDark", true);
            p.SetShadow(1.2f);
            break;
        case 56:
            Crate(p, {-0.6f, 0.0f, -0.3f}, 1.0f, kArmy, 0.0f, true);
            Crate(p, {0.55f, 0.0f, -0.25f}, 1.0f, kArmy, 5.0f, true);
            // Rests across the two crates of height 1.0 below it, hence y 1.0, and is the only one
            // of the stack to pass false.
            Crate(p, {0.0f, 1.0f, -0.3f}, 0.9f, kArmy, -8.0f, false);
            Crate(p, {0.3f, 0.0f, 0.85f}, 0.8f, kArmy, 25.0f, true);
            p.SetShadow(1.4f);
            break;
        case 57:
            Tent(p, {0.0f, 0.0f, -0.2f}, kCloth, 0.0f);
            Crate(p, {1.2f, 0.0f, 0.9f}, 0.6f, kArmy, 20.0f, true);
            p.SetShadow(1.5f);
            break;
        case 58:
            Column(p, {-0.7f, 0.0f, -0.6f}, 2.1f, kSandstone, true);
            Column(p, {0.8f, 0.0f, -0.5f}, 0.9f, kSandstone, true);
            p.Add(Rod("Sandstone", {0.2f, 0.3f, 0.7f}, 0.62f, 1.8f, {0.0f, 70.0f, 90.0f}));
            p.Solid({0.2f, 0.3f, 0.7f}, {1.8f, 0.62f, 0.9f});
            p.SetShadow(1.5f);
            break;
        case 59:
            Car(p, {0.0f, 0.0f, 0.0f}, "SandstoneDark", 25.0f, true, false);
            p.SetShadow(1.6f);
            break;
        case 60:
            Arch(p);
            break;
        case 61:
            Palm(p, {-0.5f, 0.0f, -0.3f}, 3.3f, 0.6f, true);
            Palm(p, {0.6f, 0.0f, 0.6f}, 2.7f, -0.5f, true);
            Bush(p, {0.5f, 0.0f, -0.6f}, 0.7f, kScrub, false);
            p.SetShadow(1.5f);
            break;
        case 62:
            AdobeHouse(p);
            break;
        case 63:
            p.Add(Ball("SandDark", {0.0f, 0.0f, 0.0f}, {3.0f, 1.8f, 2.6f}));
            p.Add(Ball("Sand", {0.4f, 0.1f, -0.3f}, {2.0f, 1.4f, 1.8f}));
            Bush(p, {-0.6f, 0.6f, 0.3f}, 0.8f, kScrub, false);
            p.Add(Box("Bone", {0.9f, 0.75f, 0.4f}, {0.5f, 0.08f, 0.08f}, {0.0f, 30.0f, 10.0f}));
            // As high as the visible half of the larger mound, 0.9, but narrower, 2.4 by 2.0
            // against 3.0 by 2.6, so the thin rim stays outside the box.
            p.Solid({0.0f, 0.45f, 0.0f}, {2.4f, 0.9f, 2.0f});
            p.SetShadow(1.5f);
            break;
        case 64:
            Tank(p, {0.0f, 0.0f, 0.0f}, kSteel);
            p.SetShadow(1.3f);
            break;
        default:
            Spikes(p);
            break;
    }
}

}  // namespace

// The look is built on the first call and lives until the program ends, so the reference stays
// valid. Its members are filled by position: the paints are all strings, and Scenery and Detail
// share a signature, so a swapped pair would still compile.
const Look& DesertLook() {
    static const Look look{"Sand",  "SandStripe", "SandOuter", "SandDark",
                           &Border, &Scenery,     &Detail,     &Obstacle};
    return look;
}

}  // namespace stagegen
