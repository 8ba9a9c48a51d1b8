// Input: keys, the smoothed axes, the pointer with multi-touch off and on, and events queued
// for later frames.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputPhase.h"
#include "support/EngineTest.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::PointerEvent;
using engine::Vector2;
using PE = PointerEvent::Type;

class InputTest : public testing_support::EngineTest {
protected:
    // The phase must be installed in the world first, because the tests rely on Step() to turn
    // queued events into the state that Input reports.
    InputTest() { engine::InputPhase::Install(world()); }
    // Input keeps its state in statics that outlive a fixture. Without this cleanup a key left
    // held, or multi-touch left off, would carry over into the next test.
    ~InputTest() override {
        Input::multiTouchEnabled = true;
        Input::Reset();
    }
    // Queues one pointer event for the next frame; nothing in Input changes until the test calls
    // Step().
    static void Finger(PE type, int id, Vector2 at) {
        Input::QueuePointer(PointerEvent{type, at, id});
    }
};

TEST_F(InputTest, KeysAreHeldBetweenTheirDownAndUpFrames) {
    Input::QueueKey(KeyCode::Q, true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
    EXPECT_TRUE(Input::GetKey(KeyCode::Q));
    Step();
    // The down flag lasts a single frame, while the held state stays until the release is
    // processed.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Q));
    EXPECT_TRUE(Input::GetKey(KeyCode::Q));
    Input::QueueKey(KeyCode::Q, false);
    Input::QueueKey(KeyCode::Space, true);
    Input::QueueKey(KeyCode::Space, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Q));
    EXPECT_FALSE(Input::GetKey(KeyCode::Q));
    // Pressed and released within one frame: both are seen in it.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, AxesMoveTowardsTheirKeysAndBackAtThreePerSecond) {
    const float dt = 1.0f / 60.0f;
    Input::QueueKey(KeyCode::D, true);
    // The axis moves 3 per second, or 0.05 per frame at 60 frames a second, so ten frames give
    // 0.5. The raw axis ignores the smoothing and is already 1.
    Step(10);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // Forty frames would add up to 2.0, so this checks that the axis stops at exactly 1.
    Step(30);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    Input::QueueKey(KeyCode::D, false);
    // Six frames back towards zero take off 0.3, leaving 0.7.
    Step(6);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.7f, 1e-4f);
    // Reversing snaps through zero first.
    Input::QueueKey(KeyCode::LeftArrow, true);
    // Without the snap, one frame would only move the axis from 0.7 to 0.65. With it, the axis
    // starts at 0 and ends the frame at -0.05.
    Step();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.0f * dt, 1e-4f);
    // Opposite keys cancel out.
    Input::QueueKey(KeyCode::RightArrow, true);
    // LeftArrow is still held from above, so the two directions sum to zero and the axis settles
    // there.
    Step(60);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);

    Input::QueueKey(KeyCode::S, true);
    Step(60);
    EXPECT_EQ(Input::GetAxis("Vertical"), -1.0f);
    // An axis name that is not known reads as zero.
    EXPECT_EQ(Input::GetAxis("Unknown"), 0.0f);
}

TEST_F(InputTest, PointerStateFollowsTheFrameEvents) {
    Finger(PE::Down, 0, {10, 20});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
    Finger(PE::Move, 0, {30, 40});
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // The list holds just this frame's Move; the Down of the frame before is gone.
    EXPECT_EQ(Input::pointerEvents().size(), 1u);
    Finger(PE::Up, 0, {30, 40});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Step();
    EXPECT_TRUE(Input::pointerEvents().empty());
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    // Both modes run the same gesture. Each pass lifts finger 0 at its end, so the second pass
    // starts with nothing pressed.
    for (const bool multi : {false, true}) {
        SCOPED_TRACE(multi);
        Input::multiTouchEnabled = multi;
        Finger(PE::Down, 0, {10, 10});
        Finger(PE::Down, 1, {50, 50});
        Finger(PE::Move, 1, {60, 60});
        Finger(PE::Up, 1, {60, 60});
        Finger(PE::Move, 0, {20, 20});
        Step();
        std::vector<int> ids;
        for (const PointerEvent& e : Input::pointerEvents()) ids.push_back(e.pointerId);
        // With multi-touch off, all three events of finger 1 are dropped because finger 0 is
        // already down, leaving its Down and Move. With it on, all five arrive in the order
        // queued.
        EXPECT_EQ(ids, multi ? (std::vector<int>{0, 1, 1, 1, 0}) : (std::vector<int>{0, 0}));
        Finger(PE::Up, 0, {20, 20});
        Step();
        EXPECT_FALSE(Input::GetMouseButton(0));
    }
}

TEST_F(InputTest, LaterEventsArriveInTheirFrames) {
    // The first argument counts frames beyond the next one: 0 would act like QueuePointer, 1 is
    // the frame after. The events are queued in reverse to show that the delay, not the queuing
    // order, decides when they arrive.
    Input::QueuePointerLater(2, PointerEvent{PE::Up, {3, 3}});
    Input::QueuePointerLater(1, PointerEvent{PE::Move, {2, 2}});
    Input::QueuePointer(PointerEvent{PE::Down, {1, 1}});
    std::vector<std::vector<PE>> frames;
    for (int i = 0; i < 4; ++i) {
        Step();
        std::vector<PE> types;
        for (const PointerEvent& e : Input::pointerEvents()) types.push_back(e.type);
        frames.push_back(types);
    }
    // The fourth frame is empty, so a delayed event is delivered once and not repeated.
    EXPECT_EQ(frames, (std::vector<std::vector<PE>>{{PE::Down}, {PE::Move}, {PE::Up}, {}}));
}

}  // namespace
