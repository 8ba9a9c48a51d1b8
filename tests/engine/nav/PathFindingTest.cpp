/*
 * Checks that a graph scanned from box colliders blocks the right cells and that paths found on it
 * keep to the free ones. Most tests place boxes, call ScanAll() and then ask the graph about
 * points or request a path by graph name. A scan is a snapshot: the cells keep its result until
 * the next one, whatever is added or moved in between. The last test leaves scanning aside and
 * follows a graph's name while its component is disabled, deactivated and destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/nav/AsciiGrid.h"
#include "engine/nav/PathFinding.h"
#include "engine/nav/PathGraph.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Cell = GridGraph::Cell;
using nav_test::StaysOnWalkableCells;

constexpr int kObstacle = 8;

class PathFindingTest : public testing_support::EngineTest {
protected:
    // A graph of 40 x 40 cells of 0.5 on the origin (x and z -10..10), obstacles on layer 8,
    // standing on a ground box on the same layer.
    PathFindingTest() {
        PathGraph& graph = GameObject::Create("Map").AddComponent<PathGraph>();
        graph.graphName = "Ground";
        graph.width = 40;
        graph.depth = 40;
        graph.cellSize = 0.5f;
        graph.obstacleLayers = 1 << kObstacle;
        graph.agentRadius = 0.2f;
        graph.agentHeight = 1.0f;
        // The ground's top is at -0.5 + 0.5 = 0, level with the graph, and it is on the obstacle
        // layer itself. A scan must still leave the cells above it walkable, which the checks for
        // free cells depend on.
        Box({0.0f, -0.5f, 0.0f}, {30.0f, 1.0f, 30.0f});
        Step(1);
    }

    static BoxCollider& Box(const Vector3& position, const Vector3& size, int layer = kObstacle) {
        GameObject& object = GameObject::Create("Box");
        object.SetLayer(layer);
        object.transform().SetPosition(position);
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }
    // Needs the "Ground" component to be enabled, as the lookup gives null otherwise.
    static GridGraph& Graph() { return *PathFinding::Graph("Ground"); }
    static bool WalkableAt(const Vector3& p) { return Graph().IsWalkable(Graph().CellAt(p)); }
};

TEST_F(PathFindingTest, PathGoesAroundAScannedWall) {
    Box({0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 12.0f});
    PathFinding::ScanAll();
    EXPECT_TRUE(WalkableAt({-8.0f, 0.0f, 8.0f}));
    EXPECT_FALSE(WalkableAt({0.0f, 0.0f, 5.5f}));

    const Vector3 from{-4.0f, 0.0f, 1.0f};
    const Vector3 to{4.0f, 0.0f, -1.0f};
    const NavPath path = PathFinding::FindPath("Ground", from, to);
    ASSERT_TRUE(path.found);
    EXPECT_TRUE(StaysOnWalkableCells(Graph(), path.points));
    EXPECT_EQ(path.points.front(), from);
    EXPECT_EQ(path.points.back(), to);
    // The blocked cells end at z = 6, so no path is shorter than the taut string round the
    // corners (-0.5, 6) and (0.5, 6): 14.93.
    const float taut = std::hypot(3.5f, 5.0f) + 1.0f + std::hypot(3.5f, 7.0f);
    EXPECT_GE(nav_test::PathLength(path.points), taut);
    // Six percent more, about 15.8 units, leaves room for the agent's radius and for turns made at
    // cell centres. The way round the other end, at z -6, is just as long, so a path on either
    // side passes.
    EXPECT_LE(nav_test::PathLength(path.points), taut * 1.06f);
}

TEST_F(PathFindingTest, OnlyEnabledSolidCollidersOnTheObstacleLayersBlock) {
    struct Case {
        const char* name;
        int layer;
        bool trigger;
        bool enabled;
        bool blocks;
    };
    for (const Case& c : {Case{"solid obstacle", kObstacle, false, true, true},
                          Case{"trigger on the obstacle layer", kObstacle, true, true, false},
                          Case{"solid on another layer", 9, false, true, false},
                          Case{"disabled obstacle", kObstacle, false, false, false}}) {
        SCOPED_TRACE(c.name);
        BoxCollider& box = Box({3.0f, 0.5f, 3.0f}, {1.0f, 1.0f, 1.0f}, c.layer);
        box.isTrigger = c.trigger;
        box.SetEnabled(c.enabled);
        PathFinding::ScanAll();
        EXPECT_EQ(WalkableAt({3.0f, 0.0f, 3.0f}), !c.blocks);
        // A cell far from the box stays free in every case, so a scan that blocked everything
        // would not pass.
        EXPECT_TRUE(WalkableAt({-3.0f, 0.0f, -3.0f}));
        Object::Destroy(&box.gameObject());
        Step(1);
    }
}

TEST_F(PathFindingTest, AScanSeesObstaclesAddedOrMovedSinceTheLastOne) {
    const Vector3 first{2.0f, 0.0f, 2.0f};
    const Vector3 second{-5.0f, 0.0f, 4.0f};
    PathFinding::ScanAll();
    BoxCollider& box = Box(first + Vector3{0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f});
    EXPECT_TRUE(WalkableAt(first));
    PathFinding::ScanAll();
    EXPECT_FALSE(WalkableAt(first));

    box.transform().SetPosition(second + Vector3{0.0f, 0.5f, 0.0f});
    // The moved box gets a frame before the scan; the new one above was scanned without one.
    Step(1);
    PathFinding::ScanAll();
    EXPECT_TRUE(WalkableAt(first));
    EXPECT_FALSE(WalkableAt(second));
}

TEST_F(PathFindingTest, TheAgentsSizeDecidesWhichCellsAnObstacleBlocks) {
    // The box spans x 1..2 and y 0.8..1.6; the cell centred at x 0.75 lies 0.25 from its face.
    Box({1.5f, 1.2f, 0.25f}, {1.0f, 0.8f, 1.0f});
    struct Case {
        float radius;
        float height;
        bool blocked;
    };
    // Blocking takes both a radius above 0.25 and a height above 0.8. Radius 0.3 with height 1
    // meets both, 0.2 with 1 and 0.1 with 2 stay clear of the side, and 0.3 with 0.7 fits under
    // the box.
    for (const Case& c : {Case{0.3f, 1.0f, true}, Case{0.2f, 1.0f, false}, Case{0.3f, 0.7f, false},
                          Case{0.1f, 2.0f, false}}) {
        SCOPED_TRACE(testing::Message() << c.radius << " x " << c.height);
        PathGraph& component = *GameObject::Find("Map")->GetComponent<PathGraph>();
        component.agentRadius = c.radius;
        component.agentHeight = c.height;
        // The graph has settings of its own beside the component's fields, so the component is
        // switched off and on between the new sizes and the scan.
        component.SetEnabled(false);
        component.SetEnabled(true);
        PathFinding::ScanAll();
        EXPECT_EQ(WalkableAt({0.75f, 0.0f, 0.25f}), !c.blocked);
        // A short agent walks under the box.
        EXPECT_EQ(WalkableAt({1.25f, 0.0f, 0.25f}), c.height < 0.8f);
    }
}

TEST_F(PathFindingTest, DestinationInsideABoxEndsAtTheNearestWalkableCell) {
    Box({3.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    PathFinding::ScanAll();
    // The box covers x 2..4 and z -1..1. From (3.3, 0.1) the free centre at x 4.25 is 0.96 away,
    // against 1.15 for the nearest one past the face at z 1 and 1.56 for the one at x 1.75.
    const NavPath path = PathFinding::FindPath("Ground", {-3.0f, 0.0f, 0.1f}, {3.3f, 0.0f, 0.1f});
    ASSERT_TRUE(path.found);
    EXPECT_TRUE(StaysOnWalkableCells(Graph(), path.points));
    // The box grown by the agent's radius covers x 1.8..4.2; the nearest free centre is x 4.25.
    EXPECT_EQ(path.points.back(), Vector3(4.25f, 0.0f, 0.25f));
}

TEST_F(PathFindingTest, AGraphIsFoundByNameWhileItsComponentIsEnabled) {
    const auto parsed = Template::Parse(R"({"name": "BaseMap", "components": [
        {"type": "PathGraph", "fields": {"graphName": "SoldierGraph", "center": [1, 0, 2],
         "width": 48, "depth": 104, "cellSize": 0.5, "obstacleLayers": 256,
         "agentRadius": 0.3, "agentHeight": 1.5}}]})",
                                        "BaseMap");
    ASSERT_NE(parsed, nullptr);
    GameObject& map = Instantiate(*parsed);
    PathGraph& component = *map.GetComponent<PathGraph>();
    GridGraph* graph = PathFinding::Graph("SoldierGraph");
    ASSERT_EQ(graph, &component.graph());
    EXPECT_EQ(
        graph->settings(),
        (GridGraphSettings{"SoldierGraph", {1.0f, 0.0f, 2.0f}, 48, 104, 0.5f, 256, 0.3f, 1.5f}));
    EXPECT_EQ(graph->cellCount(), 48 * 104);

    component.SetEnabled(false);
    EXPECT_EQ(PathFinding::Graph("SoldierGraph"), nullptr);
    // A name that no enabled graph has is not an error here: the path simply comes back with found
    // false.
    EXPECT_FALSE(PathFinding::FindPath("SoldierGraph", Vector3::zero, Vector3::one).found);
    component.SetEnabled(true);
    // The component keeps its graph while it is off: the same address comes back, so the pointer
    // taken earlier can be compared until the object is destroyed.
    EXPECT_EQ(PathFinding::Graph("SoldierGraph"), graph);
    map.SetActive(false);
    EXPECT_EQ(PathFinding::Graph("SoldierGraph"), nullptr);
    map.SetActive(true);
    EXPECT_EQ(PathFinding::Graph("SoldierGraph"), graph);
    Object::Destroy(&map);
    Step(1);
    EXPECT_EQ(PathFinding::Graph("SoldierGraph"), nullptr);
    EXPECT_NE(PathFinding::Graph("Ground"), nullptr);
}

}  // namespace
}  // namespace engine
