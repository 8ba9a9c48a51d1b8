/*
 * Builds node trees for linked gate pairs and for ponds with a trigger. A pair is made of two
 * gates set side by side, each holding its trigger, its effect settings, its frame and pane, and a
 * board whose children depend on the effect. The two gates refer to each other by slash path, so
 * the node names and the path handed in have to agree. A pond stands alone: one trigger over a
 * stack of thin slabs with a raised rim.
 */
#include "Gates.h"

#include <utility>

#include "Shapes.h"

namespace stagegen {

namespace {

constexpr float kGateHeight = 2.8f;
constexpr float kPostDiameter = 0.28f;
constexpr float kTriggerDepth = 0.8f;
// The label board: canvas units, shown at 1/100 of a world unit each.
constexpr float kBoardWidth = 300.0f;
constexpr float kBoardHeight = 170.0f;
// At this scale the 300 by 170 board is 3 by 1.7 world units.
constexpr float kBoardScale = 0.01f;
constexpr float kBoardHeightAbove = 1.45f;
constexpr const char* kRandomIcon = "UISprite/ToBattleWindow/card_random";
constexpr const char* kSoldierIcons = "UISprite/Soldier/SoldierIcon/";

// Good gates are blue, bad ones red, weapon gates green and random ones violet.
const char* PaneOf(GateEffect effect) {
    switch (effect) {
        case GateEffect::Add:
        case GateEffect::Mul:
            return "GateBlue";
        case GateEffect::Sub:
        case GateEffect::Div:
            return "GateRed";
        case GateEffect::Weapon:
            return "GateGreen";
        // Takes Random, and any value outside the enum as well.
        default:
            return "GateViolet";
    }
}

// Both anchors sit at the parent's centre, so x and y are offsets from that centre and w and h are
// the full size rather than a margin.
nlohmann::json UiRect(float x, float y, float w, float h) {
    return {{"anchorMin", {0.5, 0.5}},
            {"anchorMax", {0.5, 0.5}},
            {"anchoredPosition", {x, y}},
            {"sizeDelta", {w, h}}};
}

Node Label(const std::string& name, const std::string& text, int size, const nlohmann::json& rect,
           const char* colour) {
    Node label(name);
    label.Layer(kUiLayer).Rect(rect);
    label.Add(Component("Text", {{"text", text},
                                 {"fontSize", size},
                                 {"alignment", 4},
                                 {"color", colour},
                                 {"raycastTarget", false}}));
    return label;
}

Node Picture(const std::string& sprite, const nlohmann::json& rect) {
    Node picture("Icon");
    picture.Layer(kUiLayer).Rect(rect);
    picture.Add(Component("Image", {{"sprite", sprite}, {"raycastTarget", false}}));
    return picture;
}

// The board the battle writes the gate's number or soldier name on: a numbered gate's shows the
// number, a weapon gate's the soldier's picture and name, a random gate's the question card.
Node Board(const GatePlan& plan) {
    nlohmann::json rect = UiRect(0.0f, kBoardHeightAbove, kBoardWidth, kBoardHeight);
    // Scaling the board's own rect lets the children below be laid out in canvas units.
    rect["scale"] = {kBoardScale, kBoardScale, kBoardScale};
    Node board("Canvas");
    board.Layer(kUiLayer).Rect(rect);
    board.Add(Component("Canvas", {{"renderMode", 2}}));
    const bool numbered = plan.effect != GateEffect::Weapon && plan.effect != GateEffect::Random;
    Node number =
        Label("Text", "", 120, UiRect(0.0f, 0.0f, kBoardWidth, kBoardHeight), "#FFFFFFFF");
    // The number stays in the tree but switched off, so a "Text" child exists under every board
    // whatever the effect.
    if (!numbered) number.Inactive();
    board.Child(std::move(number));
    if (plan.effect == GateEffect::Weapon) {
        // The soldier id is the last part of the sprite path, so id 12 asks for
        // ".../SoldierIcon/12". The picture sits above the board's centre and the name below it.
        board.Child(Picture(kSoldierIcons + std::to_string(plan.soldierId),
                            UiRect(0.0f, 22.0f, 120.0f, 120.0f)));
        board.Child(Label("name", "", 44, UiRect(0.0f, -62.0f, kBoardWidth, 56.0f), "#FFFFFFFF"));
    } else {
        Node mark = Picture(kRandomIcon, UiRect(0.0f, 0.0f, 150.0f, 150.0f));
        // Mirrors the number: a numbered gate keeps its card hidden, a random gate shows the card
        // and hides the number. Either way the child is called "Icon", as on a weapon gate.
        if (numbered) mark.Inactive();
        board.Child(std::move(mark));
    }
    return board;
}

Node Gate(const std::string& name, const GatePlan& plan, float width, float x,
          const std::string& linked) {
    Node gate(name);
    gate.Layer(kTriggerLayer).At({x, 0.0f, 0.0f});
    // The effect is written as its plain number, so the values of GateEffect are part of the
    // output and can't be reordered freely. `linked` is the path of the other gate.
    gate.Add(Component("ChangeBoxArea", {{"changeType", static_cast<int>(plan.effect)},
                                         {"min", plan.min},
                                         {"max", plan.max},
                                         {"soldierId", plan.soldierId},
                                         {"linkBox", {{{"ref", linked}}}}}));
    // Centred at height 1 and 2 tall, the trigger stands on the ground and spans the gate from
    // post to post.
    gate.Add(TriggerBox({0.0f, 1.0f, 0.0f}, {width, 2.0f, kTriggerDepth}));
    const float half = width * 0.5f;
    // Each pass puts up one post and its wider foot, on the left edge and then the right.
    for (float side : {-1.0f, 1.0f}) {
        gate.Child(
            Rod("White", {side * half, kGateHeight * 0.5f, 0.0f}, kPostDiameter, kGateHeight));
        gate.Child(Rod("MetalDark", {side * half, 0.1f, 0.0f}, kPostDiameter * 1.6f, 0.2f));
    }
    // The posts are centred on the gate's edges, so the beam needs one extra diameter to reach
    // their outer sides, and the pane below loses one to fit between their inner sides.
    gate.Child(Box("White", {0.0f, kGateHeight, 0.0f}, {width + kPostDiameter, 0.22f, 0.22f}));
    gate.Child(Box(PaneOf(plan.effect), {0.0f, kGateHeight * 0.5f, 0.06f},
                   {width - kPostDiameter, kGateHeight - 0.2f, 0.04f}));
    gate.Child(Board(plan));
    return gate;
}

}  // namespace

Node GatePair(const std::string& path, const GatePlan& left, const GatePlan& right,
              float fieldWidth, float z) {
    // Each gate spans half the field, with a little room at the walls and between the two.
    const float width = fieldWidth * 0.5f - 1.0f;
    // On a field 20 wide each gate is 9 wide and centred 5 from the middle, so it runs from 0.5 to
    // 9.5: half a unit is left at the wall and one unit between the gates.
    const float x = fieldWidth * 0.25f;
    Node gates("Gates");
    gates.At({0.0f, 0.0f, z});
    // The links cross over: the left gate names the right one and the other way round. Renaming
    // either node means changing the path given to its partner.
    gates.Child(Gate("GateLeft", left, width, -x, path + "/GateRight"));
    gates.Child(Gate("GateRight", right, width, x, path + "/GateLeft"));
    return gates;
}

Node KillVolume(const std::string& name, const Vec3& at, float width, float depth) {
    Node pond(name);
    pond.Layer(kTriggerLayer).At(at);
    pond.Add(Component("DieBoxArea"));
    // The trigger ends 0.2 inside the water's edge on each side and reaches from the ground to
    // height 1.6.
    pond.Add(TriggerBox({0.0f, 0.8f, 0.0f}, {width - 0.4f, 1.6f, depth - 0.4f}));
    // The three slabs get smaller as their tops rise, at 0.04, 0.06 and 0.07, so each one shows as
    // a border around the next and no two top faces share a height and flicker.
    pond.Child(Box("StoneDark", {0.0f, 0.02f, 0.0f}, {width + 0.5f, 0.04f, depth + 0.5f}));
    pond.Child(Box("WaterDeep", {0.0f, 0.04f, 0.0f}, {width, 0.04f, depth}));
    pond.Child(Box("Water", {0.0f, 0.05f, 0.0f}, {width - 0.8f, 0.04f, depth - 0.8f}));
    // Each pass adds one long side and one end of the rim. The stones are centred 0.1 outside the
    // water's edge and are 0.35 thick, so they overlap the edge and hide it.
    for (float side : {-1.0f, 1.0f}) {
        pond.Child(Box("Stone", {side * (width * 0.5f + 0.1f), 0.08f, 0.0f},
                       {0.35f, 0.16f, depth + 0.3f}));
        pond.Child(Box("Stone", {0.0f, 0.08f, side * (depth * 0.5f + 0.1f)},
                       {width + 0.3f, 0.16f, 0.35f}));
    }
    return pond;
}

}  // namespace stagegen
