#include "Pickups.h"

#include <cmath>
#include <utility>

#include "FlatMesh.h"
#include "Palette.h"
#include "Shapes.h"

namespace stagegen {

namespace {

// Projectiles meet units of this layer; the loot box is shot like an enemy.
constexpr int kEnemyLayer = 10;
// Height of the spinning models' centre above the ground, and the soldiers' reach.
constexpr float kFloat = 0.45f;
constexpr float kReach = 0.6f;
// The chest's body and lid.
constexpr Vec3 kChest{0.8f, 0.44f, 0.56f};
constexpr float kLidHeight = 0.18f;

// A collected pick-up: the trigger and shadow on the root, the model on a spinning child.
Node Collected(const std::string& name, Node model) {
    Node root(name);
    root.Add(TriggerSphere({0.0f, kFloat, 0.0f}, kReach));
    root.Child(Node("Shadow").Add(Shadow(0.3f)));
    model.At({0.0f, kFloat, 0.0f}).Add(Component("GoRotation"));
    root.Child(std::move(model));
    return root;
}

// An upright disc facing along z, `thickness` deep.
Node Face(std::string_view paint, const Vec3& centre, float diameter, float thickness) {
    return Rod(paint, centre, diameter, thickness, {90.0f, 0.0f, 0.0f});
}

// The coin: a gold disc with a dark inset and a shine bar on each face. The inset stands 0.007
// and the bar 0.02 proud of the face, too little for their sides to show, so both are flat faces.
constexpr float kInsetDiameter = 0.42f;
constexpr float kInsetFront = 0.057f;
constexpr float kShineWidth = 0.1f;
constexpr float kShineHeight = 0.26f;
constexpr float kShineFront = 0.07f;
constexpr const char* kCoinInsetMesh = "Props/Meshes/CoinInset";
constexpr const char* kCoinShineMesh = "Props/Meshes/CoinShine";

// A part drawing the mesh resource `mesh` in the palette colour `paint`.
Node MeshPart(std::string_view paint, const char* mesh) {
    Node part{std::string(paint)};
    part.Add(Component("MeshRenderer", {{"mesh", mesh}, {"material", Palette::Paint(paint)}}));
    return part;
}

// The two faces of `shape` (the corners of one seen from the front at depth 1) at depth
// `front` on each side of the coin.
FlatMesh BothFaces(const std::vector<Vec3>& shape, float front) {
    FlatMesh mesh;
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Vec3> corners;
        for (const Vec3& c : shape) corners.push_back({c.x, c.y, side * front});
        mesh.AddPolygon(corners, {0.0f, 0.0f, side});
    }
    return mesh;
}

nlohmann::json CoinInset() {
    // The corners of the primitive cylinder's eight sides, turned to face along z as Face
    // turns it, so the inset lines up with the coin's rim.
    std::vector<Vec3> octagon;
    for (int s = 0; s < 8; ++s) {
        const float angle = 2.0f * 3.14159265f * static_cast<float>(s) / 8.0f;
        const float r = kInsetDiameter / 2.0f;
        octagon.push_back({r * std::sin(angle), -r * std::cos(angle), 0.0f});
    }
    return BothFaces(octagon, kInsetFront).ToJson();
}

nlohmann::json CoinShine() {
    const float x = kShineWidth / 2.0f;
    const float y = kShineHeight / 2.0f;
    return BothFaces({{-x, -y, 0.0f}, {-x, y, 0.0f}, {x, y, 0.0f}, {x, -y, 0.0f}}, kShineFront)
        .ToJson();
}

Node Coin() {
    Node coin("Spin");
    coin.Child(Face("CoinGold", {}, 0.55f, 0.1f));
    coin.Child(MeshPart("CoinDark", kCoinInsetMesh));
    coin.Child(MeshPart("CoinShine", kCoinShineMesh));
    return Collected("Props_Coin", std::move(coin));
}

Node Diamond() {
    Node gem("Spin");
    // A brilliant's outline: a deep pointed pavilion under a low crown with a flat table.
    gem.Child(Primitive(Shape::Cone, "GemDeep", {0.0f, -0.04f, 0.0f}, {0.5f, 0.17f, 0.5f},
                        {180.0f, 0.0f, 0.0f}));
    gem.Child(Primitive(Shape::Cone, "Gem", {0.0f, 0.19f, 0.0f}, {0.5f, 0.06f, 0.5f}));
    gem.Child(Rod("GemShine", {0.0f, 0.25f, 0.0f}, 0.28f, 0.02f));
    gem.Child(Box("GemShine", {0.12f, 0.16f, -0.16f}, {0.05f, 0.05f, 0.02f}, {0.0f, 0.0f, 45.0f}));
    return Collected("Props_Diamond", std::move(gem));
}

// A red cross on the face of the health pack that `normal` points out of.
Node Cross(const Vec3& centre, const Vec3& normal, float size) {
    Node cross("Cross");
    cross.At(centre);
    const float thin = 0.02f;
    const float bar = size * 0.3f;
    if (normal.y != 0.0f) {
        cross.Child(Box("Red", {}, {size, thin, bar}));
        cross.Child(Box("Red", {}, {bar, thin, size}));
    } else {
        cross.Child(Box("Red", {}, {size, bar, thin}));
        cross.Child(Box("Red", {}, {bar, size, thin}));
    }
    return cross;
}

Node HealthPack() {
    Node pack("Spin");
    pack.Child(Box("White", {}, {0.56f, 0.36f, 0.4f}));
    pack.Child(Box("MetalDark", {0.0f, 0.0f, 0.0f}, {0.58f, 0.05f, 0.42f}));
    pack.Child(Cross({0.0f, 0.185f, 0.0f}, {0.0f, 1.0f, 0.0f}, 0.32f));
    for (float side : {-1.0f, 1.0f})
        pack.Child(Cross({0.0f, 0.0f, side * 0.205f}, {0.0f, 0.0f, side}, 0.26f));
    pack.Child(Box("MetalDark", {0.0f, 0.22f, 0.0f}, {0.2f, 0.04f, 0.05f}));
    return Collected("Props_RecoverHP", std::move(pack));
}

// An upward chevron of two arms meeting at the top, centred on `y`.
Node UpChevron(std::string_view paint, float y, float width) {
    Node chevron("Chevron");
    chevron.At({0.0f, y, 0.0f});
    for (float side : {-1.0f, 1.0f}) {
        chevron.Child(Box(paint, {side * width * 0.19f, 0.0f, 0.0f}, {width * 0.5f, 0.09f, 0.1f},
                          {0.0f, 0.0f, -side * 40.0f}));
    }
    return chevron;
}

Node Boost() {
    Node boost("Spin");
    boost.Child(Face("BoostRing", {}, 0.6f, 0.06f));
    boost.Child(Face("BoostCore", {}, 0.5f, 0.08f));
    boost.Child(UpChevron("BoostArrow", 0.09f, 0.42f));
    boost.Child(UpChevron("BoostArrow", -0.08f, 0.42f));
    return Collected("Props_Character", std::move(boost));
}

Node ShieldBadge() {
    Node shield("Spin");
    shield.Child(Face("ShieldRim", {}, 0.6f, 0.07f));
    shield.Child(Face("ShieldBlue", {}, 0.5f, 0.1f));
    for (float side : {-1.0f, 1.0f}) {
        shield.Child(Box("ShieldRim", {0.0f, 0.0f, side * 0.05f}, {0.08f, 0.4f, 0.02f}));
        shield.Child(Box("ShieldRim", {0.0f, 0.05f, side * 0.05f}, {0.3f, 0.08f, 0.02f}));
    }
    return Collected("Props_Shield", std::move(shield));
}

// The chest: a wooden body with gold bands and a lock on the side facing the camera (-z), and a
// lid hinged at the back that the opening swings up.
Node Chest() {
    Node mesh("MeshRoot");
    mesh.Add(Component("Animator", {{"controller", LootBoxControllerPath()}}));
    mesh.Child(Box("Wood", {0.0f, kChest.y / 2, 0.0f}, kChest));
    mesh.Child(Box("CoinShine", {0.0f, kChest.y - 0.02f, 0.0f}, {kChest.x - 0.08f, 0.03f, 0.46f}));
    for (float x : {-0.28f, 0.28f}) {
        mesh.Child(Box("CoinGold", {x, kChest.y / 2, 0.0f}, {0.08f, kChest.y + 0.01f, 0.58f}));
    }
    mesh.Child(Box("CoinGold", {0.0f, kChest.y - 0.09f, -0.285f}, {0.18f, 0.2f, 0.03f}));
    mesh.Child(Box("MetalDark", {0.0f, kChest.y - 0.12f, -0.3f}, {0.06f, 0.08f, 0.02f}));
    Node lid("Lid");
    lid.At({0.0f, kChest.y, kChest.z / 2});
    const float back = -kChest.z / 2;
    lid.Child(Box("WoodDark", {0.0f, kLidHeight / 2, back}, {0.84f, kLidHeight, 0.6f}));
    lid.Child(Pill("Wood", {0.0f, kLidHeight, back}, 0.28f, 0.84f, {0.0f, 0.0f, 90.0f}));
    for (float x : {-0.28f, 0.28f}) {
        lid.Child(Box("CoinGold", {x, kLidHeight / 2 + 0.02f, back}, {0.09f, kLidHeight, 0.62f}));
    }
    lid.Child(Box("CoinGold", {0.0f, 0.04f, back - 0.3f}, {0.2f, 0.1f, 0.03f}));
    mesh.Child(std::move(lid));
    Node mainRoot("MainRoot");
    mainRoot.Child(std::move(mesh));
    mainRoot.Child(Node("EffectRoot").At({0.0f, kChest.y, 0.0f}));
    return mainRoot;
}

}  // namespace

std::vector<Node> CollectedPickups() {
    return {Coin(), Diamond(), HealthPack(), Boost(), ShieldBadge()};
}

std::vector<std::pair<std::string, nlohmann::json>> PickupMeshes() {
    return {{kCoinInsetMesh, CoinInset()}, {kCoinShineMesh, CoinShine()}};
}

Node LootBox() {
    Node root("Props_SuitCase");
    root.Layer(kEnemyLayer);
    root.Add(TriggerSphere({0.0f, 0.35f, 0.0f}, 0.55f));
    root.Child(Node("Shadow").Add(Shadow(0.6f)));
    root.Child(Chest());
    return root;
}

std::string LootBoxControllerPath() {
    return "Props/Animations/SuitCase";
}

nlohmann::json LootBoxController() {
    using nlohmann::json;
    const auto curve = [](const char* path, const char* property, json keys) {
        return json{{"path", path}, {"property", property}, {"keys", std::move(keys)}};
    };
    const json onHit = {{"to", "Hit"}, {"conditions", {{{"parameter", "OnHit"}}}}};
    // A hit squashes the chest and rattles its lid.
    json hit = {
        {"name", "Hit"},
        {"length", 0.25},
        {"curves",
         {curve(
              "", "localScale",
              {{0, 1, 1, 1}, {0.06, 1.12, 0.84, 1.12}, {0.16, 0.95, 1.06, 0.95}, {0.25, 1, 1, 1}}),
          curve("Lid", "localEulerAngles",
                {{0, 0, 0, 0}, {0.06, 14, 0, 0}, {0.16, 0, 0, 0}, {0.25, 0, 0, 0}})}},
        {"transitions", {onHit, {{"to", "Idle"}, {"exitTime", 1}}}}};
    // The opening: the lid flies up, the loot spills at half a second, the chest shrinks away.
    json open = {{"name", "Open"},
                 {"length", 1.0},
                 {"curves",
                  {curve("Lid", "localEulerAngles",
                         {{0, 0, 0, 0}, {0.12, 60, 0, 0}, {0.3, 115, 0, 0}, {1.0, 115, 0, 0}}),
                   curve("", "localScale",
                         {{0, 1, 1, 1},
                          {0.1, 1.15, 0.8, 1.15},
                          {0.25, 0.95, 1.1, 0.95},
                          {0.6, 1, 1, 1},
                          {1.0, 0.1, 0.1, 0.1}})}}};
    json layer = {
        {"name", "Base Layer"},
        {"defaultState", "Idle"},
        {"states",
         {{{"name", "Idle"}, {"length", 1.0}, {"loop", true}, {"transitions", {onHit}}},
          hit,
          open}},
        {"anyStateTransitions", {{{"to", "Open"}, {"conditions", {{{"parameter", "Die"}}}}}}}};
    return {{"parameters",
             {{{"name", "OnHit"}, {"type", "trigger"}}, {{"name", "Die"}, {"type", "trigger"}}}},
            {"layers", {layer}}};
}

}  // namespace stagegen
