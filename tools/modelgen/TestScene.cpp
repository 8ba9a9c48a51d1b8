/*
 * Composes the test scene as nested JSON and saves it together with the animator controller its
 * player uses. WriteTestScene loads the soldier's files, lets Player and TestController adapt
 * them, and gathers player, camera, world, canvas and event system into one list of roots. Small
 * builders such as Object, UiObject and Component fix the layout of a node, and the larger
 * functions fill in components and children. Objects refer to one another by name paths from the
 * scene's root, so renaming one means changing the Refs that lead to it.
 */
#include "TestScene.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace modelgen {
namespace {

using Json = nlohmann::json;

// Without an extension, as the model's ".json" and the ".controller.json" both start from it.
const std::string kSoldier = "Soldier/Soldier1003/Soldier1003";
// Used twice: as the place the controller is saved and as the name the player's Animator asks for.
// The two must stay equal.
const std::string kController = "Scenes/TestScene/TestSoldier";
// Has to match the names Player() gives to the root and to the object inside it.
const std::string kPlayer = "PlayerRoot/Player00";
const std::string kCanvas = "Canvas";
constexpr int kDefaultLayer = 0;
constexpr int kUiLayer = 5;
constexpr int kObstacleLayer = 8;
constexpr int kSoldierLayer = 9;

// A file that cannot be opened throws with a hint to write the units; malformed JSON throws from
// the parser instead.
Json Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string() + "; write the units first");
    return Json::parse(in);
}

// Folders are created first because ofstream does not make them. A failed open leaves the stream
// in a failed state, so the one check after writing catches that too.
void Save(const std::filesystem::path& file, const Json& json) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << json.dump(1) << "\n";
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// The JSON library reads a braced list as an object when its elements are all pairs that start
// with a string, and as an array otherwise. That is why {"type", type} becomes a key with its
// value while {0, 0, 0} elsewhere becomes a vector. The default keeps "fields" an empty object
// instead of null.
Json Component(const std::string& type, Json fields = Json::object()) {
    return {{"type", type}, {"fields", std::move(fields)}};
}

Json Ref(const std::string& path) {
    return {{"ref", path}};
}

// Names a component on the object as well, for fields that hold a Rigidbody, Slider or Camera and
// not the object itself.
Json Ref(const std::string& path, const std::string& component) {
    return {{"ref", path}, {"component", component}};
}

// A scene object placed by a transform.
Json Object(const std::string& name, int layer, Json position, Json euler = {0, 0, 0},
            Json scale = {1, 1, 1}) {
    // Components and children exist as empty lists from the start, so callers can append to them
    // at once.
    return {{"name", name},
            {"layer", layer},
            {"transform", {{"position", position}, {"euler", euler}, {"scale", scale}}},
            {"components", Json::array()},
            {"children", Json::array()}};
}

// A box drawn in `material` that blocks: the ground, walls, the cube.
Json Block(const std::string& name, int layer, Json position, Json size,
           const std::string& material) {
    // The size becomes the object's scale, and neither component gets measures of its own. The
    // position is the box's centre, so a block standing on the ground needs y at half its height:
    // 0.75 for a wall 1.5 high.
    Json o = Object(name, layer, position, {0, 0, 0}, size);
    o["components"] = {Component("BoxCollider"),
                       Component("MeshRenderer", {{"primitive", 3}, {"material", material}})};
    return o;
}

// A UI object placed by a rect transform.
Json UiObject(const std::string& name, Json anchorMin, Json anchorMax, Json position, Json size) {
    return {{"name", name},
            {"layer", kUiLayer},
            {"rect",
             {{"anchorMin", anchorMin},
              {"anchorMax", anchorMax},
              {"anchoredPosition", position},
              {"sizeDelta", size}}},
            {"components", Json::array()},
            {"children", Json::array()}};
}

// Anchored to the parent's corners, so `inset` is added to the parent's size and negative values
// shrink it: {-8, -8} inside a 280 x 30 slider gives 272 x 22, a margin of 4 on every side.
Json Stretched(const std::string& name, Json inset = {0, 0}) {
    return UiObject(name, {0, 0}, {1, 1}, {0, 0}, inset);
}

Json Label(const std::string& name, const std::string& text, int fontSize, Json position, Json size,
           int alignment) {
    // Placed from the parent's centre. The text catches no touches itself, leaving them to the
    // graphic beneath.
    Json o = UiObject(name, {0.5, 0.5}, {0.5, 0.5}, position, size);
    o["components"].push_back(Component("Text", {{"text", text},
                                                 {"fontSize", fontSize},
                                                 {"alignment", alignment},
                                                 {"color", "#FFFFFFFF"},
                                                 {"raycastTarget", false}}));
    return o;
}

Json Sprite(const std::string& sprite, bool sliced, bool catches, const std::string& colour) {
    Json fields = {
        {"sprite", "UISprite/Common/" + sprite}, {"raycastTarget", catches}, {"color", colour}};
    // Type 1 is the sliced image, whose borders keep their width when the sprite is stretched;
    // without the field the image keeps its default type.
    if (sliced) fields["type"] = 1;
    return Component("Image", fields);
}

// The joystick over the lower half of the screen: its ring shows where the finger lands.
Json JoystickView() {
    // The Refs below repeat the hierarchy built further down, so the names "BackGround", "Handle"
    // and "Direction" must agree in both places.
    const std::string path = kCanvas + "/Joystick";
    Json stick = UiObject("Joystick", {0, 0}, {1, 0.5}, {0, 0}, {0, 0});
    // The image is fully transparent yet catches touches: it is what makes the whole lower half of
    // the screen react to a finger.
    stick["components"] = {
        Component("Image", {{"color", "#FFFFFF00"}, {"raycastTarget", true}}),
        Component("Joystick", {{"maxRadius", 38},
                               {"dynamic", true},
                               {"showDirectionArrow", true},
                               {"backGround", Ref(path + "/BackGround")},
                               {"handle", Ref(path + "/BackGround/Handle")},
                               {"directionArrow", Ref(path + "/BackGround/Direction")}})};
    Json ring = UiObject("BackGround", {0.5, 0}, {0.5, 0}, {0, 300}, {160, 160});
    ring["active"] = false;
    ring["components"].push_back(Sprite("circle", false, false, "#FFFFFF55"));
    Json handle = UiObject("Handle", {0.5, 0.5}, {0.5, 0.5}, {0, 0}, {76, 76});
    handle["components"].push_back(Sprite("circle", false, false, "#FFFFFFD0"));
    Json arrow = UiObject("Direction", {0.5, 0.5}, {0.5, 0.5}, {0, 0}, {40, 40});
    arrow["active"] = false;
    // The pivot lies outside the arrow, 2.3 * 40 = 92 to the left of its edge, and sits at the
    // ring's centre. The arrow therefore shows beyond the ring's radius of 80, and turning it
    // about the pivot moves it around the ring.
    arrow["rect"]["pivot"] = {-2.3, 0.5};
    arrow["components"].push_back(Sprite("arrow_right", false, false, "#FFFFFFC0"));
    // Children are stored as copies, so handle and arrow must be complete before they are put in,
    // and the ring before it joins the stick.
    ring["children"] = {handle, arrow};
    stick["children"].push_back(ring);
    return stick;
}

// A labelled sensitivity slider from 0 to 200, `row` rows below the top.
Json SensitivitySlider(const std::string& name, const std::string& caption, int row) {
    // Measured down from the top edge to the panel's centre: row 0 lies at -70 and row 1 at -150.
    // With panels 64 high that leaves a gap of 16.
    const float y = -70.0f - 80.0f * static_cast<float>(row);
    Json panel = UiObject(name, {0, 1}, {0, 1}, {260, y}, {480, 64});
    panel["components"].push_back(Sprite("panel_dark", true, false, "#FFFFFFC8"));
    panel["children"].push_back(Label("Caption", caption, 26, {-150, 0}, {160, 50}, 3));
    // Slider names its fill and handle by full path, so this has to follow the panel's `name` and
    // the child names used below.
    const std::string path = kCanvas + "/" + name + "/Slider";
    // Spans -60 to 220 within the panel, just right of the caption, which ends at -70.
    Json slider = UiObject("Slider", {0.5, 0.5}, {0.5, 0.5}, {80, 0}, {280, 30});
    slider["components"].push_back(
        Component("Slider", {{"fillRect", Ref(path + "/Fill Area/Fill")},
                             {"handleRect", Ref(path + "/Handle Slide Area/Handle")},
                             {"minValue", 0},
                             {"maxValue", 200}}));
    Json background = Stretched("Background");
    // The bar and the knob catch touches while the fill does not, so a touch on the filled part
    // still lands on the bar.
    background["components"].push_back(Sprite("slider_bg", true, true, "#FFFFFFFF"));
    Json fillArea = Stretched("Fill Area", {-8, -8});
    // Starts with both anchors at the left edge and no width; the Slider moves the anchors of fill
    // and handle as its value changes.
    Json fill = UiObject("Fill", {0, 0}, {0, 1}, {0, 0}, {0, 0});
    fill["components"].push_back(Sprite("slider_fill", true, false, "#FFFFFFFF"));
    fillArea["children"].push_back(fill);
    Json slideArea = Stretched("Handle Slide Area", {-40, 0});
    Json knob = UiObject("Handle", {0, 0.5}, {0, 0.5}, {0, 0}, {52, 52});
    knob["components"].push_back(Sprite("slider_handle", false, true, "#FFFFFFFF"));
    slideArea["children"].push_back(knob);
    slider["children"] = {background, fillArea, slideArea};
    panel["children"].push_back(slider);
    return panel;
}

Json GrabButton() {
    // Hangs from the lower right corner: the centre is 130 from the edge and the half width 100,
    // leaving a margin of 30.
    Json button = UiObject("FireButton", {1, 0}, {1, 0}, {-130, 150}, {200, 110});
    // The behaviour gets the cube's Rigidbody, so the cube in World() must keep both its name and
    // that component.
    button["components"] = {Sprite("btn_rect_orange", true, true, "#FFFFFFFF"),
                            Component("FireButtonBehaviour", {{"cube", Ref("Cube", "Rigidbody")},
                                                              {"character", Ref(kPlayer)}})};
    button["children"].push_back(Label("Text", "Grab", 40, {0, 4}, {190, 80}, 4));
    return button;
}

Json Canvas() {
    Json canvas = Stretched(kCanvas);
    // Positions and sizes in the UI are in units of a 720 x 1280 screen, which the scaler fits to
    // the real one, weighing width and height equally.
    canvas["components"] = {Component("Canvas", {{"renderMode", 0}}),
                            Component("CanvasScaler", {{"uiScaleMode", 1},
                                                       {"referenceResolution", {720, 1280}},
                                                       {"matchWidthOrHeight", 0.5}})};
    // The keys, at the bottom beside the button, where they hide no part of the scene.
    Json keys = UiObject("Keys", {0, 0}, {0, 0}, {250, 80}, {460, 76});
    keys["components"].push_back(Sprite("panel_dark", true, false, "#FFFFFFA0"));
    keys["children"].push_back(Label("Text",
                                     "Drag or WASD: walk    Q: shoot    Space: stop\n"
                                     "X: die    V: revive    Grab: carry the cube",
                                     20, {0, 0}, {440, 70}, 4));
    // Later children lie on top. The joystick's touch area covers the lower half, so it has to
    // come before the button, or it would take the button's touches. The keys panel catches none,
    // so a drag can start on it.
    canvas["children"] = {JoystickView(), SensitivitySlider("RotateSensitivity", "Turn", 0),
                          SensitivitySlider("ViewSensitivity", "View", 1), GrabButton(), keys};
    return canvas;
}

// The muzzle fire: a bright core and sparks, off until the soldier shoots.
Json ShootEffect() {
    Json effect = Object("ShootEffect", kSoldierLayer, {0, 0, 0.05});
    Json flash = Object("Flash", kSoldierLayer, {0, 0, 0});
    // At 40 particles a second living 0.08 s, about three overlap at a time, which reads as a
    // steady core. The sparks below live 0.25 s at speed 6 and so fly about 1.5 units.
    flash["components"].push_back(Component("ParticleSystem", {{"duration", 1},
                                                               {"loop", true},
                                                               {"startLifetime", 0.08},
                                                               {"startSpeed", 0.5},
                                                               {"startSize", 0.35},
                                                               {"startColor", "#FFE27AFF"},
                                                               {"emissionRate", 40},
                                                               {"coneAngle", 10}}));
    Json sparks = Object("Sparks", kSoldierLayer, {0, 0, 0});
    sparks["components"].push_back(Component("ParticleSystem", {{"duration", 1},
                                                                {"loop", true},
                                                                {"startLifetime", 0.25},
                                                                {"startSpeed", 6},
                                                                {"startSize", 0.08},
                                                                {"startColor", "#FF9A3CFF"},
                                                                {"emissionRate", 60},
                                                                {"coneAngle", 18}}));
    effect["children"] = {flash, sparks};
    return effect;
}

// The player: the soldier's model under a character controller of the model's measures.
Json Player(const Json& soldier) {
    Json capsule;
    Json shadow;
    // The collider's measures go to the character controller and the shadow is taken over whole.
    // The soldier's file must hold both, or the player would be written with null in their place.
    for (const Json& c : soldier["components"]) {
        if (c["type"] == "CapsuleCollider") capsule = c["fields"];
        if (c["type"] == "BlobShadow") shadow = c;
    }
    // A copy, so the loaded soldier stays as it was. The soldier's first child has to be the
    // model, named "MainRoot", for the path to ShootEffect below to hold.
    Json model = soldier["children"][0];
    for (Json& child : model["children"]) {
        if (child["name"] == "MeshRoot") {
            // Replaces whatever components MeshRoot had, so that the model plays the test
            // controller and not the soldier's own.
            child["components"] = {Component("Animator", {{"controller", kController}})};
        }
        if (child["name"] == "BulletPoint") child["children"] = {ShootEffect()};
    }
    Json player = Object("Player00", kSoldierLayer, {0, 0, 0});
    player["tag"] = "Player";
    player["components"] = {
        Component("CharacterController", {{"center", capsule["center"]},
                                          {"radius", capsule["radius"]},
                                          {"height", capsule["height"]}}),
        shadow,
        Component("TestTPS", {{"joystick", Ref(kCanvas + "/Joystick")},
                              {"target", Ref("Target")},
                              {"ShootEffect", Ref(kPlayer + "/MainRoot/BulletPoint/ShootEffect")}}),
        Component(
            "CharacterDriver",
            {{"m_Camera", Ref("Main Camera", "Camera")},
             {"rotateSensitivitySlider", Ref(kCanvas + "/RotateSensitivity/Slider", "Slider")},
             {"viewSensitivitySlider", Ref(kCanvas + "/ViewSensitivity/Slider", "Slider")}})};
    player["children"].push_back(model);
    Json root = Object("PlayerRoot", kDefaultLayer, {0, 0, 0});
    root["children"].push_back(player);
    return root;
}

Json Camera() {
    // Five units up and pitched down by 45 degrees, the view's centre meets the ground at z = -4.5
    // + 5 = 0.5, close to the player at the origin.
    Json camera = Object("Main Camera", kDefaultLayer, {0, 5, -4.5}, {45, 0, 0});
    camera["tag"] = "MainCamera";
    camera["components"] = {Component("Camera", {{"fieldOfView", 60},
                                                 {"nearClipPlane", 0.3},
                                                 {"farClipPlane", 120},
                                                 {"clearFlags", 2},
                                                 {"backgroundColor", "#8CC4E8FF"},
                                                 {"cullingMask", ~(1 << kUiLayer)}}),
                            Component("CameraController")};
    return camera;
}

// The ground, walls to walk behind (the camera then rises to keep the player in view), a pillar,
// the target post and the cube in front of the player.
Json World() {
    Json world = Json::array();
    // One unit thick and centred at -0.5, so its top is at y = 0, the level the other objects
    // stand on.
    world.push_back(
        Block("Ground", kDefaultLayer, {0, -0.5, 0}, {40, 1, 40}, "Material/Stage/Grass"));
    world.push_back(
        Block("WallNear", kObstacleLayer, {-2, 0.75, 4.5}, {3, 1.5, 0.4}, "Material/Stage/Brick"));
    world.push_back(
        Block("WallFar", kObstacleLayer, {2.5, 0.75, 7.5}, {3, 1.5, 0.4}, "Material/Stage/Brick"));
    world.push_back(
        Block("Pillar", kObstacleLayer, {2.4, 1, 2.5}, {0.8, 2, 0.8}, "Material/Stage/Concrete"));
    Json target = Object("Target", kObstacleLayer, {-1.2, 0, 9.5});
    // Positions are relative to the target: the post reaches from 0 to 1.8 and the board from 1.3
    // to 2.5, so they overlap and leave no gap.
    target["children"] = {
        Block("Post", kObstacleLayer, {0, 0.9, 0}, {0.25, 1.8, 0.25}, "Material/Stage/WoodDark"),
        Block("Board", kObstacleLayer, {0, 1.9, 0}, {1.2, 1.2, 0.15}, "Material/Stage/Red")};
    world.push_back(target);
    Json cube = Block("Cube", kObstacleLayer, {0, 0.5, 2.2}, {1, 1, 1}, "Material/Stage/Yellow");
    cube["components"].push_back(
        Component("Rigidbody", {{"isKinematic", false}, {"useGravity", true}}));
    world.push_back(cube);
    return world;
}

// The soldier's controller without animation events (nothing in the scene receives them) and
// with the way back from "Die".
Json TestController(Json controller) {
    controller["parameters"].push_back({{"name", "Reset"}, {"type", "trigger"}});
    for (Json& layer : controller["layers"]) {
        for (Json& state : layer["states"]) {
            // Erasing a key that is absent does nothing, so states without events pass unchanged.
            // States other than the two dead ones keep their transitions.
            state.erase("events");
            const bool dead = state["name"] == "Die" || state["name"] == "Dead";
            if (!dead) continue;
            // The layers recover into different states: "Move" exists for the base layer, "Ready"
            // for the one above.
            Json back = {{"to", layer["name"] == "Base Layer" ? "Move" : "Ready"},
                         {"conditions", Json::array({{{"parameter", "Die"}, {"equals", false}}})}};
            // "Die" asks for the trigger as well as the cleared flag; "Dead" leaves as soon as the
            // flag is off.
            if (state["name"] == "Die") back["conditions"].push_back({{"parameter", "Reset"}});
            // Takes the place of any earlier transitions, so this is the one way out of a dead
            // state.
            state["transitions"] = Json::array({back});
        }
    }
    return controller;
}

}  // namespace

void WriteTestScene(const std::filesystem::path& resources) {
    // Both source files are read before anything is saved, so if either is missing the call throws
    // without having written a file.
    const Json soldier = Load(resources / (kSoldier + ".json"));
    Save(resources / (kController + ".controller.json"),
         TestController(Load(resources / (kSoldier + ".controller.json"))));
    // The player comes first: the camera looks it up as it wakes.
    Json roots = Json::array({Player(soldier), Camera()});
    // Added one by one to lie at the top level, where the Refs "Cube" and "Target" look for them;
    // adding the array as a whole would nest it.
    for (const Json& object : World()) roots.push_back(object);
    roots.push_back(Canvas());
    // The canvas gets its touches through an event system, so joystick, sliders and button depend
    // on this object.
    roots.push_back({{"name", "EventSystem"},
                     {"components", {Component("EventSystem", {{"pixelDragThreshold", 10}})}}});
    Save(resources / "Scenes/TestScene.json", {{"name", "Scene"}, {"children", roots}});
}

}  // namespace modelgen
