/*
 * Builds the chest reward window as a tree of nodes and hands it to a StageBook. Small helpers
 * produce the JSON for anchors, pictures, labels and row layouts, one function per section
 * assembles a subtree from them, and RewardWindowView() hangs the sections on the root. The chests
 * are 3D models below a camera node, so they get a layer of their own while the nodes made by Ui()
 * stay on the UI layer. AddRewardWindow() stores the finished tree together with the controller
 * that the chests' animators name.
 */
#include "RewardWindowView.h"

#include <string>
#include <utility>

#include "RewardChests.h"
#include "Shapes.h"

namespace stagegen {

namespace {

// The layer of the 3D previews inside the UI: the game's camera skips it.
constexpr int kPreviewLayer = 12;
// Serves both text alignment and a layout group's child alignment, since Unity numbers the two
// with the same enum.
constexpr int kMiddleCentre = 4;
// Where the render camera stands in the canvas: far below the screen.
constexpr float kCameraOffset = -4000.0f;
constexpr const char* kInk = "#FFFFFFFF";
constexpr Vec3 kChestTurn{0.0f, 18.0f, 0.0f};

// With the anchors on the parent's corners and no size delta, the rect takes exactly the parent's
// size.
nlohmann::json Stretch() {
    return {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
}

// Offsets count from the parent's centre with y upwards: the title at (0, 8) in a ribbon at (0,
// 470) sits 478 above the window's centre.
nlohmann::json Centred(float x, float y, float width, float height) {
    return {{"anchorMin", {0.5, 0.5}},
            {"anchorMax", {0.5, 0.5}},
            {"anchoredPosition", {x, y}},
            {"sizeDelta", {width, height}}};
}

Node Ui(const std::string& name, nlohmann::json rect) {
    Node node(name);
    node.Layer(kUiLayer).Rect(std::move(rect));
    return node;
}

// A button's own picture needs `raycast` true to receive clicks; decoration passes false so that
// it doesn't swallow them.
nlohmann::json Picture(const char* sprite, bool sliced, bool raycast) {
    nlohmann::json fields = {{"sprite", sprite}, {"raycastTarget", raycast}};
    if (sliced) fields["type"] = 1;
    return Component("Image", fields);
}

nlohmann::json Label(const std::string& text, int size, const char* colour) {
    return Component("Text", {{"text", text},
                              {"fontSize", size},
                              {"alignment", kMiddleCentre},
                              {"color", colour},
                              {"raycastTarget", false}});
}

// The group places its children but leaves their sizes alone, so each child must bring its own
// width and height, and its anchored position is overridden.
nlohmann::json Row(float spacing) {
    return Component("HorizontalLayoutGroup", {{"spacing", spacing},
                                               {"childAlignment", kMiddleCentre},
                                               {"childControlWidth", false},
                                               {"childControlHeight", false},
                                               {"childForceExpandWidth", false},
                                               {"childForceExpandHeight", false}});
}

Node Title() {
    Node ribbon = Ui("Ribbon", Centred(0, 470, 560, 175));
    ribbon.Add(Picture("UISprite/VictoryWindow/victory_ribbon", false, false));
    ribbon.Child(Ui("Title", Centred(0, 8, 380, 70)).Add(Label("获得奖励", 46, "#FFF6D8FF")));
    return ribbon;
}

Node RenderImg() {
    Node image = Ui("RenderImg", Centred(0, 150, 600, 560));
    // White leaves the shown texture's colours unchanged. The raycast target stays at Unity's
    // default, on, which the button beside it relies on.
    image.Add(Component("RawImage", {{"color", kInk}}));
    image.Add(Component("Button"));
    return image;
}

Node Items() {
    Node bg = Ui("Bg", Centred(0, -250, 640, 200));
    Node row = Ui("RwdRoot", Stretch());
    row.Inactive().Add(Picture("UISprite/Common/panel_dark", true, false)).Add(Row(12));
    bg.Child(std::move(row));
    return bg;
}

Node MainButton() {
    Node button = Ui("Btn_GetRwdAd", Centred(0, 0, 300, 104));
    button.Inactive()
        .Add(Picture("UISprite/Common/btn_normal_green", true, true))
        .Add(Component("Button"));
    Node content = Ui("Content", Stretch());
    content.Add(Row(8));
    content.Child(Ui("Image", Centred(0, 0, 48, 48))
                      .Add(Picture("UISprite/Common/icon_video", false, false)));
    content.Child(Ui("Text", Centred(0, 0, 200, 80)).Add(Label("领取奖励", 45, kInk)));
    button.Child(std::move(content));
    return button;
}

Node ReturnButton() {
    Node button = Ui("Btn_return", Centred(0, 0, 300, 104));
    button.Inactive().Add(Picture("UISprite/Common/btn_blue", true, true)).Add(Component("Button"));
    // The plain collect, in the player's language.
    button.Child(
        Ui("Text", Stretch()).Add(Label("11202", 40, kInk)).Add(Component("LanguageTextPatch")));
    return button;
}

Node Buttons() {
    Node buttons = Ui("Buttons", Centred(0, -470, 660, 110));
    // Both buttons fit: 300 + 40 + 300 = 640 of 660. Layout groups skip inactive children, so a
    // button shown alone is centred.
    buttons.Add(Row(40));
    buttons.Child(MainButton());
    buttons.Child(ReturnButton());
    return buttons;
}

// The chests in front of the camera, seen from above and a little from the side.
Node BoxRoot() {
    // The negative tilt leans the chests' tops towards the camera. At 4.1 units ahead, its 34
    // degree view spans about 2.5 units in height.
    Node root("BoxRoot");
    root.At({0.0f, -0.4f, 4.1f}).Turn({-24.0f, 0.0f, 0.0f});
    root.Child(SilverRewardChest().Turn(kChestTurn));
    root.Child(GoldRewardChest().Turn(kChestTurn).Inactive());
    root.LayerTree(kPreviewLayer);
    return root;
}

Node RenderCamera() {
    Node camera = Ui("RenderCamera", Centred(0, kCameraOffset, 100, 100));
    // The mask holds one bit per layer, here 1 << 12 = 4096. The clear colour has zero alpha, so
    // the area around the chest stays transparent.
    camera.Add(Component("Camera", {{"fieldOfView", 34},
                                    {"nearClipPlane", 0.1},
                                    {"farClipPlane", 20},
                                    {"depth", 4},
                                    {"clearFlags", 2},
                                    {"backgroundColor", "#00000000"},
                                    {"cullingMask", 1 << kPreviewLayer}}));
    camera.Child(BoxRoot());
    return camera;
}

}  // namespace

Node RewardWindowView() {
    // Unity draws later siblings over earlier ones, so the order of these calls is the stacking
    // order, with the blocker at the back.
    Node root = Ui("RewardWindow", Stretch());
    root.Child(Ui("Blocker", Stretch()).Add(Component("Image", {{"color", "#040716E6"}})));
    root.Child(Ui("Rays", Centred(0, 150, 760, 760))
                   .Add(Picture("UISprite/VictoryWindow/victory_rays", false, false)));
    root.Child(Title());
    root.Child(RenderImg());
    root.Child(Items());
    root.Child(Buttons());
    root.Child(RenderCamera());
    return root;
}

// The path must match the one in the chests' Animator component; both come from
// RewardChestControllerPath().
void AddRewardWindow(StageBook& book) {
    book.AddTemplate("CommonUI/RewardWindow", RewardWindowView());
    book.AddController(RewardChestControllerPath(), RewardChestController());
}

}  // namespace stagegen
