/*
 * Builds the ground of a map as four child nodes: the field with its bands and trail, the walls,
 * the scenery outside and the small details inside. Sizes come from the map's extent, and
 * positions are measured from the field's centre, with the spawn end at negative z. Paints and
 * props come from the look, through its function pointers. One seeded generator passes through
 * field, scenery and details in that order, so an extra draw in one of them changes whatever is
 * built later.
 */
#include "Ground.h"

#include <cmath>

#include "Prop.h"
#include "Rng.h"
#include "Shapes.h"

namespace stagegen {

namespace {

constexpr float kWallHeight = 2.0f;
constexpr float kWallThickness = 1.0f;
// The outside land reaches this far beyond the field: the battle camera looks far ahead.
constexpr float kOuterSide = 30.0f;
constexpr float kOuterBehind = 16.0f;
constexpr float kOuterAhead = 40.0f;
// Scenery fills a band this wide outside the walls, one piece per this many square units.
constexpr float kSceneryBand = 9.0f;
constexpr float kSceneryDensity = 16.0f;
constexpr float kSegment = 8.0f;

Node Field(const Look& look, const Extent& e, Rng& rng) {
    Node field("Field");
    const float w = e.width();
    const float l = e.length();
    // The ground slabs overlap and are told apart by small steps in height: the outer land's top
    // is at -0.02, the field's at 0, the bands' at 0.005 and the trail's at 0.01. Equal heights
    // would flicker.
    field.Child(Box(look.field, {0.0f, -0.1f, 0.0f}, {w, 0.2f, l}));
    // Mown bands across the field, every other cell row.
    for (int r = 0; r < e.along; r += 2) {
        const float z = -l * 0.5f + kCell * (static_cast<float>(r) + 0.5f);
        field.Child(Box(look.stripe, {0.0f, -0.095f, z}, {w, 0.2f, kCell}));
    }
    // A winding trail from the spawn end to the finish end, in short overlapping pieces.
    const float phase = rng.Range(0.0f, 6.28f);
    constexpr float kPiece = 1.5f;
    const int pieces = static_cast<int>(l / kPiece);
    for (int i = 0; i < pieces; ++i) {
        const float z = -l * 0.5f + kPiece * (static_cast<float>(i) + 0.5f);
        const float x = 1.1f * std::sin(z * 0.18f + phase);
        // The slope is the derivative of the line above, and 0.198 is 1.1 times 0.18, so the three
        // numbers have to change together. The arctangent, turned into degrees by 57.3, aims each
        // piece along the curve.
        const float slope = 0.198f * std::cos(z * 0.18f + phase);
        field.Child(Box(look.path, {x, -0.09f, z}, {2.2f, 0.2f, kPiece + 0.4f},
                        {0.0f, std::atan(slope) * 57.3f, 0.0f}));
    }
    const float outerLength = l + kOuterBehind + kOuterAhead;
    // The land reaches further ahead than behind, so its centre moves forward by half the
    // difference, 12. A field 24 long gets land from -28 to 52.
    field.Child(Box(look.outer, {0.0f, -0.12f, (kOuterAhead - kOuterBehind) * 0.5f},
                    {w + 2.0f * kOuterSide, 0.2f, outerLength}));
    return field;
}

// The four walls: one collider each on the "Border" object, the look's decoration along them.
Node Border(const Look& look, const Extent& e) {
    Node border("Border");
    border.Layer(kObstacleLayer);
    // Half the thickness on top puts the wall's inner face exactly on the field's edge: a width of
    // 20 gives 10.5, a wall from 10 to 11.
    const float hw = e.width() * 0.5f + kWallThickness * 0.5f;
    const float hl = e.length() * 0.5f + kWallThickness * 0.5f;
    const float y = kWallHeight * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        // The extra unit carries each wall to the outer face of the walls it meets, which closes
        // the corners.
        border.Add(SolidBox({side * hw, y, 0.0f}, {kWallThickness, kWallHeight, 2.0f * hl + 1.0f}));
        border.Add(SolidBox({0.0f, y, side * hl}, {2.0f * hw + 1.0f, kWallHeight, kWallThickness}));
    }
    Prop deco;
    for (float side : {-1.0f, 1.0f}) {
        // Segments along the length keep the fixed size, so they fill the side exactly when the
        // field's length is a multiple of 8.
        const int along = static_cast<int>(std::round(e.length() / kSegment));
        for (int i = 0; i < along; ++i) {
            const float z = -e.length() * 0.5f + kSegment * (static_cast<float>(i) + 0.5f);
            look.border(deco, {side * hw, 0.0f, z}, kSegment, 90.0f);
        }
        const int across = static_cast<int>(std::round(e.width() / kSegment));
        // Across, the segments are stretched or squeezed to fit: a width of 20 gives 2.5, rounded
        // to 3, so each is about 6.67 long.
        const float seg = e.width() / static_cast<float>(across);
        for (int i = 0; i < across; ++i) {
            const float x = -e.width() * 0.5f + seg * (static_cast<float>(i) + 0.5f);
            look.border(deco, {x, 0.0f, side * hl}, seg, 0.0f);
        }
    }
    border.Child(deco.Decoration("Walls"));
    return border;
}

Node Scenery(const Look& look, const Extent& e, Rng& rng) {
    Prop scenery;
    // The extra 0.8 keeps the centre of each piece clear of the wall's outer face.
    const float hw = e.width() * 0.5f + kWallThickness + 0.8f;
    const float hl = e.length() * 0.5f + kWallThickness + 0.8f;
    const auto scatter = [&](float x0, float x1, float z0, float z1) {
        // The count is rounded down: a strip 9 by 63.6 gives 35 pieces. Nothing keeps pieces
        // apart, so they may overlap.
        const int n = static_cast<int>((x1 - x0) * (z1 - z0) / kSceneryDensity);
        for (int i = 0; i < n; ++i) {
            look.scenery(scenery, rng, {rng.Range(x0, x1), 0.0f, rng.Range(z0, z1)});
        }
    };
    // The side strips include the corners and the end strips only fill the width between them, so
    // no area is filled twice. The far end gets 26 units, the near end 9 or 10.
    scatter(-hw - kSceneryBand, -hw, -hl - 10.0f, hl + 26.0f);
    scatter(hw, hw + kSceneryBand, -hl - 10.0f, hl + 26.0f);
    scatter(-hw, hw, -hl - 9.0f, -hl);
    scatter(-hw, hw, hl, hl + 26.0f);
    return scenery.Decoration("Scenery");
}

Node Details(const Look& look, const Extent& e, Rng& rng) {
    Prop details;
    // About one detail per 28 square units, so a field of 20 by 32 gets 22. The positions below
    // stay 0.6 inside the edges.
    const int n = static_cast<int>(e.width() * e.length() / 28.0f);
    for (int i = 0; i < n; ++i) {
        const Vec3 at{rng.Range(-e.width() * 0.5f + 0.6f, e.width() * 0.5f - 0.6f), 0.0f,
                      rng.Range(-e.length() * 0.5f + 0.6f, e.length() * 0.5f - 0.6f)};
        look.detail(details, rng, at);
    }
    return details.Decoration("Details");
}

}  // namespace

Node Ground(const std::string& name, const Look& look, int mapSize, uint64_t seed) {
    // Throws on an unknown map size, before anything is built.
    const Extent e = ExtentOf(mapSize);
    Rng rng(seed);
    Node root(name);
    root.Child(Field(look, e, rng));
    root.Child(Border(look, e));
    root.Child(Scenery(look, e, rng));
    root.Child(Details(look, e, rng));
    return root;
}

}  // namespace stagegen
