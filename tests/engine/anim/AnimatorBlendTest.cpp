#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimTest.h"
#include "engine/anim/AnimatorBlend.h"

namespace anim_test {
namespace {

using engine::Animator;
using engine::AnimatorBlend;
using engine::GameObject;
using engine::RuntimeAnimatorController;

// Locomotion as the unit models use it: standing still, walking forward, side steps to the
// right; the leg swings 0 -> 40 -> 0 degrees over a walk, the body sways sideways on a side step.
// The state's own clip (length 1) raises "Hit" half-way through each blended cycle.
constexpr std::string_view kLocomotion = R"({
  "parameters": [
    { "name": "MoveHorizontal", "type": "float" },
    { "name": "MoveVertical", "type": "float" }
  ],
  "layers": [ { "states": [
    { "name": "Move", "loop": true,
      "events": [ { "function": "Hit", "normalizedTime": 0.5 } ],
      "blend": { "x": "MoveHorizontal", "y": "MoveVertical", "motions": [
        { "clip": "Idle", "position": [0, 0], "length": 2, "curves": [
          { "path": "Leg", "property": "localEulerAngles", "keys": [[0, 0, 0, 0]] } ] },
        { "clip": "Walk", "position": [0, 1], "length": 1, "curves": [
          { "path": "Leg", "property": "localEulerAngles",
            "keys": [[0, 0, 0, 0], [0.5, 40, 0, 0], [1, 0, 0, 0]] } ] },
        { "clip": "Side", "position": [1, 0], "length": 1, "curves": [
          { "path": "", "property": "localPosition", "keys": [[0, 0.2, 0, 0]] } ] }
      ] } }
  ] } ]
})";

struct WeightCase {
    float x;
    float y;
    std::vector<float> weights;  // idle, walk, side
};

TEST(AnimatorBlendWeightsTest, MotionsWeighByTheirNearnessToThePoint) {
    AnimatorBlend blend;
    blend.motions = {{0, 0.0f, 0.0f, {}}, {1, 0.0f, 1.0f, {}}, {2, 1.0f, 0.0f, {}}};
    const std::vector<WeightCase> cases = {
        {0.0f, 0.0f, {1.0f, 0.0f, 0.0f}},
        {0.0f, 1.0f, {0.0f, 1.0f, 0.0f}},
        {0.0f, 0.5f, {0.5f, 0.5f, 0.0f}},
        // Past the farthest motion it plays alone.
        {0.0f, 3.0f, {0.0f, 1.0f, 0.0f}},
        // As near to all three.
        {0.5f, 0.5f, {1.0f / 3, 1.0f / 3, 1.0f / 3}},
        {0.5f, 0.0f, {0.5f, 0.0f, 0.5f}},
        // Behind the idle motion, nothing else is nearer.
        {0.0f, -1.0f, {1.0f, 0.0f, 0.0f}},
    };
    for (const WeightCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        float weights[3];
        blend.Weights(c.x, c.y, weights);
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(weights[i], c.weights[i], 1e-5f) << i;
    }
}

class AnimatorBlendTest : public AnimTest {
protected:
    AnimatorBlendTest() {
        animator = &Make(kLocomotion);
        GameObject& object = GameObject::Create("Leg");
        object.transform().SetParent(&animator->transform(), false);
        leg = &object.transform();
    }
    float LegAngle() const {
        float x = leg->localEulerAngles().x;
        return x > 180.0f ? x - 360.0f : x;
    }

    Animator* animator = nullptr;
    engine::Transform* leg = nullptr;
};

TEST_F(AnimatorBlendTest, TheBlendFollowsTheTwoFloats) {
    // Still: the idle pose.
    Step(15);
    EXPECT_NEAR(LegAngle(), 0.0f, 1e-3f);
    EXPECT_EQ(animator->transform().localPosition(), engine::Vector3::zero);

    // Walking: the walk alone, at its own pace (1 s a cycle): a quarter cycle later the leg is
    // half-way up its swing.
    animator->SetFloat("MoveVertical", 1.0f);
    animator->Play("Move", 0.0f);
    Step(15);
    EXPECT_NEAR(LegAngle(), 20.0f, 0.05f);

    // Half walking: the mean of idle and walk, so half the swing; the cycle takes the mean of
    // their lengths (1.5 s), so a frame moves it on by 1/90 past the top of the swing.
    animator->SetFloat("MoveVertical", 0.5f);
    animator->Play("Move", 0.5f);
    Step(1);
    EXPECT_NEAR(LegAngle(), 0.5f * 40.0f * (1.0f - 2.0f / 90.0f), 0.01f);

    // A side step drives the position, which no other motion does: it is not thinned out by the
    // motions that leave it alone.
    animator->SetFloat("MoveVertical", 0.0f);
    animator->SetFloat("MoveHorizontal", 0.5f);
    Step(1);
    EXPECT_NEAR(animator->transform().localPosition().x, 0.2f, 1e-5f);
    EXPECT_NEAR(LegAngle(), 0.0f, 1e-3f);
}

TEST_F(AnimatorBlendTest, TheStateClipRunsOncePerBlendedCycle) {
    // Walking: a 1 s cycle, "Hit" at 0.5 s and 1.5 s.
    animator->SetFloat("MoveVertical", 1.0f);
    Step(29);
    EXPECT_EQ(probe->Count("Hit"), 0);
    Step(2);
    EXPECT_EQ(probe->Count("Hit"), 1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().length, 1.0f);

    // Idle: a 2 s cycle, so "Hit" comes 1 s after the cycle restarts.
    animator->SetFloat("MoveVertical", 0.0f);
    animator->Play("Move", 0.0f);
    Step(59);
    EXPECT_EQ(probe->Count("Hit"), 1);
    Step(2);
    EXPECT_EQ(probe->Count("Hit"), 2);
}

TEST_F(AnimatorBlendTest, TheMotionsAreListedAfterTheirState) {
    std::vector<std::string> names;
    for (const engine::AnimationClip& clip :
         animator->runtimeAnimatorController()->animationClips()) {
        names.push_back(clip.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Move", "Idle", "Walk", "Side"}));
}

struct MalformedBlend {
    std::string name;
    std::string blend;
    std::string problem;
};

TEST_F(AnimatorBlendTest, MalformedBlendsAreReportedAndDoNotLoad) {
    const std::string motion = R"({ "clip": "M", "position": [0, 0], "length": 1 })";
    const std::vector<MalformedBlend> cases = {
        {"no motions", R"({ "x": "X", "y": "Y", "motions": [] })", "1 to 16 motions"},
        {"a bool parameter", R"({ "x": "B", "y": "Y", "motions": [ )" + motion + " ] }",
         "is of another type"},
        {"a motion without a position",
         R"({ "x": "X", "y": "Y", "motions": [ { "clip": "M", "length": 1 } ] })",
         "'position' must be [x, y]"},
        {"a motion of no length",
         R"({ "x": "X", "y": "Y", "motions": [ { "clip": "M", "position": [0, 0] } ] })",
         "a length above 0"},
        {"a motion with events",
         R"({ "x": "X", "y": "Y", "motions": [ { "clip": "M", "position": [0, 0], "length": 1,
              "events": [ { "function": "Hit", "time": 0 } ] } ] })",
         "unknown key 'events'"},
    };
    for (const MalformedBlend& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLog();
        const std::string json = R"({ "parameters": [ { "name": "X", "type": "float" },
            { "name": "Y", "type": "float" }, { "name": "B", "type": "bool" } ],
            "layers": [ { "states": [ { "name": "Move", "blend": )" +
                                 c.blend + " } ] } ] }";
        EXPECT_EQ(RuntimeAnimatorController::Parse(json, "Broken"), nullptr);
        EXPECT_EQ(CountLog(engine::LogLevel::Error, c.problem), 1);
    }
    ClearLog();
    EXPECT_EQ(RuntimeAnimatorController::Parse(
                  R"({ "parameters": [ { "name": "X", "type": "float" } ],
                       "layers": [ { "states": [ { "name": "Move", "curves": [],
                         "blend": { "x": "X", "y": "X", "motions": [ )" +
                      motion + " ] } } ] } ] }",
                  "Broken"),
              nullptr);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "takes its curves from its motions"), 1);
}

}  // namespace
}  // namespace anim_test
