#include "RewardChests.h"

#include <string>
#include <string_view>
#include <utility>

#include "Shapes.h"

namespace stagegen {

namespace {

// The chest's body (width, height, depth) and its lid: a box rim under a rounded top.
constexpr Vec3 kBody{1.0f, 0.56f, 0.7f};
constexpr float kLidRim = 0.1f;
constexpr float kLidDome = 0.34f;
constexpr float kBandX = 0.3f;
// The coins that leap out on opening: where they wait inside and where they land above.
constexpr Vec3 kCoinStart[] = {{-0.2f, 0.3f, 0.0f}, {0.0f, 0.3f, 0.0f}, {0.2f, 0.3f, 0.0f}};
constexpr Vec3 kCoinEnd[] = {{-0.34f, 1.12f, -0.2f}, {0.02f, 1.32f, -0.26f}, {0.36f, 1.05f, -0.2f}};
// A scale that hides the glow until the opening grows it.
constexpr float kHidden = 0.001f;
constexpr Vec3 kGlow{0.84f, 0.5f, 0.56f};

// The colours of one kind of chest.
struct ChestLook {
    std::string_view body;
    std::string_view planks;
    std::string_view band;
    std::string_view trim;
    std::string_view lock;
    std::string_view jewel;
};

constexpr ChestLook kSilver{"Wood", "WoodDark", "ShieldRim", "Metal", "ShieldRim", "Gem"};
constexpr ChestLook kGold{"AwningRed", "Rust", "CoinGold", "CoinDark", "CoinGold", "Gem"};

// The lid, hinged at the back edge of the body's top; its pieces reach forward (-z) from there.
Node Lid(const ChestLook& look) {
    Node lid("Lid");
    lid.At({0.0f, kBody.y, kBody.z / 2});
    const float centre = -kBody.z / 2;
    const float width = kBody.x + 0.02f;
    lid.Child(Box(look.body, {0.0f, kLidRim / 2, centre}, {width, kLidRim, kBody.z + 0.02f}));
    // A cylinder lying along x, flattened into a dome over the rim.
    lid.Child(Primitive(Shape::Cylinder, look.body, {0.0f, kLidRim, centre},
                        {kLidDome * 2, width / 2, kBody.z + 0.02f}, {0.0f, 0.0f, 90.0f}));
    for (float x : {-kBandX, kBandX}) {
        lid.Child(
            Box(look.band, {x, kLidRim / 2, centre}, {0.11f, kLidRim + 0.01f, kBody.z + 0.05f}));
        lid.Child(Primitive(Shape::Cylinder, look.band, {x, kLidRim, centre},
                            {kLidDome * 2 + 0.03f, 0.055f, kBody.z + 0.05f}, {0.0f, 0.0f, 90.0f}));
    }
    lid.Child(Box(look.trim, {0.0f, 0.02f, centre}, {width + 0.03f, 0.05f, kBody.z + 0.05f}));
    // The hasp over the lock, and a jewel on top of it.
    lid.Child(Box(look.lock, {0.0f, 0.02f, -kBody.z - 0.03f}, {0.16f, 0.16f, 0.03f}));
    lid.Child(Ball(look.jewel, {0.0f, 0.06f, -kBody.z - 0.05f}, {0.09f, 0.09f, 0.05f}));
    return lid;
}

Node Body(const ChestLook& look) {
    Node body("Body");
    body.Child(Box(look.body, {0.0f, kBody.y / 2, 0.0f}, kBody));
    // Darker seams between the planks, front and back.
    for (float y : {kBody.y / 3, kBody.y * 2 / 3}) {
        for (float side : {-1.0f, 1.0f}) {
            body.Child(Box(look.planks, {0.0f, y, side * (kBody.z / 2 + 0.004f)},
                           {kBody.x - 0.04f, 0.022f, 0.01f}));
        }
    }
    for (float x : {-kBandX, kBandX}) {
        body.Child(
            Box(look.band, {x, kBody.y / 2, 0.0f}, {0.11f, kBody.y + 0.01f, kBody.z + 0.03f}));
    }
    body.Child(Box(look.trim, {0.0f, 0.035f, 0.0f}, {kBody.x + 0.05f, 0.07f, kBody.z + 0.05f}));
    for (float x : {-1.0f, 1.0f}) {
        for (float z : {-1.0f, 1.0f}) {
            body.Child(Box(look.trim, {x * kBody.x / 2, kBody.y / 2, z * kBody.z / 2},
                           {0.08f, kBody.y + 0.02f, 0.08f}));
        }
    }
    // The lock plate with its keyhole, facing the viewer (-z).
    body.Child(
        Box(look.lock, {0.0f, kBody.y - 0.12f, -kBody.z / 2 - 0.02f}, {0.22f, 0.24f, 0.04f}));
    body.Child(Rod("MetalDark", {0.0f, kBody.y - 0.1f, -kBody.z / 2 - 0.041f}, 0.05f, 0.01f,
                   {90.0f, 0.0f, 0.0f}));
    body.Child(
        Box("MetalDark", {0.0f, kBody.y - 0.15f, -kBody.z / 2 - 0.041f}, {0.025f, 0.06f, 0.01f}));
    return body;
}

Node Chest(const std::string& name, const ChestLook& look, float size) {
    Node mesh("MeshRoot");
    mesh.Add(Component("Animator", {{"controller", RewardChestControllerPath()}}));
    mesh.Child(Body(look));
    mesh.Child(Node("Glow")
                   .At({0.0f, kBody.y, 0.0f})
                   .Scale({kHidden, kHidden, kHidden})
                   .Child(Ball("CoinShine", {}, {1.0f, 1.0f, 1.0f})));
    for (size_t i = 0; i < std::size(kCoinStart); ++i) {
        Node coin("Coin" + std::to_string(i));
        coin.At(kCoinStart[i]);
        coin.Child(Rod("CoinGold", {}, 0.24f, 0.05f, {90.0f, 0.0f, 0.0f}));
        coin.Child(Rod("CoinShine", {0.0f, 0.0f, -0.027f}, 0.15f, 0.005f, {90.0f, 0.0f, 0.0f}));
        mesh.Child(std::move(coin));
    }
    mesh.Child(Lid(look));
    Node mainRoot("MainRoot");
    mainRoot.Scale({size, size, size});
    mainRoot.Child(std::move(mesh));
    Node chest(name);
    chest.Child(std::move(mainRoot));
    return chest;
}

nlohmann::json Curve(const char* path, const char* property, nlohmann::json keys) {
    return {{"path", path}, {"property", property}, {"keys", std::move(keys)}};
}

nlohmann::json Key(float time, const Vec3& v) {
    return {time, v.x, v.y, v.z};
}

}  // namespace

Node SilverRewardChest() {
    return Chest("Chest00", kSilver, 1.0f);
}

Node GoldRewardChest() {
    return Chest("Chest01", kGold, 1.08f);
}

std::string RewardChestControllerPath() {
    return "Props/Animations/RewardChest";
}

nlohmann::json RewardChestController() {
    using nlohmann::json;
    // While it waits, the chest breathes and its lid lifts a little, inviting the tap.
    json idle = {{"name", "Idle"},
                 {"length", 1.6},
                 {"loop", true},
                 {"curves",
                  {Curve("", "localScale",
                         {Key(0.0f, {1, 1, 1}), Key(0.4f, {1.04f, 0.95f, 1.04f}),
                          Key(0.8f, {1, 1, 1}), Key(1.6f, {1, 1, 1})}),
                   Curve("Lid", "localEulerAngles",
                         {Key(0.0f, {}), Key(0.9f, {}), Key(1.0f, {9, 0, 0}), Key(1.1f, {0, 0, 0}),
                          Key(1.2f, {5, 0, 0}), Key(1.3f, {}), Key(1.6f, {})})}}};
    // The opening: a squash, the lid flies back, the glow swells and the coins leap out.
    json coins = json::array();
    for (size_t i = 0; i < std::size(kCoinStart); ++i) {
        const std::string path = "Coin" + std::to_string(i);
        const float lift = 0.2f + 0.05f * static_cast<float>(i);
        coins.push_back(Curve(path.c_str(), "localPosition",
                              {Key(0.0f, kCoinStart[i]), Key(lift, kCoinStart[i]),
                               Key(lift + 0.35f, kCoinEnd[i]), Key(0.8f, kCoinEnd[i])}));
    }
    json open = {
        {"name", "Die"},
        {"length", 0.8},
        {"curves",
         {Curve("", "localScale",
                {Key(0.0f, {1, 1, 1}), Key(0.1f, {1.12f, 0.82f, 1.12f}),
                 Key(0.22f, {0.94f, 1.1f, 0.94f}), Key(0.4f, {1, 1, 1}), Key(0.8f, {1, 1, 1})}),
          Curve("Lid", "localEulerAngles",
                {Key(0.0f, {}), Key(0.12f, {}), Key(0.28f, {125, 0, 0}), Key(0.4f, {105, 0, 0}),
                 Key(0.8f, {110, 0, 0})}),
          Curve(
              "Glow", "localScale",
              {Key(0.0f, {kHidden, kHidden, kHidden}), Key(0.14f, {kHidden, kHidden, kHidden}),
               Key(0.45f, kGlow), Key(0.8f, {kGlow.x * 0.9f, kGlow.y * 0.9f, kGlow.z * 0.9f})})}}};
    for (json& curve : coins) open["curves"].push_back(std::move(curve));
    json layer = {
        {"name", "Base Layer"},
        {"defaultState", "Idle"},
        {"states", {idle, open}},
        {"anyStateTransitions", {{{"to", "Die"}, {"conditions", {{{"parameter", "Die"}}}}}}}};
    return {{"parameters", {{{"name", "Die"}, {"type", "trigger"}}}}, {"layers", {layer}}};
}

}  // namespace stagegen
