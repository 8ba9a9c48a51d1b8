// Squad steering: each joystick value moves and turns the control point at the squad's move
// speed and goes to the soldiers, who move by the same vector; after the release the direction
// glides out by 0.8 every second step; nothing moves or is broadcast while the squad is halted.
#include "battle/control/ThirdPersonSolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/units/IndividualMove.h"
#include "core/data/ConfigData.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using engine::Vector2;
using engine::Vector3;

// Steering sits on the control point of a started battle. Tests call JoystickValueChanged
// directly, and the listener appends the directions in the order they arrive, so while the squad
// is not halted the index in `broadcasts` is the number of the call.
class ThirdPersonSolutionTest : public BattleFixture {
protected:
    ThirdPersonSolutionTest() {
        StartBattle(2, 3);
        steering = &objects().ControlPoint()->gameObject().AddComponent<ThirdPersonSolution>();
        Step();
        EventCenter::AddListener(
            GameEventType::JOYSTICK_CHANGE, IndividualMove::StaticType(),
            CallBack<Vector3>(engine::CallbackToken{this, 0},
                              [this](Vector3 direction) { broadcasts.push_back(direction); }));
    }
    // The rows of the battle buff table that raise the move speed.
    std::vector<const Table_Buff*> MoveSpeedBuffs() {
        std::vector<const Table_Buff*> rows;
        for (const auto& row : config().Table_Buff) {
            // Buff type 5 marks the move speed rows. The pointers are borrowed: the
            // configuration's table keeps owning the rows, so they are valid only while that table
            // stays as it is.
            if (row->buffType == 5) rows.push_back(row.get());
        }
        return rows;
    }
    Vector3 Point() const { return objects().ControlPoint()->position(); }

    ThirdPersonSolution* steering = nullptr;
    std::vector<Vector3> broadcasts;
};

TEST_F(ThirdPersonSolutionTest, EachValueMovesAndTurnsTheControlPointAtTheSquadSpeed) {
    EXPECT_FLOAT_EQ(steering->speed, data().GetSquadMoveSpeed());
    EXPECT_EQ(steering->delayCount, 2);
    steering->JoystickValueChanged({0.6f, -0.8f});
    // One call stands for one fixed step. The value (0.6, -0.8) has length 1, so the point travels
    // exactly speed times step, with the joystick's y becoming world z.
    const float step = data().GetSquadMoveSpeed() * engine::Time::fixedDeltaTime();
    EXPECT_EQ(Point(), Vector3(0.6f, 0, -0.8f) * step);
    EXPECT_NEAR(engine::Quaternion::Angle(objects().ControlPoint()->rotation(),
                                          engine::Quaternion::LookRotation({0.6f, 0, -0.8f})),
                0, 0.01f);
    ASSERT_EQ(broadcasts.size(), 1u);
    EXPECT_EQ(broadcasts[0], Vector3(0.6f, 0, -0.8f));
}

TEST_F(ThirdPersonSolutionTest, AfterTheReleaseTheDirectionGlidesOutEverySecondStep) {
    steering->JoystickValueChanged({1, 0});
    // One push and 40 releases make 41 calls. Calls 2k and 2k+1 carry 0.8^k: calls 0 and 1 give 1,
    // calls 2 and 3 give 0.8.
    for (int i = 0; i < 40; ++i) steering->JoystickValueChanged(Vector2::zero);
    const float expected[] = {1, 1, 0.8f, 0.8f, 0.64f, 0.64f, 0.512f, 0.512f};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_NEAR(broadcasts[i].x, expected[i], 1e-5f) << "step " << i;
    }
    // The last decay that finds more than 0.05 gives 0.8^14 = 0.044; the next one stops.
    size_t last = 0;
    while (broadcasts[last + 1].x > 0) ++last;
    // 0.8^13 = 0.055 is still above 0.05 and decays once more to 0.044, sent by calls 28 and 29.
    // From call 30 on the direction is zero.
    EXPECT_NEAR(broadcasts[last].x, std::pow(0.8f, 14), 1e-5f);
    EXPECT_EQ(broadcasts[last - 1].x, broadcasts[last].x);
    for (size_t i = last + 1; i < broadcasts.size(); ++i) {
        EXPECT_EQ(broadcasts[i], Vector3::zero) << "step " << i;
    }
    EXPECT_EQ(broadcasts.size(), 41u) << "zero is broadcast as well";
}

TEST_F(ThirdPersonSolutionTest, AHaltedSquadNeitherMovesNorHearsAnything) {
    steering->JoystickValueChanged({1, 0});
    const Vector3 before = Point();
    data().SoldierStop = true;
    // Two releases in a row would normally reach a decay. The unchanged delayCount and
    // recordDirection below show that a halt freezes the glide as well as the movement.
    for (const Vector2 value : {Vector2(0, 1), Vector2::zero, Vector2::zero}) {
        steering->JoystickValueChanged(value);
    }
    EXPECT_EQ(Point(), before);
    EXPECT_EQ(broadcasts.size(), 1u);
    EXPECT_EQ(steering->delayCount, 2);
    EXPECT_EQ(steering->recordDirection, Vector2(1, 0));
}

TEST_F(ThirdPersonSolutionTest, MoveSpeedBuffsSpeedUpThePointAndItsSoldiersAlike) {
    const std::vector<const Table_Buff*> buffs = MoveSpeedBuffs();
    ASSERT_GE(buffs.size(), 2u);
    IndividualAttribute& soldier = Unit(1000, BattleArray::Blue, {1, 0, 0});
    const float base = data().GetChaInfo().moveSpd;
    // With a base speed of zero every expected distance would be zero, and the comparisons below
    // would hold whatever the buffs did.
    ASSERT_GT(base, 0);
    player().RefreshBattleBuffList(buffs[0]->id, false);
    player().RefreshBattleBuffList(buffs[0]->id, false);
    player().RefreshBattleBuffList(buffs[1]->id, false);
    // Shares are added before they multiply the base, and a buff taken twice counts twice. With
    // 0.1 and 0.2, for example, the factor is 1 + 0.2 + 0.2 = 1.4, not 1.1 * 1.1 * 1.2 = 1.452.
    const float speed = base * (1 + 2 * buffs[0]->buffNum + buffs[1]->buffNum);
    EXPECT_FLOAT_EQ(data().GetSquadMoveSpeed(), speed);

    steering->JoystickValueChanged({0, 1});
    const Vector3 moved(0, 0, speed * engine::Time::fixedDeltaTime());
    EXPECT_EQ(Point(), moved) << "the speed follows buffs bought after the start";
    // The soldier starts one unit beside the point and keeps that distance, because it is moved by
    // the same vector and not towards the point.
    EXPECT_EQ(soldier.transform().position(), Vector3(1, 0, 0) + moved);
}

}  // namespace
