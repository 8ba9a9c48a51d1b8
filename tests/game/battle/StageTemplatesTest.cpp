// The stage content holds what the battle code relies on: every template loads cleanly;
// obstacles block on layer 8 within their cell; areas, shops and the finish zone are triggers on
// the trigger layer; hand-made maps carry enough enemy area markers, a boss and the tutorial's
// arrows; the battle template has its anchors, a squashed-marker control point whose children
// are back at the world's scale, and a path graph over the largest map; the helicopter leaves
// clear of the squad and lands on its pad.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/map/BossArea.h"
#include "core/data/ConfigData.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/nav/PathGraph.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/player/PlayerTest.h"

namespace {

using engine::GameObject;
using engine::Resources;

// Loads templates by path through Make and inspects the resulting objects: layers, colliders,
// world bounds, animation curves and anchors. The map tests join two sources, with MostGroups
// reading from Table_Star how many enemy groups a map size can draw and CheckMarkers counting and
// checking the markers the map offers for them. Map sizes run from 1 to 5 and index the tables
// below at size minus one. Positions and bounds are compared in world space against limits around
// the origin, so the templates are expected to stand there when made.
constexpr int kObstacleLayer = 8;
constexpr int kTriggerLayer = 11;
// A cell is four units wide. Obstacles must fit within this distance of the origin on both axes,
// and markers must stay at least this far inside the field's edge.
constexpr float kHalfCell = 2.0f;

// Field half-extents (x, z) of map sizes 1 to 5.
constexpr float kHalfWidth[] = {8, 8, 10, 10, 10};
constexpr float kHalfLength[] = {12, 16, 16, 20, 24};

class StageTemplatesTest : public player_test::PlayerTest {
protected:
    GameObject& Make(const std::string& path) {
        GameObject* object = Resources::Instantiate(path);
        // Throwing ends the test at once and names the path, so callers can use the returned
        // reference without a null check.
        if (!object) throw std::runtime_error("no template " + path);
        return *object;
    }

    static std::vector<engine::Collider*> Colliders(const GameObject& object) {
        return object.GetComponents<engine::Collider>();
    }
    static bool HasTrigger(const GameObject& object) {
        const auto colliders = Colliders(object);
        return std::any_of(colliders.begin(), colliders.end(),
                           [](const engine::Collider* c) { return c->isTrigger; });
    }

    // The most enemy groups of the difficulties whose Table_Star row offers `mapSize`.
    int MostGroups(int firstDiff, int lastDiff, int mapSize) {
        int most = 0;
        // Both ends are inclusive and count from 1, while rows count from 0: difficulty 7 is row
        // 6. The range must stay within the table.
        for (int d = firstDiff; d <= lastDiff; ++d) {
            const Table_Star& row = *config().Table_Star[static_cast<size_t>(d - 1)];
            const std::vector<int32_t>* columns[] = {&row.map1, &row.map2, &row.map3, &row.map4,
                                                     &row.map5};
            // A zero in the first entry of a size's column means the row does not offer that size.
            // The second mstGroup entry is the upper end of the group count, so the result covers
            // the largest draw. If no row offers the size the result stays 0, which callers take
            // as a reason to skip it.
            if ((*columns[mapSize - 1])[0] != 0) most = std::max(most, row.mstGroup[1]);
        }
        return most;
    }

    // Checks the markers of a hand-made map and returns how many it has.
    int CheckMarkers(GameObject& map, int mapSize) {
        engine::Transform* areas = map.transform().Find("EnemyArea");
        if (!areas) {
            // The ASSERT macros return without a value and cannot be used in a method that returns
            // int, so the failure is recorded by hand. The 0 returned then also fails any caller
            // that needs at least one group.
            ADD_FAILURE() << "no EnemyArea";
            return 0;
        }
        for (engine::Transform* marker : areas->children()) {
            const GameObject& m = marker->gameObject();
            EXPECT_EQ(m.layer(), kTriggerLayer) << m.name();
            EXPECT_TRUE(HasTrigger(m)) << m.name();
            const engine::Vector3 p = marker->position();
            // For size 3 the limits are 10 - 2 = 8 across and 16 - 2 = 14 along, so a marker at x
            // = 9 fails although it is still on the field.
            EXPECT_LE(std::abs(p.x), kHalfWidth[mapSize - 1] - kHalfCell) << m.name();
            EXPECT_LE(std::abs(p.z), kHalfLength[mapSize - 1] - kHalfCell) << m.name();
        }
        return areas->childCount();
    }
};

TEST_F(StageTemplatesTest, EveryStageTemplateLoadsWithoutProblems) {
    const std::filesystem::path root = engine::Application::resourcesPath();
    // BaseMap lies outside the Stage folder that is scanned below, so it is put in by hand.
    std::vector<std::string> paths{"Prefabs/BaseMap"};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Stage")) {
        const std::string file = std::filesystem::relative(entry.path(), root).generic_string();
        // Animator controllers are JSON files too, but they are not templates that can be
        // instantiated.
        if (!file.ends_with(".json") || file.ends_with(".controller.json")) continue;
        // Cutting the five characters of ".json" turns "Stage/Shop00.json" into the path form that
        // Make takes.
        paths.push_back(file.substr(0, file.size() - 5));
    }
    // Guards against scanning an empty or wrong folder, where the loop below would pass with next
    // to nothing checked.
    ASSERT_GT(paths.size(), 60u);
    for (const std::string& path : paths) {
        // Clearing before each load ties the counts and the message shown to this template alone.
        ClearLog();
        Make(path);
        EXPECT_EQ(CountLog(engine::LogLevel::Error) + CountLog(engine::LogLevel::Warning), 0)
            << path << (log().empty() ? "" : ": " + log().front().message);
    }
}

TEST_F(StageTemplatesTest, ObstaclesBlockOnTheObstacleLayerWithinTheirCell) {
    for (int look = 0; look < 3; ++look) {
        for (int code = 51; code <= 65; ++code) {
            const std::string path =
                "Stage/Map" + std::to_string(look) + "/MultiProps" + std::to_string(code);
            GameObject& obstacle = Make(path);
            EXPECT_EQ(obstacle.layer(), kObstacleLayer) << path;
            const auto boxes = obstacle.GetComponents<engine::BoxCollider>();
            EXPECT_FALSE(boxes.empty()) << path;
            for (const engine::BoxCollider* box : boxes) {
                EXPECT_FALSE(box->isTrigger) << path;
                const engine::Bounds b = box->bounds();
                // Testing the farther of the two faces also catches a box that is small enough but
                // off centre: one from -1 to 2.1 is only 3.1 wide, yet it reaches into the next
                // cell.
                EXPECT_LE(std::max(std::abs(b.min().x), std::abs(b.max().x)), kHalfCell) << path;
                EXPECT_LE(std::max(std::abs(b.min().z), std::abs(b.max().z)), kHalfCell) << path;
            }
            // The search covers the root as well, so equal counts mean that no child carries a
            // collider and that the root has none besides its boxes.
            EXPECT_TRUE(obstacle.GetComponentsInChildren<engine::Collider>(true).size() ==
                        boxes.size())
                << path << ": only the root blocks";
        }
    }
}

TEST_F(StageTemplatesTest, AreasShopsAndTheFinishZoneAreTriggersOffTheObstacleLayer) {
    for (const char* path :
         {"Stage/EnemyArea", "Stage/FinishArea", "Stage/Shop00", "Stage/Shop01", "Stage/Shop03"}) {
        GameObject& area = Make(path);
        // The path graph's obstacle mask holds layer 8 only, so areas on this layer do not close
        // the ground they cover to pathfinding.
        EXPECT_EQ(area.layer(), kTriggerLayer) << path;
        EXPECT_TRUE(HasTrigger(area)) << path;
    }
    engine::Transform* root = Make("Stage/FinishArea").transform().Find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->gameObject().activeSelf());
}

TEST_F(StageTemplatesTest, HelicopterFliesBothWaysAndBlocksNothing) {
    GameObject& helicopter = Make("Stage/Helicopter");
    EXPECT_TRUE(helicopter.GetComponentsInChildren<engine::Collider>(true).empty());
    auto* animator = helicopter.GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
    for (const char* state : {"HelicopterExit", "HelicopterEnter"}) {
        EXPECT_GE(animator->runtimeAnimatorController()->FindState(0, state), 0) << state;
    }
}

// The helicopter's own position curve in state `state` of its controller (null if it has none).
const engine::AnimationCurve* HelicopterPath(const engine::RuntimeAnimatorController& controller,
                                             const char* state, float& length) {
    const int index = controller.FindState(0, state);
    if (index < 0) return nullptr;
    // The state holds an index into the controller's clip list, not the clip itself. Length is
    // written once the state is found, even if no position curve follows; for an unknown state it
    // keeps its old value.
    const engine::AnimationClip& clip = controller.animationClips()[static_cast<size_t>(
        controller.layers()[0].states[static_cast<size_t>(index)].clip)];
    length = clip.length;
    for (const engine::AnimationCurve& curve : clip.curves) {
        // An empty path means the animated object itself; curves for its child parts carry a path
        // and are passed over. The pointer returned leads into the clip's own list and is valid
        // only as long as the clip is.
        if (curve.path.empty() && curve.property->name == "localPosition") return &curve;
    }
    return nullptr;
}

TEST_F(StageTemplatesTest, HelicopterKeepsOffTheSquadWhenLeavingAndLandsOnItsPad) {
    auto* animator = Make("Stage/Helicopter").GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
    const engine::RuntimeAnimatorController& controller = *animator->runtimeAnimatorController();
    // Placed on the spawn pad's origin, the drop-off stays wholly in front of the squad (which
    // stands on and behind the origin), tail and rotor included, and climbs all the way: the
    // camera behind the squad sees the squad past it from the first frame.
    constexpr float kTailReach = 4.2f;
    constexpr float kRotorReach = 3.5f;
    constexpr float kSquadFront = 0.5f;
    float length = 0;
    const engine::AnimationCurve* exit = HelicopterPath(controller, "HelicopterExit", length);
    ASSERT_NE(exit, nullptr);
    // Starting from 0 means that even the first sample must be above the ground, and each later
    // one strictly higher than the one before.
    float previousY = 0;
    for (float t = 0; t <= length; t += 0.1f) {
        float p[3];
        exit->Evaluate(t, p);
        // The longer reach decides, so the helicopter's origin must stay beyond z = 4.2 + 0.5 =
        // 4.7 at every sample, whichever way tail and rotor point.
        EXPECT_GT(p[2] - std::max(kTailReach, kRotorReach), kSquadFront) << t;
        EXPECT_GT(p[1], previousY) << "climbs all the way, at " << t;
        previousY = p[1];
    }
    // This call overwrites length with that of the landing clip, so the evaluation below is at the
    // end of the right clip.
    const engine::AnimationCurve* enter = HelicopterPath(controller, "HelicopterEnter", length);
    ASSERT_NE(enter, nullptr);
    float landed[3];
    enter->Evaluate(length, landed);
    EXPECT_EQ(engine::Vector3(landed[0], landed[1], landed[2]), engine::Vector3::zero);
}

TEST_F(StageTemplatesTest, HandMadeMapsHoldAMarkerForEveryGroupTheirLevelsDraw) {
    for (int size = 1; size <= 5; ++size) {
        const int groups = MostGroups(1, 6, size);
        // A size that no difficulty from 1 to 6 offers needs no map, so none is loaded for it.
        if (groups == 0) continue;
        GameObject& map = Make("Stage/Map0-1/Ground0" + std::to_string(size));
        EXPECT_GE(CheckMarkers(map, size), groups) << "size " << size;
    }
    GameObject& tutorial = Make("Stage/Map2-1/Ground07");
    // Difficulty 7 is the tutorial's and draws size 3 only, hence the size 3 limits for its
    // markers.
    EXPECT_GE(CheckMarkers(tutorial, 3), MostGroups(7, 7, 3));
    EXPECT_NE(tutorial.transform().Find("ArrowRoot"), nullptr);
}

TEST_F(StageTemplatesTest, TutorialCoverLeavesTheArrowLaneAndTheEnemyRingsOpen) {
    // The guide arrows and the squad following them run up the middle; enemies stand inside
    // their drawn rings.
    constexpr float kLaneHalfWidth = 1.6f;
    constexpr float kRingRadius = 2.6f;
    constexpr size_t kDressed = 10;
    GameObject& tutorial = Make("Stage/Map2-1/Ground07");
    std::vector<engine::Vector3> rings;
    for (const engine::Transform* marker : tutorial.transform().Find("EnemyArea")->children()) {
        rings.push_back(marker->position());
    }
    std::vector<const GameObject*> obstacles;
    for (const engine::Collider* c : tutorial.GetComponentsInChildren<engine::Collider>(true)) {
        const GameObject& owner = c->gameObject();
        // Triggers do not block anyone, and the border surrounds the field rather than dressing
        // it; counting either would distort the checks below.
        if (c->isTrigger || owner.name() == "Border") continue;
        EXPECT_EQ(owner.layer(), kObstacleLayer) << owner.name();
        const engine::Bounds b = c->bounds();
        // The whole box must lie on one side of the lane: x from -3 to -1.7 passes, -3 to -1.5
        // reaches into it.
        EXPECT_TRUE(b.max().x < -kLaneHalfWidth || b.min().x > kLaneHalfWidth) << owner.name();
        for (const engine::Vector3& ring : rings) {
            // The gap on an axis is 0 when the ring's centre lies within the box's span there,
            // otherwise the distance to the nearer face. With a box at x 3 to 5 and z 1 to 2 and a
            // ring at (0, 3), the gaps are 3 and 1, about 3.16 apart, which clears the radius of
            // 2.6. A centre inside the box gives 0 and fails.
            const float dx = std::max({b.min().x - ring.x, 0.0f, ring.x - b.max().x});
            const float dz = std::max({b.min().z - ring.z, 0.0f, ring.z - b.max().z});
            EXPECT_GT(std::hypot(dx, dz), kRingRadius) << owner.name() << " in a ring";
        }
        // An obstacle with several colliders comes up once for each of them but must count as one
        // towards kDressed.
        if (std::find(obstacles.begin(), obstacles.end(), &owner) == obstacles.end()) {
            obstacles.push_back(&owner);
        }
    }
    EXPECT_GE(obstacles.size(), kDressed) << "a dressed map, not a bare field";
}

TEST_F(StageTemplatesTest, AHandMadeMapTheTablesReachHoldsTheBoss) {
    int bosses = 0;
    for (int size = 1; size <= 5; ++size) {
        if (MostGroups(1, 6, size) == 0) continue;
        engine::Transform* area =
            Make("Stage/Map0-1/Ground0" + std::to_string(size)).transform().Find("BossArea");
        // A single map may lack a boss; the count at the end asks only that one of the maps in use
        // has it.
        if (!area) continue;
        auto* boss = area->gameObject().GetComponent<BossArea>();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->BoosId, 2006);
        EXPECT_EQ(area->gameObject().layer(), kTriggerLayer);
        EXPECT_TRUE(HasTrigger(area->gameObject()));
        ++bosses;
    }
    EXPECT_GE(bosses, 1);
}

TEST_F(StageTemplatesTest, BattleTemplateHasItsAnchorsAndAGraphOverTheLargestMap) {
    GameObject& base = Make("Prefabs/BaseMap");
    for (const char* child :
         {"ControlRoot/Joystick/BackGround/Handle", "ControlRoot/Joystick/BackGround/Direction",
          "ControlRoot/Soldier", "ControlRoot/Bullet", "ControlRoot/Effect", "ControlRoot/Item",
          "ControlRoot/Obstacle", "ControlRoot/ControlPoint/MainRoot/EffectRoot", "SceneRoot"}) {
        EXPECT_NE(base.transform().Find(child), nullptr) << child;
    }
    // With these parents at the origin and at scale one, positions and sizes given to their
    // children are not shifted or stretched.
    for (const char* parent : {"ControlRoot", "ControlRoot/Soldier", "ControlRoot/Bullet"}) {
        const engine::Transform& t = *base.transform().Find(parent);
        EXPECT_EQ(t.position(), engine::Vector3::zero) << parent;
        EXPECT_EQ(t.lossyScale(), engine::Vector3::one) << parent;
    }
    GameObject& point = base.transform().Find("ControlRoot/ControlPoint")->gameObject();
    EXPECT_TRUE(point.CompareTag("MainPoint"));
    EXPECT_TRUE(point.GetComponentsInChildren<engine::Collider>(true).empty());
    auto* marker = point.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->enabled());
    // The squashed marker turns about the vertical axis only; below it the world's scale holds.
    point.transform().SetEulerAngles({0, 37, 0});
    const engine::Vector3 scale = point.transform().Find("MainRoot/EffectRoot")->lossyScale();
    EXPECT_NEAR(scale.x, 1.0f, 1e-4f);
    EXPECT_NEAR(scale.y, 1.0f, 1e-4f);
    EXPECT_NEAR(scale.z, 1.0f, 1e-4f);

    auto* graph = base.GetComponent<engine::PathGraph>();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->graphName, "SoldierGraph");
    // The mask has one bit per layer, so layer 8 alone is 256; any further bit would make other
    // layers block paths too.
    EXPECT_EQ(graph->obstacleLayers, 1 << kObstacleLayer);
    // The graph's size is its cell count times the cell size. The largest field is 20 by 48 units,
    // twice its half-extents, so 24 by 52 leaves two spare units on each side of a centred map.
    EXPECT_GE(static_cast<float>(graph->width) * graph->cellSize, 24.0f);
    EXPECT_GE(static_cast<float>(graph->depth) * graph->cellSize, 52.0f);
}

}  // namespace
