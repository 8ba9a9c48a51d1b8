#include "TutorialDressing.h"

#include <string>

#include "Maps.h"
#include "Prop.h"
#include "PropKit.h"
#include "Shapes.h"

namespace stagegen {

namespace {

// Corner pieces stand this far in from the side walls and the two ends; wall pieces this far
// from the side walls.
constexpr float kCornerIn = 2.4f;
constexpr float kSpawnCornerAhead = 2.6f;
constexpr float kFinishCornerBefore = 3.6f;
constexpr float kWallIn = 0.9f;

// A kit piece built at the origin as an obstacle of its own, placed at `at`.
template <typename Build>
Node KitObstacle(const std::string& name, const Vec3& at, float yaw, float shadow, Build build) {
    Prop p;
    build(p);
    p.SetShadow(shadow);
    return PlacedObstacle(p, name, at, yaw);
}

}  // namespace

Node TutorialCover(const Look& look, const Extent& e) {
    const float corner = e.width() * 0.5f - kCornerIn;
    const float wall = e.width() * 0.5f - kWallIn;
    const float nearZ = e.spawnZ() + kSpawnCornerAhead;
    const float farZ = e.finishZ() - kFinishCornerBefore;
    Node cover("Cover");
    cover.Child(PlacedObstacle(look, 51, {-corner, 0.0f, nearZ}, 0.0f));
    cover.Child(PlacedObstacle(look, 57, {corner, 0.0f, nearZ}, 90.0f));
    cover.Child(PlacedObstacle(look, 61, {-corner, 0.0f, farZ}, -90.0f));
    cover.Child(PlacedObstacle(look, 55, {corner, 0.0f, farZ}, 180.0f));
    // Cover beside the trail, between the enemy rings.
    cover.Child(PlacedObstacle(look, 56, {3.8f, 0.0f, -7.8f}, 0.0f));
    cover.Child(PlacedObstacle(look, 54, {-3.9f, 0.0f, 6.8f}, 0.0f));
    // The snowman looks towards the pad; the lamps hang over the field.
    cover.Child(KitObstacle("Snowman", {-4.2f, 0.0f, e.spawnZ() + 3.2f}, -20.0f, 0.7f,
                            [](Prop& p) { Snowman(p, {}); }));
    cover.Child(
        KitObstacle("Lamp", {-wall, 0.0f, 2.6f}, -90.0f, 0.0f, [](Prop& p) { StreetLamp(p, {}); }));
    cover.Child(
        KitObstacle("Lamp", {wall, 0.0f, 5.2f}, 90.0f, 0.0f, [](Prop& p) { StreetLamp(p, {}); }));
    cover.Child(KitObstacle("LogPile", {-wall + 0.2f, 0.0f, 0.2f}, 90.0f, 1.1f,
                            [](Prop& p) { LogPile(p, {}, 0.0f); }));
    return cover;
}

Node TutorialYard(const Extent& e) {
    const float drift = e.width() * 0.5f - 1.3f;
    Prop yard;
    // A frozen pond beside the spawn pad.
    yard.Add(Disc("Ice", 4.3f, e.spawnZ() + 2.2f, 2.4f, 0.02f));
    yard.Add(Disc("IceDark", 4.6f, e.spawnZ() + 2.4f, 0.9f, 0.025f));
    // Low drifts against the walls and before the finish.
    const Vec3 drifts[] = {{-drift, 0.0f, -8.4f},
                           {drift, 0.0f, -4.4f},
                           {drift, 0.0f, 8.0f},
                           {-3.8f, 0.0f, e.finishZ() - 4.8f}};
    for (const Vec3& d : drifts) {
        yard.Add(Ball("SnowShade", {d.x, 0.02f, d.z}, {1.3f, 0.26f, 2.2f}));
        yard.Add(Ball("Snow", {d.x + 0.2f, 0.05f, d.z + 0.3f}, {0.9f, 0.3f, 1.4f}));
    }
    return yard.Decoration("Yard");
}

}  // namespace stagegen
