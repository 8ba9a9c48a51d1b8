/*
 * Builds the node trees for a stage's marked places and the helicopter, and the JSON of its
 * animator controller. The builders return a finished Node by value; helpers draw the rings,
 * chevrons and stalls, and named sub-nodes are moved into their parent, so a part must be complete
 * before that move. Helicopter and HelicopterController are tied together only by strings: the
 * resource path comes from HelicopterControllerPath, and the curves find Body, Rotor and TailRotor
 * by node name. Renaming or re-nesting one of those nodes means changing both functions.
 */
#include "Areas.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "PropKit.h"
#include "Shapes.h"

namespace stagegen {

namespace {

// Box takes its turns in degrees, while std::sin and std::cos work in radians.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// A dashed circle of `count` dashes on the ground.
Node DashedRing(const char* name, std::string_view paint, float radius, int count, float width,
                float y) {
    Node ring(name);
    // A dash fills 55% of its share of the circumference. Radius 2.6 with 14 dashes gives shares
    // of about 1.17 and so dashes of about 0.64.
    const float dash =
        2.0f * std::numbers::pi_v<float> * radius / static_cast<float>(count) * 0.55f;
    for (int i = 0; i < count; ++i) {
        // Angle 0 lies on +z and grows towards +x. Used as the yaw too, the same angle turns the
        // dash's long x side along the tangent.
        const float a =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        ring.Child(Box(paint, {radius * std::sin(a), y, radius * std::cos(a)}, {dash, 0.02f, width},
                       {0.0f, a * kDegrees, 0.0f}));
    }
    return ring;
}

// A chevron pointing along +z.
Node Chevron(const char* name, std::string_view paint, const Vec3& at, float size) {
    Node c(name);
    c.At(at);
    // The bars lean 45 degrees towards each other. At size 1 the right one runs from about x 0.62,
    // z -0.52 to x -0.02, z 0.12, just past the middle, so the tip has no gap.
    for (float side : {-1.0f, 1.0f}) {
        c.Child(Box(paint, {side * 0.3f * size, 0.0f, -0.2f * size},
                    {0.18f * size, 0.03f, 0.9f * size}, {0.0f, -side * 45.0f, 0.0f}));
    }
    return c;
}

// Sits on the obstacle layer with one solid box for the counter, while the shop node that holds it
// is on the trigger layer. The front faces -z, and `kind` picks only the shape of the goods.
Node Stall(std::string_view awningA, std::string_view awningB, std::string_view goods, int kind) {
    Node stall("Stall");
    stall.Layer(kObstacleLayer);
    stall.Add(SolidBox({0.0f, 0.6f, 0.5f}, {2.6f, 1.2f, 1.2f}));
    stall.Child(Box("Wood", {0.0f, 0.45f, 0.3f}, {2.4f, 0.9f, 0.8f}));
    stall.Child(Box("WoodLight", {0.0f, 0.93f, 0.3f}, {2.5f, 0.08f, 0.9f}));
    stall.Child(Box(awningA, {0.0f, 0.45f, -0.11f}, {2.2f, 0.5f, 0.02f}));
    for (float x : {-1.15f, 1.15f}) {
        stall.Child(Box("WoodDark", {x, 1.2f, 0.75f}, {0.12f, 2.4f, 0.12f}));
        stall.Child(Box("WoodDark", {x, 1.0f, -0.05f}, {0.1f, 2.0f, 0.1f}));
    }
    constexpr int kStripes = 6;
    // Six stripes of about 0.417 share the width of 2.5, with centres from -1.04 to 1.04. Their
    // tilt follows the posts, 2.4 high at the back and 2.0 in front, so a new slope needs new
    // posts.
    for (int i = 0; i < kStripes; ++i) {
        const float x = -1.25f + 2.5f / kStripes * (static_cast<float>(i) + 0.5f);
        stall.Child(Box(i % 2 ? awningB : awningA, {x, 2.2f, 0.25f}, {2.5f / kStripes, 0.06f, 1.5f},
                        {-18.0f, 0.0f, 0.0f}));
    }
    stall.Child(Box(awningA, {0.0f, 2.75f, 0.8f}, {1.6f, 0.5f, 0.08f}));
    stall.Child(Box("AwningWhite", {0.0f, 2.75f, 0.75f}, {1.2f, 0.25f, 0.04f}));
    // The counter top ends at 0.97 and the goods are placed from it. In the last branch, heights
    // of 0.1 and 0.2 have centres at 1.02 and 1.07, so both stand on 0.97.
    for (int i = 0; i < 4; ++i) {
        const float x = -0.8f + 0.53f * static_cast<float>(i);
        if (kind == 0) {
            stall.Child(Rod(goods, {x, 1.12f, 0.3f}, 0.2f, 0.3f));
            stall.Child(Rod("White", {x, 1.32f, 0.3f}, 0.08f, 0.1f));
        } else if (kind == 1) {
            stall.Child(Ball(goods, {x, 1.07f, 0.3f}, {0.36f, 0.24f, 0.4f}));
            stall.Child(Box("MetalDark", {x, 1.0f, 0.55f}, {0.08f, 0.08f, 0.6f}));
        } else {
            stall.Child(Rod(goods, {x, 1.02f + 0.05f * static_cast<float>(i % 2), 0.3f}, 0.3f,
                            0.1f + 0.1f * static_cast<float>(i % 2)));
        }
    }
    return stall;
}

}  // namespace

// The trigger is wider than the painted ring, 3.5 against 2.6, so it is entered before the mark is
// reached.
Node EnemyArea(const std::string& name) {
    Node area(name);
    area.Layer(kTriggerLayer);
    area.Add(TriggerSphere({0.0f, 0.5f, 0.0f}, kEnemyAreaRadius));
    area.Child(DashedRing("Mark", "AreaMark", 2.6f, 14, 0.14f, 0.015f));
    return area;
}

Node SpawnArea(const std::string& name) {
    Node area(name);
    area.Child(Disc("PadConcrete", 0.0f, 0.0f, 3.6f, 0.012f));
    area.Child(DashedRing("Ring", "PadWhite", 1.5f, 12, 0.12f, 0.03f));
    return area;
}

Node FinishArea(const std::string& name) {
    Node area(name);
    area.Layer(kTriggerLayer);
    area.Add(TriggerSphere({0.0f, 0.5f, 0.0f}, kFinishRadius));
    area.Child(Disc("PadStripe", 0.0f, 0.0f, 6.0f, 0.012f));
    area.Child(Disc("PadConcrete", 0.0f, 0.0f, 5.4f, 0.022f));
    area.Child(DashedRing("Ring", "PadWhite", 2.3f, 16, 0.12f, 0.034f));
    Node h("Letter");
    for (float x : {-0.55f, 0.55f})
        h.Child(Box("PadWhite", {x, 0.034f, 0.0f}, {0.28f, 0.02f, 1.8f}));
    h.Child(Box("PadWhite", {0.0f, 0.034f, 0.0f}, {1.1f, 0.02f, 0.28f}));
    area.Child(std::move(h));
    for (float x : {-1.0f, 1.0f}) {
        for (float z : {-1.0f, 1.0f}) {
            area.Child(Rod("Red", {x * 2.9f, 0.12f, z * 2.9f}, 0.2f, 0.24f));
            area.Child(Ball("Lamp", {x * 2.9f, 0.28f, z * 2.9f}, {0.14f, 0.14f, 0.14f}));
        }
    }
    // Starts inactive, so the halo and arrows stay hidden until this node is switched on.
    Node root("Root");
    root.Inactive();
    root.Child(Disc("FinishHalo", 0.0f, 0.0f, 6.3f, 0.045f));
    root.Child(Rod("FinishHalo", {0.0f, 1.2f, 0.0f}, 6.0f, 2.4f));
    root.Child(DashedRing("Glow", "FinishGlow", 3.1f, 20, 0.18f, 0.05f));
    // The chevrons lie at negative z and point along +z, which is inward, and turning the arm
    // about the centre keeps them so. The first arm, at 180 degrees, ends up on the +z side
    // pointing back at the pad.
    for (int i = 0; i < 4; ++i) {
        Node arm("Arrow");
        arm.Turn({0.0f, 90.0f * static_cast<float>(i) + 180.0f, 0.0f});
        arm.Child(Chevron("Chevron", "FinishGlow", {0.0f, 0.06f, -4.2f}, 1.0f));
        arm.Child(Chevron("Chevron", "FinishGlow", {0.0f, 0.06f, -5.1f}, 0.8f));
        root.Child(std::move(arm));
    }
    area.Child(std::move(root));
    return area;
}

Node Shop(int shop) {
    struct Design {
        const char* awningA;
        const char* awningB;
        const char* goods;
    };
    constexpr Design kDesigns[] = {{"AwningBlue", "AwningWhite", "Potion"},
                                   {"AwningRed", "AwningWhite", "Olive"},
                                   {"AwningGold", "AwningRed", "Yellow"}};
    // Turns shop numbers 0, 1 and 3 into indices 0, 1 and 2 of kDesigns. Number 2 also gets index
    // 2 here, but the check below throws before a design is read. A new stall needs the mapping,
    // the check, the table and the node name changed together.
    const int kind = shop == 0 ? 0 : (shop == 1 ? 1 : 2);
    if (shop != 0 && shop != 1 && shop != 3) {
        throw std::invalid_argument("no shop stall " + std::to_string(shop));
    }
    const Design& d = kDesigns[kind];
    Node root(shop == 0 ? "Shop00" : (shop == 1 ? "Shop01" : "Shop03"));
    root.Layer(kTriggerLayer);
    // The trigger covers the ground in front of the counter, where the squad walks up.
    root.Add(TriggerSphere({0.0f, 0.5f, -1.3f}, 1.8f));
    root.Child(Disc(d.awningA, 0.0f, -1.3f, 2.8f, 0.012f));
    root.Child(Disc("PadWhite", 0.0f, -1.3f, 2.4f, 0.02f));
    root.Child(Disc(d.awningA, 0.0f, -1.3f, 2.1f, 0.028f));
    root.Child(Chevron("Chevron", "PadWhite", {0.0f, 0.04f, -1.3f}, 0.9f));
    root.Child(Node("Shadow").At({0.0f, 0.0f, 0.4f}).Add(Shadow(1.6f)));
    root.Child(Stall(d.awningA, d.awningB, d.goods, kind));
    return root;
}

// The trigger radius of 4.5 reaches past the outer ring at 3.6, and the flags stand between the
// two, about 3.8 to 3.9 from the centre.
Node BossArea(const std::string& name) {
    Node area(name);
    area.Layer(kTriggerLayer);
    area.Add(Component("BossArea", {{"BoosId", kBossId}}));
    area.Add(TriggerSphere({0.0f, 0.5f, 0.0f}, kBossAreaRadius));
    area.Child(DashedRing("Mark", "AreaMark", 3.6f, 20, 0.22f, 0.015f));
    area.Child(DashedRing("Inner", "AreaMark", 2.4f, 12, 0.16f, 0.016f));
    Prop bones;
    constexpr Vec3 kSpots[] = {
        {-2.9f, 0.0f, 2.6f}, {3.1f, 0.0f, 2.2f}, {-3.2f, 0.0f, -2.1f}, {2.7f, 0.0f, -2.8f}};
    for (const Vec3& s : kSpots) {
        bones.Add(Rod("WoodDark", {s.x, 0.6f, s.z}, 0.14f, 1.2f));
        bones.Add(Box("Red", {s.x + 0.25f, 1.0f, s.z}, {0.5f, 0.32f, 0.03f}));
    }
    area.Child(bones.Decoration("Flags"));
    return area;
}

// The root carries the Animator and Body takes the tilt; both rotors hang under Body so that they
// tilt with it. The skids end just above y 0, so a root height of 0 means standing on the ground.
Node Helicopter() {
    Node root("Helicopter");
    root.Add(Component("Animator", {{"controller", HelicopterControllerPath()}}));
    Node body("Body");
    body.Child(Primitive(Shape::Capsule, "HeliBody", {0.0f, 1.3f, 0.0f}, {1.5f, 1.55f, 1.7f},
                         {90.0f, 0.0f, 0.0f}));
    body.Child(Ball("HeliGlass", {0.0f, 1.5f, 1.15f}, {1.3f, 1.0f, 1.3f}));
    body.Child(Box("HeliDark", {0.0f, 1.2f, -0.2f}, {1.56f, 0.5f, 1.2f}));
    body.Child(Rod("HeliBody", {0.0f, 1.55f, -2.7f}, 0.42f, 3.0f, {90.0f, 0.0f, 0.0f}));
    body.Child(Box("HeliDark", {0.0f, 2.05f, -4.05f}, {0.1f, 1.1f, 0.7f}, {-15.0f, 0.0f, 0.0f}));
    body.Child(Box("HeliBody", {0.0f, 1.6f, -3.8f}, {1.3f, 0.08f, 0.45f}));
    body.Child(Box("White", {0.0f, 1.3f, -1.0f}, {1.54f, 0.18f, 0.18f}));
    for (float x : {-0.8f, 0.8f}) {
        body.Child(Box("Rotor", {x, 0.06f, 0.2f}, {0.1f, 0.1f, 3.0f}));
        for (float z : {-0.6f, 0.9f})
            body.Child(Box("Rotor", {x * 0.85f, 0.35f, z}, {0.08f, 0.6f, 0.08f}));
    }
    body.Child(Rod("Rotor", {0.0f, 2.25f, 0.0f}, 0.22f, 0.5f));
    Node rotor("Rotor");
    rotor.At({0.0f, 2.5f, 0.0f});
    for (float yaw : {0.0f, 90.0f})
        rotor.Child(Box("Rotor", {}, {7.0f, 0.04f, 0.3f}, {0.0f, yaw, 0.0f}));
    rotor.Child(Rod("HeliDark", {}, 0.4f, 0.12f));
    body.Child(std::move(rotor));
    Node tail("TailRotor");
    // Set to the side so that the blades, from x 0.14 to 0.18, clear the fin, which ends at 0.05.
    tail.At({0.16f, 2.05f, -4.15f});
    for (float pitch : {0.0f, 90.0f})
        tail.Child(Box("Rotor", {}, {0.04f, 1.3f, 0.14f}, {pitch, 0.0f, 0.0f}));
    body.Child(std::move(tail));
    root.Child(std::move(body));
    return root;
}

std::string HelicopterControllerPath() {
    return "Stage/Animations/Helicopter";
}

nlohmann::json HelicopterController() {
    using nlohmann::json;
    // A key holds the time in seconds, then x, y and z.
    const auto curve = [](const char* path, const char* property, json keys) {
        return json{{"path", path}, {"property", property}, {"keys", std::move(keys)}};
    };
    // Drop-off: already off the pad at the start, hovering ahead of the squad and to its left,
    // where the battle camera behind the squad sees it without it covering anyone; then it dips
    // its nose, banks and climbs away over the level, out of the top of the view.
    json exitState = {
        {"name", "HelicopterExit"},
        {"length", 4.0},
        {"curves",
         {curve("", "localPosition",
                {{0, -2.5, 4, 5.5},
                 {0.8, -3.2, 5.8, 8.5},
                 {1.8, -5, 10, 15},
                 {3, -8, 17, 26},
                 {4, -11, 25, 40}}),
          curve("Body", "localEulerAngles", {{0, 4, 0, 0}, {0.8, 12, 0, 6}, {4, 14, 0, 10}})}}};
    // Pick-up: comes in high from its left, slows with its nose up and sets down on the pad.
    json enterState = {
        {"name", "HelicopterEnter"},
        {"length", 4.5},
        {"curves",
         {curve("", "localPosition",
                {{0, 0, 20, -44},
                 {2.0, 0, 8, -14},
                 {3.2, 0, 2.2, -2},
                 {4.0, 0, 0.5, 0},
                 {4.5, 0, 0, 0}}),
          curve(
              "Body", "localEulerAngles",
              {{0, 10, 0, 0}, {2.0, 6, 0, 0}, {3.2, -9, 0, 0}, {4.0, -3, 0, 0}, {4.5, 0, 0, 0}})}}};
    // Landed is the default and has no curves, so the helicopter rests until one of the flight
    // states is played.
    json flight = {
        {"name", "Base Layer"},
        {"defaultState", "Landed"},
        {"states", {{{"name", "Landed"}, {"length", 1.0}, {"loop", true}}, exitState, enterState}}};
    // A layer of its own lets the rotors turn whichever flight state plays, since the two layers
    // drive different nodes. Whole turns, 360 and 720 degrees in 0.3 seconds, let the loop restart
    // without a jump.
    json rotors = {
        {"name", "Rotors"},
        {"states",
         {{{"name", "Spin"},
           {"length", 0.3},
           {"loop", true},
           {"curves",
            {curve("Body/Rotor", "localEulerAngles", {{0, 0, 0, 0}, {0.3, 0, 360, 0}}),
             curve("Body/TailRotor", "localEulerAngles", {{0, 0, 0, 0}, {0.3, 720, 0, 0}})}}}}}};
    return {{"layers", {flight, rotors}}};
}

}  // namespace stagegen
