// Unit movement: a soldier is carried by the joystick step within 0.1 of its slot and walks back
// along a path beyond it; the joystick turns it towards its target and strafes; an enemy chases
// its target, a bomber stands within attack distance; the movement components come off on stop.
#include "battle/units/IndividualMove.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "battle/units/IndividualAttack.h"
#include "battle/units/IndividualRotate.h"
#include "battle/units/IndividualSeeker.h"
#include "core/data/ConfigData.h"
#include "core/services/EventCenter.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavDestination.h"
#include "engine/nav/PathRequester.h"
#include "game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using engine::Vector3;

// Used for blend floats that come out of length or angle arithmetic; values that are set or scaled
// directly are compared with EXPECT_FLOAT_EQ instead.
constexpr float kTolerance = 1e-4f;

class IndividualMoveTest : public BattleFixture {
protected:
    // The template of kind 2003 is put in place before the battle starts, so it exists by the time
    // a test asks for a bomber.
    IndividualMoveTest() {
        // The bomber kind shares the plain enemy's template.
        const std::filesystem::path units = dataDir() / "res" / "Soldier";
        // copy_file neither creates the destination folder nor overwrites an existing file, and
        // throws in both cases. The folder is therefore made first, and the data directory must
        // not already hold a Soldier2003.json.
        std::filesystem::create_directories(units / "Soldier2003");
        std::filesystem::copy_file(units / "Soldier2001" / "Soldier2001.json",
                                   units / "Soldier2003" / "Soldier2003.json");
        StartBattle(2, 3);
    }

    // A unit of kind `id` whose MeshRoot carries an animator with the walk blend floats.
    IndividualMove& Walker(int32_t id, BattleArray side, Vector3 at) {
        // Unit has to return an object that already carries IndividualMove and a MeshRoot, because
        // both are dereferenced below without a check.
        IndividualAttribute& unit = Unit(id, side, at);
        auto& animator = unit.MeshRoot->gameObject().AddComponent<engine::Animator>();
        // The two parameter names must match the strings read by Horizontal and Vertical. The
        // single looping state has no transitions, so the floats change only when the tests or the
        // movement code write them.
        animator.SetRuntimeAnimatorController(engine::RuntimeAnimatorController::Parse(
            R"({ "parameters": [ { "name": "MoveHorizontal", "type": "float" },
                                 { "name": "MoveVertical", "type": "float" } ],
                 "layers": [ { "name": "Base", "states": [ { "name": "Move", "loop": true } ] } ] })",
            "Walk"));
        auto& move = *unit.GetComponent<IndividualMove>();
        // The animator is added after the unit was set up, so the movement component has not
        // picked it up and gets it by hand. A unit made with plain Unit keeps a null animator,
        // which a later test relies on.
        move.animator = &animator;
        return move;
    }
    // A squad soldier at `at` whose slot is the control point (at the origin).
    IndividualMove& Soldier(Vector3 at) {
        // With a zero offset the slot coincides with the control point, so while that point stays
        // at the origin a soldier's distance from its slot is the length of `at`: Soldier({3, 0,
        // 0}) stands 3 away.
        IndividualMove& move = Walker(1000, BattleArray::Blue, at);
        move.attribute->RefurbishOffset(Vector3::zero);
        return move;
    }
    static float Horizontal(const IndividualMove& move) {
        return move.animator->GetFloat("MoveHorizontal");
    }
    static float Vertical(const IndividualMove& move) {
        return move.animator->GetFloat("MoveVertical");
    }
    static engine::NavAgent& Agent(const IndividualMove& move) {
        return *move.GetComponent<engine::NavAgent>();
    }
    static engine::NavDestination& Destination(const IndividualMove& move) {
        return *move.GetComponent<engine::NavDestination>();
    }
    // Reads the direction the unit has been told to face, not its current rotation, so a test can
    // check it straight after a call without running frames.
    static Vector3 Facing(const IndividualMove& move) {
        return move.individualRotate->targetDirection;
    }
    // The distance one joystick broadcast carries a soldier when the stick vector has length 1; a
    // shorter vector scales it down.
    float StepLength() const { return data().GetSquadMoveSpeed() * engine::Time::fixedDeltaTime(); }
};

// Creating a unit must be enough to give it its seeker, rotator, agent and path requester. The two
// sides differ: a soldier seeks from the start, does not let its agent turn it and has a repath
// interval of 0, while an enemy starts asleep, repaths every 0.5 and is turned by its agent.
TEST_F(IndividualMoveTest, SetUpAddsTheCompanionsWithTheSettingsOfEachSide) {
    IndividualMove& soldier = Soldier({});
    IndividualMove& enemy = Walker(2001, BattleArray::Red, {5, 0, 5});
    const struct {
        IndividualMove* move;
        SeekerType seekerType;
        bool seekerSwitch;
        float repathInterval;
        bool turns;
    } cases[] = {{&soldier, SeekerType::ClosestTarget, true, 0, false},
                 {&enemy, SeekerType::RandomTarget, false, 0.5f, true}};
    for (const auto& c : cases) {
        // Names the unit in a failure message, since both sides run through the same checks.
        SCOPED_TRACE(c.move->gameObject().name());
        EXPECT_EQ(c.move->individualSeeker->currentSeekerType, c.seekerType);
        EXPECT_EQ(c.move->individualSeeker->SeekerSwitch, c.seekerSwitch);
        EXPECT_EQ(c.move->GetComponent<engine::PathRequester>()->graphName, "SoldierGraph");
        const engine::NavAgent& agent = Agent(*c.move);
        EXPECT_FLOAT_EQ(agent.radius, c.move->attribute->GetRadius());
        EXPECT_FLOAT_EQ(agent.height, c.move->attribute->GetHeight());
        EXPECT_FLOAT_EQ(agent.repathInterval, c.repathInterval);
        EXPECT_EQ(agent.enableRotation, c.turns);
        EXPECT_FLOAT_EQ(agent.endReachedDistance, 0.1f);
        EXPECT_FALSE(agent.isStopped);
        EXPECT_EQ(c.move->individualRotate.get(), c.move->GetComponent<IndividualRotate>());
    }
    // Checked for the enemy alone: a soldier's agent gets its speed when it starts to walk back,
    // which the next test covers.
    EXPECT_FLOAT_EQ(Agent(enemy).maxSpeed, enemy.attribute->CurrentMoveSpeed());
}

TEST_F(IndividualMoveTest, ASoldierBeyondPointOneOfItsSlotWalksBackAlongAPath) {
    // With a squad speed of 0 the comparison of maxSpeed below would prove little.
    ASSERT_GT(data().GetSquadMoveSpeed(), 0);
    // The limit is exclusive: exactly 0.1 still counts as in the slot and gives a vertical blend
    // of 0, not 0.1. Beyond it the blend equals the distance, capped at 1, so 0.1001 gives 0.1001
    // and 3 gives 1.
    const struct {
        float distance;
        bool walksBack;
        float vertical;
    } cases[] = {{0.1f, false, 0}, {0.1001f, true, 0.1001f}, {3, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        // Each round adds a further soldier and the earlier ones stay in the battle; no frame
        // runs, so only the soldier called here moves on.
        IndividualMove& move = Soldier({c.distance, 0, 0});
        move.CheckFarAwayCenter();
        EXPECT_EQ(move.useFindPathing, c.walksBack);
        EXPECT_NEAR(Vertical(move), c.vertical, kTolerance);
        EXPECT_EQ(Destination(move).hasDestination(), c.walksBack);
        if (!c.walksBack) continue;
        EXPECT_FALSE(Agent(move).isStopped);
        EXPECT_FLOAT_EQ(Agent(move).maxSpeed, data().GetSquadMoveSpeed());
        // The origin is a valid goal, so whether a destination is set has to be stored apart from
        // the point and cannot be read from a non-zero position.
        EXPECT_EQ(Destination(move).point(), Vector3::zero) << "a slot at the origin is one";
        // The way back is aimed at a point, not at a transform, which is why the slot has to be
        // passed on again when the control point moves.
        EXPECT_EQ(Destination(move).target(), nullptr);
        EXPECT_FLOAT_EQ(Horizontal(move), 0);
    }
}

TEST_F(IndividualMoveTest, BackInItsSlotTheSoldierStopsThePathAndTheSlotFollowsTheControlPoint) {
    IndividualMove& move = Soldier({2, 0, 0});
    move.CheckFarAwayCenter();
    ASSERT_TRUE(move.useFindPathing);
    // The slot moves along with the control point. The soldier at (2, 0, 0) is now about 4.1 away,
    // so it goes on walking and the next check must replace the old destination of (0, 0, 0).
    objects().ControlPoint()->SetPosition({1, 0, 4});
    move.CheckFarAwayCenter();
    EXPECT_EQ(Destination(move).point(), Vector3(1, 0, 4));

    // The soldier is put 0.05 from its slot at (1, 0, 4), inside the limit of 0.1. The check must
    // then clear the flag, stop the agent and drop the destination together; a destination left
    // behind could draw the soldier on once the agent is released.
    move.transform().SetPosition({1, 0, 4.05f});
    move.CheckFarAwayCenter();
    EXPECT_FALSE(move.useFindPathing);
    EXPECT_TRUE(Agent(move).isStopped);
    EXPECT_FALSE(Destination(move).hasDestination());
}

// useFindPathing decides who moves the soldier. While it is set the path owns the position, and
// the joystick may change only the facing and the blend; otherwise both would push the same
// transform.
TEST_F(IndividualMoveTest, TheJoystickCarriesASoldierInItsSlotButOnlyTurnsOneWalkingBack) {
    IndividualMove& carried = Soldier({});
    IndividualMove& walking = Soldier({3, 0, 0});
    walking.CheckFarAwayCenter();
    ASSERT_TRUE(walking.useFindPathing);
    // The event is addressed by component type, so one broadcast reaches both soldiers. The vector
    // (0.6, 0, 0.8) has length 1, so the step is exactly StepLength long.
    EventCenter::Broadcast(GameEventType::JOYSTICK_CHANGE, {&IndividualMove::StaticType()},
                           Vector3(0.6f, 0, 0.8f));
    EXPECT_EQ(carried.transform().position(), Vector3(0.6f, 0, 0.8f) * StepLength());
    EXPECT_EQ(walking.transform().position(), Vector3(3, 0, 0));
    // There is no enemy in the battle, so both face along the stick and its x and z go into the
    // blend unchanged. With a target the blend would be relative to the facing instead.
    for (IndividualMove* move : {&carried, &walking}) {
        EXPECT_EQ(Facing(*move), Vector3(0.6f, 0, 0.8f));
        EXPECT_FLOAT_EQ(Horizontal(*move), 0.6f);
        EXPECT_FLOAT_EQ(Vertical(*move), 0.8f);
    }
}

TEST_F(IndividualMoveTest, AZeroJoystickStopsTheBlendAndFacesTheTargetIfThereIsOne) {
    IndividualMove& move = Soldier({});
    // A value other than 0 is set first, so that the reset to 0 can be seen.
    move.animator->SetFloat("MoveVertical", 0.7f);
    move.JoystickChange(Vector3::zero);
    EXPECT_EQ(Facing(move), Vector3::zero) << "no target: the facing is left alone";
    EXPECT_FLOAT_EQ(Vertical(move), 0);

    // The second call finds the new enemy without a frame in between. The facing is the plain
    // difference of the positions, (0, 0, -4), and is not brought to length 1.
    Unit(2001, BattleArray::Red, {0, 0, -4});
    move.JoystickChange(Vector3::zero);
    EXPECT_EQ(Facing(move), Vector3(0, 0, -4));
    EXPECT_FLOAT_EQ(Horizontal(move), 0);
    EXPECT_FLOAT_EQ(Vertical(move), 0);
}

TEST_F(IndividualMoveTest, ASoldierFacingATargetOnItsRightSidestepsLeftWhenTheSquadGoesForward) {
    // Pins the sense of the angle: from forward to right is 270, not 90. The blend values expected
    // below agree with the sine (-1) and cosine (0) of 270; an angle counted the other way round
    // would swap left and right steps.
    EXPECT_NEAR(BattleDataManager::GetIncludedAngle(Vector3::forward, Vector3::right), 270, 1e-3f);
    // Walking back, so that the joystick step leaves the soldier where it is.
    IndividualMove& move = Soldier({0.5f, 0, 0});
    // At 0.5 from its slot the soldier is beyond the limit of 0.1, so this call puts it on a path.
    move.CheckFarAwayCenter();
    // The target is 3 to the right of the soldier at x = 0.5, which gives the facing (3, 0, 0)
    // checked below. Forward in the world then lies to the soldier's left.
    Unit(2001, BattleArray::Red, {3.5f, 0, 0});
    move.JoystickChange(Vector3::forward);
    EXPECT_EQ(Facing(move), Vector3(3, 0, 0));
    EXPECT_NEAR(Horizontal(move), -1, kTolerance);
    EXPECT_NEAR(Vertical(move), 0, kTolerance);

    // The stick now points directly away from the target, half a turn from the facing: the
    // sideways part becomes 0 and the forward part -1.
    move.JoystickChange(Vector3::left);
    EXPECT_NEAR(Horizontal(move), 0, kTolerance);
    EXPECT_NEAR(Vertical(move), -1, kTolerance) << "moving away from the target back-pedals";
}

TEST_F(IndividualMoveTest, AnEnemyChasesItsTargetOnlyOnceAwake) {
    Unit(1000, BattleArray::Blue, {0, 0, 6});
    IndividualMove& enemy = Walker(2001, BattleArray::Red, {});
    enemy.animator->SetFloat("MoveVertical", 0.3f);
    // Stopped on purpose, to show that FollowTarget releases the agent before it knows whether
    // there is a target.
    Agent(enemy).isStopped = true;
    enemy.FollowTarget();
    EXPECT_FALSE(Agent(enemy).isStopped);
    EXPECT_FALSE(Destination(enemy).hasDestination());
    EXPECT_FLOAT_EQ(Vertical(enemy), 0.3f) << "asleep: the floats are left alone";

    // Waking the seeker is the one thing that changes between the two calls, so the chase can only
    // come from it.
    enemy.individualSeeker->SeekerSwitch = true;
    enemy.FollowTarget();
    IndividualAttribute* target = enemy.currentLockTarget.get();
    ASSERT_NE(target, nullptr);
    // The destination holds the target's transform, so the chase goes on to wherever the target
    // moves; a soldier's way back holds a fixed point.
    EXPECT_EQ(Destination(enemy).target(), &target->transform());
    EXPECT_FLOAT_EQ(Agent(enemy).maxSpeed, enemy.attribute->CurrentMoveSpeed());
    // Each call moves the blend a fifth of the way to its goal. From 0.3 towards 1 that is 0.3 +
    // 0.2 x 0.7 = 0.44.
    EXPECT_FLOAT_EQ(Vertical(enemy), 0.3f + 0.2f * (1 - 0.3f));
    EXPECT_FLOAT_EQ(Horizontal(enemy), 0);

    // With the base speed at 0 the goal becomes 0 and the same fifth is taken off: 0.44 x 0.8 =
    // 0.352. The blend fades out and does not jump.
    enemy.attribute->BaseMoveSpeed = 0;
    enemy.FollowTarget();
    EXPECT_FLOAT_EQ(Vertical(enemy), 0.8f * (0.3f + 0.2f * (1 - 0.3f)))
        << "no base speed: the blend heads for 0";
}

TEST_F(IndividualMoveTest, ABomberStandsOnceItsTargetIsWithinAttackDistance) {
    // The limit is fixed before any bomber exists; the two distances below lie one unit on either
    // side of it.
    config().Table_Constvar.front()->bombDis = 6;
    IndividualAttribute& soldier = Unit(1000, BattleArray::Blue, {});
    const struct {
        float distance;
        bool stands;
    } cases[] = {{5, true}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        IndividualMove& bomber = Walker(2003, BattleArray::Red, {c.distance, 0, 0});
        bomber.individualSeeker->SeekerSwitch = true;
        // Both floats start at 0.5 so that each outcome shows. One fading call would leave 0.4, so
        // a vertical of exactly 0 means that a standing bomber drops its blend at once.
        bomber.animator->SetFloat("MoveHorizontal", 0.5f);
        bomber.animator->SetFloat("MoveVertical", 0.5f);
        // Called directly, so the bomber does one movement update and no physics step shifts it
        // from the tested distance.
        bomber.FixedUpdate();
        EXPECT_EQ(bomber.currentLockTarget.get(), &soldier);
        EXPECT_EQ(Agent(bomber).isStopped, c.stands);
        EXPECT_EQ(Destination(bomber).hasDestination(), !c.stands);
        EXPECT_FLOAT_EQ(Horizontal(bomber), 0);
        EXPECT_EQ(Vertical(bomber) == 0, c.stands);
    }
}

// The animator is optional. Walking back, the joystick and the chase all write blend floats and
// each has to skip that when it is null, with the rest of the movement still done.
TEST_F(IndividualMoveTest, AUnitWithoutAnAnimatorOnMeshRootStillMoves) {
    IndividualAttribute& soldier = Unit(1000, BattleArray::Blue, {2, 0, 0});
    // The slot is set by hand because the Soldier helper goes through Walker, which would add an
    // animator.
    soldier.RefurbishOffset(Vector3::zero);
    auto& move = *soldier.GetComponent<IndividualMove>();
    ASSERT_EQ(move.animator, nullptr);
    move.CheckFarAwayCenter();
    move.JoystickChange(Vector3::forward);
    EXPECT_TRUE(move.useFindPathing);
    EXPECT_EQ(Facing(move), Vector3::forward);

    // The enemy is added after the soldier's checks: as a target it could take over the facing,
    // which is expected to follow the joystick there.
    auto& enemy = *Unit(2005, BattleArray::Red, {0, 0, 8}).GetComponent<IndividualMove>();
    enemy.individualSeeker->SeekerSwitch = true;
    enemy.FollowTarget();
    EXPECT_EQ(Destination(enemy).target(), &soldier.transform());
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

TEST_F(IndividualMoveTest, StopFollowTargetRemovesTheMovementButKeepsTheSeekerAndTheAttack) {
    IndividualMove& move = Soldier({});
    // Taken before the stop, because `move` no longer refers to a live component after the next
    // step, while the unit itself lives on.
    engine::GameObject& unit = move.gameObject();
    move.StopFollowTarget();
    // The components are looked up after a frame has passed, which gives their removal time to
    // take effect.
    Step();
    EXPECT_EQ(unit.GetComponent<IndividualMove>(), nullptr);
    EXPECT_EQ(unit.GetComponent<IndividualRotate>(), nullptr);
    EXPECT_EQ(unit.GetComponent<engine::NavAgent>(), nullptr);
    EXPECT_EQ(unit.GetComponent<engine::PathRequester>(), nullptr);
    EXPECT_EQ(unit.GetComponent<engine::NavDestination>(), nullptr);
    EXPECT_NE(unit.GetComponent<IndividualSeeker>(), nullptr);
    EXPECT_NE(unit.GetComponent<IndividualAttack>(), nullptr);
    // A removed component must no longer listen. A handler left behind would either carry the unit
    // one StepLength forward or run on a destroyed object, hence the checks on position and
    // exceptions.
    EventCenter::Broadcast(GameEventType::JOYSTICK_CHANGE, {&IndividualMove::StaticType()},
                           Vector3::forward);
    EXPECT_EQ(unit.transform().position(), Vector3::zero);
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

}  // namespace
