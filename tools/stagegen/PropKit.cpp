/*
 * Builds scenery such as rocks, trees, vehicles and huts from primitive shapes. Apart from Tuft,
 * the builders assemble their pieces in a group placed at `at`, hand it to the Prop and then,
 * unless `solid` is false, add one solid. That solid lies in the prop's space and does not follow
 * the group, so position and yaw are passed to it again: builders with a yaw use SolidTurned, the
 * others Solid. Solids are sized by their own numbers, so a change to a model's shape needs a
 * matching change there.
 */
#include "PropKit.h"

#include <cmath>

#include "Shapes.h"

namespace stagegen {

namespace {

Vec3 Plus(const Vec3& a, const Vec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

// A group of pieces at `at`, turned by `yaw`.
Node Group(const char* name, const Vec3& at, float yaw = 0.0f) {
    Node group(name);
    group.At(at).Turn({0.0f, yaw, 0.0f});
    return group;
}

// A deterministic 0..1 value for a pair of small numbers (block patterns).
float Hash(int a, int b) {
    const auto h = static_cast<uint32_t>(a * 73856093) ^ static_cast<uint32_t>(b * 19349663);
    // The shift binds tighter than the mask, so this takes bits 8 to 23 of the product, and the
    // division maps them to 0 to 1, both ends included. Hash(0, 0) is 0, so the first block of a
    // pattern falls below any positive threshold.
    return static_cast<float>((h * 2654435761u) >> 8 & 0xFFFF) / 65535.0f;
}

// Rods and pills stand upright by default; this quarter turn about z lays them along x.
constexpr Vec3 kAlongX{0.0f, 0.0f, 90.0f};

}  // namespace

void Rock(Prop& p, const Vec3& at, const Vec3& size, const Tones& t, float yaw, bool solid) {
    Node g = Group("Rock", at, yaw);
    const float y = size.y * 0.38f;
    // Three boxes tilted by unrelated angles overlap into one rough boulder. The main one is 78
    // percent of the asked width and the solid 85 percent, which leaves room for the tilted
    // corners.
    g.Child(Box(t.main, {0.0f, y, 0.0f}, {size.x * 0.78f, size.y * 0.72f, size.z * 0.78f},
                {9.0f, 24.0f, 7.0f}));
    g.Child(Box(t.dark, {size.x * 0.08f, y * 0.9f, -size.z * 0.05f},
                {size.x * 0.72f, size.y * 0.62f, size.z * 0.72f}, {-7.0f, 63.0f, -11.0f}));
    g.Child(Box(t.light, {-size.x * 0.12f, size.y * 0.72f, size.z * 0.06f},
                {size.x * 0.42f, size.y * 0.3f, size.z * 0.46f}, {6.0f, 41.0f, 9.0f}));
    p.Add(std::move(g));
    if (solid) {
        p.SolidTurned({at.x, size.y * 0.5f, at.z}, {size.x * 0.85f, size.y, size.z * 0.85f}, yaw);
    }
}

void RoundTree(Prop& p, const Vec3& at, float height, const Tones& leaves, bool solid) {
    // The numbers below are proportions of a tree 3 high, so a height of 6 gives k = 2 and doubles
    // everything, trunk thickness included.
    const float k = height / 3.0f;
    Node g = Group("Tree", at);
    g.Child(Rod("Wood", {0.0f, 0.75f * k, 0.0f}, 0.3f * k, 1.5f * k));
    g.Child(Ball(leaves.main, {0.0f, 2.0f * k, 0.0f}, {1.8f * k, 1.55f * k, 1.8f * k}));
    g.Child(Ball(leaves.dark, {0.5f * k, 1.65f * k, 0.25f * k}, {1.15f * k, 1.0f * k, 1.1f * k}));
    g.Child(
        Ball(leaves.light, {-0.3f * k, 2.45f * k, -0.25f * k}, {1.05f * k, 0.9f * k, 1.0f * k}));
    p.Add(std::move(g));
    // Half as wide as the main crown ball and only 2k high, so the edge of the crown overhangs the
    // blocked area.
    if (solid) p.Solid({at.x, k, at.z}, {0.9f * k, 2.0f * k, 0.9f * k});
}

void Conifer(Prop& p, const Vec3& at, float height, std::string_view needles, bool snow,
             bool solid) {
    const float k = height / 3.0f;
    Node g = Group("Conifer", at);
    g.Child(Rod("WoodDark", {0.0f, 0.35f * k, 0.0f}, 0.28f * k, 0.7f * k));
    constexpr float kDiameter[] = {1.7f, 1.25f, 0.8f};
    // The tiers are 0.72 high but at most 0.7 apart, so each one reaches slightly into the next
    // and no gap shows: at k = 1 the lowest ends at 1.31 and the second begins at 1.29.
    constexpr float kCentre[] = {0.95f, 1.65f, 2.3f};
    for (int i = 0; i < 3; ++i) {
        g.Child(Rod(needles, {0.0f, kCentre[i] * k, 0.0f}, kDiameter[i] * k, 0.72f * k));
        if (snow) {
            // A tier ends 0.36 above its centre, so this 0.1 thick disc is partly sunk into its
            // top and stands only 0.07 proud.
            g.Child(Rod("Snow", {0.0f, (kCentre[i] + 0.38f) * k, 0.0f}, kDiameter[i] * 0.8f * k,
                        0.1f * k));
        }
    }
    g.Child(
        Ball(snow ? "Snow" : needles, {0.0f, 2.8f * k, 0.0f}, {0.45f * k, 0.5f * k, 0.45f * k}));
    p.Add(std::move(g));
    if (solid) p.Solid({at.x, 1.5f * k, at.z}, {1.0f * k, 3.0f * k, 1.0f * k});
}

void Bush(Prop& p, const Vec3& at, float size, const Tones& t, bool solid) {
    Node g = Group("Bush", at);
    g.Child(Ball(t.main, {0.0f, 0.3f * size, 0.0f}, {1.0f * size, 0.75f * size, 0.9f * size}));
    g.Child(Ball(t.dark, {0.35f * size, 0.22f * size, 0.2f * size},
                 {0.7f * size, 0.55f * size, 0.65f * size}));
    g.Child(Ball(t.light, {-0.3f * size, 0.3f * size, -0.15f * size},
                 {0.65f * size, 0.55f * size, 0.6f * size}));
    p.Add(std::move(g));
    if (solid) p.Solid({at.x, 0.35f * size, at.z}, {1.1f * size, 0.7f * size, 1.0f * size});
}

void Crate(Prop& p, const Vec3& at, float size, const Tones& wood, float yaw, bool solid) {
    const float s = size;
    Node g = Group("Crate", at, yaw);
    g.Child(Box(wood.main, {0.0f, s * 0.5f, 0.0f}, {s, s, s}));
    // The trim is 3 percent wider than the body so that its faces do not coincide with the
    // crate's, which would flicker.
    for (float y : {0.1f, 0.9f}) {
        g.Child(Box(wood.dark, {0.0f, s * y, 0.0f}, {s * 1.03f, s * 0.12f, s * 1.03f}));
    }
    // Each slat box runs right through the crate: this one shows on the front and back, the next
    // on the left and right.
    g.Child(Box(wood.light, {0.0f, s * 0.5f, 0.0f}, {s * 0.14f, s * 0.8f, s * 1.03f}));
    g.Child(Box(wood.light, {0.0f, s * 0.5f, 0.0f}, {s * 1.03f, s * 0.8f, s * 0.14f}));
    p.Add(std::move(g));
    // Unlike most solids here, this one and the barrel's include at.y, so they can be stacked: a
    // crate of size 1 at y = 1 blocks the heights 1 to 2.
    if (solid) p.SolidTurned({at.x, at.y + s * 0.5f, at.z}, {s, s, s}, yaw);
}

void Barrel(Prop& p, const Vec3& at, std::string_view body, std::string_view bands, bool solid) {
    Node g = Group("Barrel", at);
    g.Child(Rod(body, {0.0f, 0.55f, 0.0f}, 0.72f, 1.1f));
    for (float y : {0.22f, 0.88f}) g.Child(Rod(bands, {0.0f, y, 0.0f}, 0.76f, 0.08f));
    g.Child(Rod(bands, {0.0f, 1.1f, 0.0f}, 0.56f, 0.03f));
    p.Add(std::move(g));
    if (solid) p.Solid({at.x, at.y + 0.55f, at.z}, {0.75f, 1.1f, 0.75f});
}

void Sandbags(Prop& p, const Vec3& at, float length, int rows, const Tones& t, float yaw) {
    constexpr float kBag = 0.62f;
    Node g = Group("Sandbags", at, yaw);
    // Only whole bags are laid: a length of 2.5 gives 4.
    const int count = static_cast<int>(length / kBag);
    for (int r = 0; r < rows; ++r) {
        // Odd rows have one bag fewer and are centred too, which shifts them half a bag: with 4
        // bags a row starts at -0.93, with 3 at -0.62, so the joints are staggered.
        const int n = count - (r % 2);
        const float start = -static_cast<float>(n - 1) * kBag * 0.5f;
        for (int i = 0; i < n; ++i) {
            const std::string_view paint = Hash(i, r) < 0.3f ? t.dark : t.main;
            g.Child(Primitive(Shape::Capsule, paint,
                              {start + static_cast<float>(i) * kBag, 0.15f + 0.27f * r, 0.0f},
                              {0.3f, 0.34f, 0.48f}, kAlongX));
        }
    }
    p.Add(std::move(g));
    // A bag is 0.3 thick but rows rise by only 0.27, so they sink into each other a little; three
    // rows reach 0.84.
    const float height = 0.3f + 0.27f * static_cast<float>(rows - 1);
    p.SolidTurned({at.x, height * 0.5f, at.z}, {length, height, 0.5f}, yaw);
}

void Car(Prop& p, const Vec3& at, std::string_view body, float yaw, bool wrecked, bool snow) {
    Node g = Group("Car", at, yaw);
    // The wheels are added to the group and not to the shell, so the tilt of a wreck leaves them
    // level on the ground. The front is at +z, where the lamps are.
    Node shell("Shell");
    if (wrecked) shell.Turn({2.0f, 0.0f, 5.0f});
    shell.Child(Box(body, {0.0f, 0.5f, 0.0f}, {1.3f, 0.5f, 2.6f}));
    shell.Child(Box(wrecked ? "MetalDark" : "Glass", {0.0f, 0.93f, -0.15f}, {1.14f, 0.4f, 1.3f}));
    shell.Child(Box(body, {0.0f, 1.15f, -0.15f}, {1.18f, 0.07f, 1.26f}));
    shell.Child(Box("MetalDark", {0.0f, 0.36f, 1.33f}, {1.34f, 0.18f, 0.1f}));
    shell.Child(Box("MetalDark", {0.0f, 0.36f, -1.33f}, {1.34f, 0.18f, 0.1f}));
    if (wrecked) {
        shell.Child(Box("Rust", {0.3f, 0.76f, 0.8f}, {0.6f, 0.04f, 0.7f}, {0.0f, 20.0f, 0.0f}));
    } else {
        for (float x : {-0.45f, 0.45f})
            shell.Child(Box("Lamp", {x, 0.55f, 1.31f}, {0.22f, 0.12f, 0.04f}));
    }
    if (snow) {
        shell.Child(Box("Snow", {0.0f, 1.24f, -0.15f}, {1.1f, 0.12f, 1.18f}));
        shell.Child(Box("Snow", {0.0f, 0.79f, 0.85f}, {1.2f, 0.08f, 0.75f}));
    }
    g.Child(std::move(shell));
    for (float x : {-0.62f, 0.62f}) {
        for (float z : {-0.85f, 0.85f}) {
            // A wreck has lost one front wheel.
            if (wrecked && x > 0.0f && z > 0.0f) continue;
            g.Child(Rod("Tyre", {x, 0.28f, z}, 0.56f, 0.24f, kAlongX));
        }
    }
    p.Add(std::move(g));
    // The height of 1.3 reaches the top of the roof snow, and is the same for cars without snow
    // and for wrecks.
    p.SolidTurned({at.x, 0.65f, at.z}, {1.4f, 1.3f, 2.7f}, yaw);
}

void Fence(Prop& p, const Vec3& at, float length, const Tones& wood, float yaw, bool solid) {
    Node g = Group("Fence", at, yaw);
    // One post about every 2 units plus the closing one: a length of 5 gives 4 posts, at -2.5,
    // -0.83, 0.83 and 2.5. The minimum of two also keeps the division by posts - 1 below from
    // dividing by zero.
    const int posts = std::max(2, static_cast<int>(std::round(length / 2.0f)) + 1);
    for (int i = 0; i < posts; ++i) {
        const float x =
            -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(posts - 1);
        g.Child(Box(wood.dark, {x, 0.45f, 0.0f}, {0.14f, 0.9f, 0.14f}));
    }
    for (float y : {0.35f, 0.7f}) g.Child(Box(wood.main, {0.0f, y, 0.0f}, {length, 0.1f, 0.07f}));
    p.Add(std::move(g));
    if (solid) p.SolidTurned({at.x, 0.45f, at.z}, {length, 0.9f, 0.3f}, yaw);
}

void BlockWall(Prop& p, const Vec3& at, float length, float height, const Tones& t, float yaw,
               bool broken) {
    constexpr float kBlock = 0.8f;
    constexpr float kCourse = 0.4f;
    Node g = Group("Wall", at, yaw);
    // The height is rounded to whole courses, at least one: 1.3 gives 3 courses, 1.2 high.
    const int courses = std::max(1, static_cast<int>(std::round(height / kCourse)));
    const int count = static_cast<int>(std::round(length / kBlock));
    for (int r = 0; r < courses; ++r) {
        const float shift = (r % 2) * kBlock * 0.5f;
        for (int i = 0; i < count; ++i) {
            const float x = -length * 0.5f + kBlock * (static_cast<float>(i) + 0.5f) - shift;
            // Odd courses are shifted half a block to the left, so their first block would stick
            // out past the end and is dropped. A wall 4 long has 5 blocks in even courses, centred
            // from -1.6 to 1.6, and 4 in odd ones, from -1.2 to 1.2, which gives it toothed ends.
            if (x < -length * 0.5f + 0.2f) continue;
            // The lower half stays whole, and above it the threshold grows with the course: with 4
            // courses it is 0.46 in the third and 0.58 in the fourth. The hash depends only on the
            // block's place, so the same wall loses the same blocks on every run.
            if (broken && r >= courses / 2 && Hash(i, r) < 0.22f + 0.12f * static_cast<float>(r)) {
                continue;
            }
            // The arguments are swapped to get a value separate from the one that drops blocks.
            // With the same value, the survivors in the damaged courses would all lie above the
            // dark threshold and none would be dark.
            const float h = Hash(r, i);
            const std::string_view paint = h < 0.25f ? t.dark : (h > 0.8f ? t.light : t.main);
            g.Child(Box(paint, {x, kCourse * (static_cast<float>(r) + 0.5f), 0.0f},
                        {kBlock * 0.96f, kCourse * 0.94f, 0.5f}));
        }
    }
    if (broken) {
        g.Child(
            Box(t.dark, {length * 0.3f, 0.12f, -0.55f}, {0.6f, 0.24f, 0.45f}, {0.0f, 30.0f, 8.0f}));
        g.Child(
            Box(t.main, {-length * 0.2f, 0.1f, 0.6f}, {0.5f, 0.2f, 0.4f}, {0.0f, -20.0f, 0.0f}));
    }
    p.Add(std::move(g));
    // Taken from the courses laid, not from the asked height. A broken wall still blocks its full
    // outline, gaps included.
    const float top = kCourse * static_cast<float>(courses);
    p.SolidTurned({at.x, top * 0.5f, at.z}, {length, top, 0.55f}, yaw);
}

void Hut(Prop& p, const Vec3& at, const Tones& walls, const Tones& roof, float yaw, bool snow) {
    Node g = Group("Hut", at, yaw);
    g.Child(Box(walls.main, {0.0f, 0.8f, 0.0f}, {2.2f, 1.6f, 2.0f}));
    // The gable is a square bar turned on its edge: its half diagonal is 0.95 x 0.707 = 0.67, so
    // it rises from the wall top at 1.6 to 2.27, just under the ridge beam. The lower half is
    // hidden in the walls.
    g.Child(Box(walls.main, {0.0f, 1.6f, 0.0f}, {2.18f, 0.95f, 0.95f}, {45.0f, 0.0f, 0.0f}));
    for (float side : {-1.0f, 1.0f}) {
        g.Child(Box(snow ? "Snow" : roof.main, {0.0f, 1.95f, side * 0.56f}, {2.5f, 0.12f, 1.35f},
                    {side * 32.0f, 0.0f, 0.0f}));
    }
    g.Child(Box(roof.dark, {0.0f, 2.3f, 0.0f}, {2.55f, 0.1f, 0.16f}));
    // The door and the window are centred just outside the wall face at z = -1, so they stand
    // slightly proud of it; this makes -z the front.
    g.Child(Box(walls.dark, {-0.3f, 0.5f, -1.01f}, {0.6f, 1.0f, 0.05f}));
    g.Child(Box("Glass", {0.55f, 1.0f, -1.01f}, {0.5f, 0.4f, 0.05f}));
    g.Child(Box(walls.light, {0.0f, 0.06f, 0.0f}, {2.35f, 0.12f, 2.15f}));
    p.Add(std::move(g));
    p.SolidTurned({at.x, 1.1f, at.z}, {2.3f, 2.2f, 2.1f}, yaw);
}

void Tent(Prop& p, const Vec3& at, const Tones& cloth, float yaw) {
    Node g = Group("Tent", at, yaw);
    for (float side : {-1.0f, 1.0f}) {
        // Each sheet leans inward: half its length, 0.81, at 35 degrees spans 0.46 across and 0.66
        // up, so from its centre it reaches the ground at x = 0.93 and the ridge pole near x = 0,
        // y = 1.33. Length, angle and centre have to change together.
        g.Child(Box(side < 0.0f ? cloth.main : cloth.dark, {side * 0.47f, 0.66f, 0.0f},
                    {0.08f, 1.62f, 2.4f}, {0.0f, 0.0f, side * 35.0f}));
    }
    g.Child(Box("WoodDark", {0.0f, 1.33f, 0.0f}, {0.08f, 0.08f, 2.6f}));
    g.Child(Box(cloth.dark, {0.0f, 0.35f, 0.9f}, {1.1f, 0.7f, 0.06f}));
    p.Add(std::move(g));
    p.SolidTurned({at.x, 0.65f, at.z}, {2.0f, 1.3f, 2.4f}, yaw);
}

void Cactus(Prop& p, const Vec3& at, float height, bool solid) {
    Node g = Group("Cactus", at);
    g.Child(Pill("Cactus", {0.0f, height * 0.5f, 0.0f}, 0.46f, height));
    // An arm is a level pill leaving the trunk and an upright one at its end. The arms move up
    // with the height but keep their size.
    g.Child(Pill("CactusDark", {0.3f, height * 0.45f, 0.0f}, 0.26f, 0.6f, kAlongX));
    g.Child(Pill("Cactus", {0.5f, height * 0.45f + 0.3f, 0.0f}, 0.26f, 0.75f));
    g.Child(Pill("CactusDark", {-0.28f, height * 0.6f, 0.05f}, 0.24f, 0.5f, kAlongX));
    g.Child(Pill("Cactus", {-0.46f, height * 0.6f + 0.25f, 0.05f}, 0.24f, 0.6f));
    p.Add(std::move(g));
    if (solid) p.Solid({at.x, height * 0.5f, at.z}, {0.8f, height, 0.6f});
}

void Palm(Prop& p, const Vec3& at, float height, float lean, bool solid) {
    Node g = Group("Palm", at);
    constexpr int kSegments = 4;
    const float seg = height / kSegments;
    for (int i = 0; i < kSegments; ++i) {
        const float f = (static_cast<float>(i) + 0.5f) / kSegments;
        // The offset grows with the square of f, so the trunk starts nearly straight and bends
        // towards the top: with a lean of 1 the segments sit at 0.02, 0.14, 0.39 and 0.77. The
        // extra 2 percent of length helps close the joints that the growing tilt opens.
        g.Child(Rod(i % 2 ? "PalmTrunk" : "WoodLight",
                    {lean * f * f, seg * (static_cast<float>(i) + 0.5f), 0.0f},
                    0.3f - 0.03f * static_cast<float>(i), seg * 1.02f,
                    {0.0f, 0.0f, -lean * 12.0f * f}));
    }
    const Vec3 top{lean, height, 0.0f};
    for (int k = 0; k < 7; ++k) {
        // Seven steps of 51.4 degrees close the circle. The blade lies off-centre along z in its
        // group, so the group's yaw swings it around the trunk top.
        Node leaf = Group("Leaf", top, static_cast<float>(k) * 51.4f);
        leaf.Child(Box(k % 2 ? "Palm" : "Leaf", {0.0f, -0.12f, 0.7f}, {0.42f, 0.05f, 1.5f},
                       {22.0f, 0.0f, 0.0f}));
        g.Child(std::move(leaf));
    }
    g.Child(Ball("WoodDark", Plus(top, {0.0f, -0.15f, 0.0f}), {0.35f, 0.3f, 0.35f}));
    p.Add(std::move(g));
    // The solid stays upright, so it is moved by 0.3 of the lean, close to the mean offset of the
    // trunk segments.
    if (solid) p.Solid({at.x + lean * 0.3f, height * 0.5f, at.z}, {0.7f, height, 0.7f});
}

void Column(Prop& p, const Vec3& at, float height, const Tones& t, bool solid) {
    Node g = Group("Column", at);
    g.Child(Box(t.dark, {0.0f, 0.12f, 0.0f}, {0.95f, 0.24f, 0.95f}));
    // `height` is the shaft alone; base and capital add 0.44, so a column of 2 stands 2.44 high.
    g.Child(Rod(t.main, {0.0f, 0.24f + height * 0.5f, 0.0f}, 0.62f, height));
    g.Child(Box(t.light, {0.0f, 0.34f + height, 0.0f}, {0.82f, 0.2f, 0.82f}));
    p.Add(std::move(g));
    if (solid) p.Solid({at.x, (height + 0.44f) * 0.5f, at.z}, {0.95f, height + 0.44f, 0.95f});
}

void HayBale(Prop& p, const Vec3& at, float yaw) {
    Node g = Group("HayBale", at, yaw);
    g.Child(Rod("Hay", {0.0f, 0.55f, 0.0f}, 1.1f, 1.2f, kAlongX));
    g.Child(Rod("DirtLight", {0.0f, 0.55f, 0.0f}, 1.13f, 0.1f, kAlongX));
    p.Add(std::move(g));
    p.SolidTurned({at.x, 0.55f, at.z}, {1.2f, 1.1f, 1.1f}, yaw);
}

void LogPile(Prop& p, const Vec3& at, float yaw) {
    Node g = Group("LogPile", at, yaw);
    for (int i = 0; i < 3; ++i) {
        g.Child(Rod(i == 1 ? "WoodDark" : "Wood",
                    {0.0f, 0.2f, -0.42f + 0.42f * static_cast<float>(i)}, 0.42f, 2.0f, kAlongX));
    }
    for (int i = 0; i < 2; ++i) {
        // The upper logs lie over the gaps of the row below, at -0.21 and 0.21, and rise by less
        // than a log's thickness, so they nest.
        g.Child(Rod("Wood", {0.05f, 0.56f, -0.21f + 0.42f * static_cast<float>(i)}, 0.4f, 1.9f,
                    kAlongX));
    }
    g.Child(Rod("Wood", {0.0f, 0.9f, 0.0f}, 0.38f, 1.8f, kAlongX));
    p.Add(std::move(g));
    p.SolidTurned({at.x, 0.55f, at.z}, {2.0f, 1.1f, 1.3f}, yaw);
}

void Snowman(Prop& p, const Vec3& at) {
    Node g = Group("Snowman", at);
    g.Child(Ball("Snow", {0.0f, 0.45f, 0.0f}, {1.0f, 0.95f, 1.0f}));
    g.Child(Ball("Snow", {0.0f, 1.15f, 0.0f}, {0.72f, 0.7f, 0.72f}));
    g.Child(Ball("Snow", {0.0f, 1.68f, 0.0f}, {0.5f, 0.5f, 0.5f}));
    g.Child(Rod("Red", {0.0f, 1.45f, 0.0f}, 0.56f, 0.12f));
    g.Child(Pill("Orange", {0.0f, 1.68f, -0.32f}, 0.08f, 0.3f, {90.0f, 0.0f, 0.0f}));
    for (float x : {-0.1f, 0.1f}) g.Child(Ball("Black", {x, 1.76f, -0.22f}, {0.07f, 0.07f, 0.07f}));
    g.Child(Rod("Black", {0.0f, 1.95f, 0.0f}, 0.36f, 0.3f));
    g.Child(Rod("Black", {0.0f, 1.83f, 0.0f}, 0.52f, 0.04f));
    p.Add(std::move(g));
    // Ends at 1.8, so the top of the hat, at 2.1, stands above the solid.
    p.Solid({at.x, 0.9f, at.z}, {1.0f, 1.8f, 1.0f});
}

void StreetLamp(Prop& p, const Vec3& at) {
    Node g = Group("Lamp", at);
    g.Child(Rod("MetalDark", {0.0f, 1.5f, 0.0f}, 0.12f, 3.0f));
    g.Child(Box("MetalDark", {0.0f, 3.0f, -0.3f}, {0.1f, 0.08f, 0.7f}));
    g.Child(Box("Lamp", {0.0f, 2.92f, -0.6f}, {0.26f, 0.1f, 0.36f}));
    g.Child(Rod("MetalDark", {0.0f, 0.1f, 0.0f}, 0.3f, 0.2f));
    p.Add(std::move(g));
    // Covers only the post; the arm and lamp reaching out to -z do not block.
    p.Solid({at.x, 1.5f, at.z}, {0.3f, 3.0f, 0.3f});
}

void Tank(Prop& p, const Vec3& at, const Tones& t) {
    Node g = Group("Tank", at);
    for (float x : {-0.6f, 0.6f}) {
        for (float z : {-0.6f, 0.6f}) g.Child(Box(t.dark, {x, 0.9f, z}, {0.14f, 1.8f, 0.14f}));
    }
    g.Child(Box(t.dark, {0.0f, 1.75f, 0.0f}, {1.5f, 0.1f, 1.5f}));
    g.Child(Rod(t.main, {0.0f, 2.4f, 0.0f}, 1.6f, 1.2f));
    // Centred on the drum's top at 3.0, so only the upper half shows as a shallow dome.
    g.Child(Ball(t.light, {0.0f, 3.0f, 0.0f}, {1.65f, 0.5f, 1.65f}));
    p.Add(std::move(g));
    // One box from the ground up, so the space between the legs is blocked too.
    p.Solid({at.x, 1.6f, at.z}, {1.7f, 3.2f, 1.7f});
}

void Tuft(Prop& p, const Vec3& at, std::string_view paint, float size, float yaw) {
    // A flattened ball added straight to the prop, with no solid, so it never blocks.
    p.Add(Ball(paint, Plus(at, {0.0f, 0.04f * size, 0.0f}), {size, 0.22f * size, size * 0.7f},
               {0.0f, yaw, 0.0f}));
}

}  // namespace stagegen
