#include "BaseMap.h"

#include <string>

#include "Palette.h"
#include "Shapes.h"

namespace stagegen {

namespace {

// The graph covers the largest map (20 x 48) with a margin; layer 8 (mask 256) blocks it.
constexpr int kGraphCellsAcross = 48;
constexpr int kGraphCellsAlong = 104;
constexpr float kGraphCell = 0.5f;
// The ground marker's disc: the control point is squashed to it, and its "MainRoot" undoes the
// squash so that everything attached below is at the world's scale. The point only ever turns
// about the vertical axis, which keeps the two scales exact inverses (also when written to
// 1/1000).
constexpr float kMarkerDiameter = 1.25f;
constexpr float kMarkerThickness = 0.02f;

nlohmann::json Stretch() {
    return {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
}

nlohmann::json Centred(float x, float y, float size) {
    return {{"anchorMin", {0.5, 0.5}},
            {"anchorMax", {0.5, 0.5}},
            {"anchoredPosition", {x, y}},
            {"sizeDelta", {size, size}}};
}

// The joystick's path from the template root.
const std::string kJoystickPath = "ControlRoot/Joystick";

// A reference field to the object at `path` from the template root.
nlohmann::json Ref(const std::string& path) {
    return {{"ref", path}};
}

nlohmann::json Picture(const char* sprite, const char* colour) {
    return Component("Image", {{"sprite", sprite}, {"color", colour}, {"raycastTarget", false}});
}

Node Joystick() {
    Node joystick("Joystick");
    joystick.Layer(kUiLayer).Rect(Stretch());
    joystick.Add(Component("Canvas", {{"renderMode", 0}}));
    // An invisible full-screen target: a press anywhere starts steering.
    joystick.Add(Component("Image", {{"color", "#FFFFFF00"}, {"raycastTarget", true}}));
    Node ring("BackGround");
    ring.Layer(kUiLayer).Inactive();
    ring.Rect({{"anchorMin", {0.5, 0}},
               {"anchorMax", {0.5, 0}},
               {"anchoredPosition", {0, 300}},
               {"sizeDelta", {160, 160}}});
    ring.Add(Picture("UISprite/Common/circle", "#FFFFFF55"));
    Node handle("Handle");
    handle.Layer(kUiLayer)
        .Rect(Centred(0, 0, 76))
        .Add(Picture("UISprite/Common/circle", "#FFFFFFD0"));
    Node direction("Direction");
    // The arrow sits outside the ring on the +x side; turning the object about its pivot (the
    // ring's centre) points it along the handle.
    direction.Layer(kUiLayer).Inactive();
    direction.Rect({{"anchorMin", {0.5, 0.5}},
                    {"anchorMax", {0.5, 0.5}},
                    {"pivot", {-2.3, 0.5}},
                    {"anchoredPosition", {0, 0}},
                    {"sizeDelta", {40, 40}}});
    direction.Add(Picture("UISprite/Common/arrow_right", "#FFFFFFC0"));
    ring.Child(std::move(handle));
    ring.Child(std::move(direction));
    joystick.Child(std::move(ring));
    joystick.Add(
        Component("Joystick", {{"maxRadius", 38},
                               {"activatedAxis", 0},
                               {"dynamic", true},
                               {"showDirectionArrow", true},
                               {"handle", Ref(kJoystickPath + "/BackGround/Handle")},
                               {"backGround", Ref(kJoystickPath + "/BackGround")},
                               {"directionArrow", Ref(kJoystickPath + "/BackGround/Direction")}}));
    return joystick;
}

Node ControlPoint() {
    Node point("ControlPoint");
    point.Tag("MainPoint").Scale({kMarkerDiameter, kMarkerThickness, kMarkerDiameter});
    point.Add(nlohmann::json{{"type", "MeshRenderer"},
                             {"enabled", false},
                             {"fields",
                              {{"primitive", static_cast<int>(Shape::Cylinder)},
                               {"material", Palette::Paint("ControlMark")}}}});
    Node mainRoot("MainRoot");
    mainRoot.Scale({1.0f / kMarkerDiameter, 1.0f / kMarkerThickness, 1.0f / kMarkerDiameter});
    mainRoot.Child(Node("EffectRoot"));
    point.Child(std::move(mainRoot));
    nlohmann::json joystick = Ref(kJoystickPath);
    joystick["component"] = "Joystick";
    point.Add(Component("ThirdPersonSolution", {{"joystick", joystick}}));
    return point;
}

}  // namespace

Node BaseMap() {
    Node root("BaseMap");
    root.Add(Component("PathGraph", {{"graphName", "SoldierGraph"},
                                     {"center", {0, 0, 0}},
                                     {"width", kGraphCellsAcross},
                                     {"depth", kGraphCellsAlong},
                                     {"cellSize", kGraphCell},
                                     {"obstacleLayers", 1 << kObstacleLayer},
                                     {"agentRadius", 0.3},
                                     {"agentHeight", 2.0}}));
    Node control("ControlRoot");
    control.Child(Joystick());
    control.Child(ControlPoint());
    for (const char* parent : {"Soldier", "Bullet", "Effect", "Item", "Obstacle"}) {
        control.Child(Node(parent));
    }
    root.Child(std::move(control));
    root.Child(Node("SceneRoot"));
    return root;
}

}  // namespace stagegen
