/*
 * Runs an Animator frame by frame on controllers given as inline JSON and checks which state it is
 * in and how far that state has played. The tests set parameters or call Play, let Step run frames
 * of 1/60 s, and then read the current state's info. A parameter only leads to a transition in a
 * following Step, while Play and reactivation show at once, so the order of setting, stepping and
 * reading matters. normalizedTime counts in clip lengths: seconds played times speed, divided by
 * the state's length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimTest.h"
#include "engine/core/Time.h"

namespace anim_test {
namespace {

using engine::Animator;

// The layer has no name, so its states are addressed as "Base Layer.<state>". Shake leaves by exit
// time alone, and exitTime counts in clip lengths: 1 on its 0.5 s clip is 0.5 s. Pick and Die list
// no transitions, so from there only the any-state transition or Play leads on.
constexpr std::string_view kSoldier = R"({
  "parameters": [
    { "name": "Shoot", "type": "bool" },
    { "name": "Die", "type": "bool" },
    { "name": "Multiplier", "type": "float", "default": 1 },
    { "name": "Shake", "type": "trigger" },
    { "name": "Index", "type": "int", "default": 0 }
  ],
  "layers": [ {
    "defaultState": "Idle",
    "states": [
      { "name": "Idle", "length": 2, "loop": true,
        "transitions": [
          { "to": "Shoot", "conditions": [ { "parameter": "Shoot", "equals": true } ] },
          { "to": "Shake", "conditions": [ { "parameter": "Shake" } ] },
          { "to": "Pick", "conditions": [ { "parameter": "Index", "greater": 0 } ] } ] },
      { "name": "Shoot", "length": 0.8, "loop": true, "speedParameter": "Multiplier",
        "transitions": [
          { "to": "Idle", "conditions": [ { "parameter": "Shoot", "equals": false } ] } ] },
      { "name": "Shake", "length": 0.5, "transitions": [ { "to": "Idle", "exitTime": 1 } ] },
      { "name": "Pick", "length": 1 },
      { "name": "Die", "length": 1 }
    ],
    "anyStateTransitions": [
      { "to": "Die", "conditions": [ { "parameter": "Die", "equals": true } ] } ] } ]
})";

std::string StateOf(const Animator& animator) {
    // State info can only be asked whether it has a given name, so the candidates are tried in
    // turn. A state missing from this list comes back as "?"; a test that adds a new state name
    // must add it here too.
    for (const char* name :
         {"Idle", "Shoot", "Shake", "Pick", "Die", "Loop", "Next", "Open", "Close"}) {
        if (animator.GetCurrentAnimatorStateInfo().IsName(name)) return name;
    }
    return "?";
}

using AnimatorStateTest = AnimTest;

TEST_F(AnimatorStateTest, TheStateMachineFollowsItsParameters) {
    Animator& animator = Make(kSoldier);
    EXPECT_EQ(StateOf(animator), "Idle");
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Base Layer.Idle"));

    animator.SetBool("Shoot", true);
    Step(1);
    EXPECT_EQ(StateOf(animator), "Shoot");
    // The new state advanced through the frame it was entered in.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, (1.0f / 60.0f) / 0.8f,
                1e-5f);
    animator.SetBool("Shoot", false);
    Step(1);
    EXPECT_EQ(StateOf(animator), "Idle");

    animator.SetTrigger("Shake");
    EXPECT_TRUE(animator.GetBool("Shake"));
    Step(1);
    EXPECT_EQ(StateOf(animator), "Shake");
    // The transition used the trigger up.
    EXPECT_FALSE(animator.GetBool("Shake"));
    // The frame that entered Shake counted as well, so this makes 29 frames, or 0.483 s, just
    // short of the exit at 0.5 s.
    Step(28);
    EXPECT_EQ(StateOf(animator), "Shake");
    // Its exit time (0.5 s) is passed in this frame; the rest of the frame plays in Idle.
    Step(1);
    EXPECT_EQ(StateOf(animator), "Idle");
    // Frame 30 ends on 0.5 s almost exactly, so next to nothing is left over for Idle; the bound
    // leaves room for rounding.
    EXPECT_LT(animator.GetCurrentAnimatorStateInfo().normalizedTime, 1e-5f);

    animator.SetInteger("Index", 2);
    Step(1);
    EXPECT_EQ(StateOf(animator), "Pick");

    // Pick has no transition of its own, so reaching Die from it proves that the any-state list is
    // consulted.
    animator.SetBool("Die", true);
    Step(1);
    EXPECT_EQ(StateOf(animator), "Die");
    // A transition from any state does not restart the state it leads to.
    Step(30);
    EXPECT_EQ(StateOf(animator), "Die");
    // The entering frame plus 30 more give 31 frames of a 1 s clip. Die stays true all along, so a
    // transition that restarted its own target would hold this near 1/60.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 31.0f / 60.0f, 1e-4f);
}

// One run of the exit time test: whether the state loops, and when it must be left.
struct ExitCase {
    std::string name;
    bool loop;
    // The frame the state is left in, when Go is set after frame 45 (0.75 s).
    int leavesAtFrame;
};

TEST_F(AnimatorStateTest, ExitTimesOfLoopingStatesRecurAndOfOthersStayOpen) {
    const std::vector<ExitCase> cases = {
        {"looping: the next loop's exit point", true, 90},
        {"not looping: at once", false, 46},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No defaultState is given, so the layer starts in the first state listed, Loop.
        const std::string json = R"({
          "parameters": [ { "name": "Go", "type": "bool" } ],
          "layers": [ { "states": [
            { "name": "Loop", "length": 1, "loop": )" +
                                 std::string(c.loop ? "true" : "false") + R"(,
              "transitions": [ { "to": "Next", "exitTime": 0.5,
                                 "conditions": [ { "parameter": "Go", "equals": true } ] } ] },
            { "name": "Next", "length": 1 } ] } ] })";
        Animator& animator = Make(json);
        // At 0.75 s the exit point at 0.5 s has already gone by with Go still false. A looping
        // state must wait for the same point of its next loop, at 1.5 s or frame 90; a state that
        // does not loop leaves in the very next frame, 46.
        Step(45);
        animator.SetBool("Go", true);
        int frame = 45;
        // The limit of 200 frames turns a transition that is never taken into a failed comparison
        // instead of an endless loop.
        while (StateOf(animator) == "Loop" && frame < 200) {
            Step(1);
            ++frame;
        }
        EXPECT_EQ(frame, c.leavesAtFrame);
        engine::Object::Destroy(&animator.gameObject());
        Step(1);
    }
}

TEST_F(AnimatorStateTest, TheSpeedParameterAndTheAnimatorSpeedScaleTheClip) {
    Animator& animator = Make(kSoldier);
    animator.SetBool("Shoot", true);
    animator.SetFloat("Multiplier", 2.0f);
    Step(12);  // 0.2 s at speed 2: 0.4 s of a 0.8 s clip
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4f);
    // The state's speed includes the factor from its speed parameter.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().speed, 2.0f);
    // The two speeds multiply: 0.5 for the animator times 2 for the state is 1. The 0.4 s that
    // follow add another half clip to the 0.5 reached so far. Shoot loops, yet 1 is expected and
    // not 0, as the time counts on across loops.
    animator.SetSpeed(0.5f);
    Step(24);  // 0.4 s more at speed 1
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 1.0f, 1e-4f);
}

TEST_F(AnimatorStateTest, TheTimeScaleFreezesAnimators) {
    Animator& animator = Make(kSoldier);
    Step(30);
    const float before = animator.GetCurrentAnimatorStateInfo().normalizedTime;
    engine::Time::setTimeScale(0.0f);
    Step(30);
    // Exact equality is meant: with a time scale of 0 the 30 frames must add nothing, not even a
    // rounding error.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, before);
}

TEST_F(AnimatorStateTest, PlaySwitchesStateByNameAtOnce) {
    Animator& animator = Make(kSoldier);
    // The second argument is the start point in clip lengths. No Step comes between Play and the
    // checks, so the switch cannot wait for the next frame.
    animator.Play("Pick", 0.5f);
    EXPECT_EQ(StateOf(animator), "Pick");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
    animator.Play("Shoot", 0.0f, 0);
    EXPECT_EQ(StateOf(animator), "Shoot");
    // An unknown name leaves the current state playing and logs a warning.
    animator.Play("Nowhere");
    EXPECT_EQ(StateOf(animator), "Shoot");
    EXPECT_EQ(CountLog(engine::LogLevel::Warning, "no state 'Nowhere'"), 1);
}

TEST_F(AnimatorStateTest, ReactivatingTheObjectResetsParametersAndStates) {
    Animator& animator = Make(kSoldier);
    animator.SetBool("Shoot", true);
    animator.SetFloat("Multiplier", 3.0f);
    Step(5);
    ASSERT_EQ(StateOf(animator), "Shoot");

    animator.gameObject().SetActive(false);
    animator.gameObject().SetActive(true);
    EXPECT_EQ(StateOf(animator), "Idle");
    EXPECT_FALSE(animator.GetBool("Shoot"));
    // Parameters return to the controller's defaults, not to zero: Multiplier is declared with a
    // default of 1.
    EXPECT_EQ(animator.GetFloat("Multiplier"), 1.0f);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);

    // Disabling and enabling the animator does the same.
    animator.SetBool("Die", true);
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    // Had Die kept its value through the disabling, this frame would take the any-state transition
    // to Die.
    Step(1);
    EXPECT_EQ(StateOf(animator), "Idle");
}

TEST_F(AnimatorStateTest, ParametersListTheirTypesAndUnknownOnesAreReportedOnce) {
    Animator& animator = Make(kSoldier);
    ASSERT_EQ(animator.parameterCount(), 5);
    int bools = 0;
    for (const engine::AnimatorControllerParameter& p : animator.parameters()) {
        if (p.type == engine::AnimatorControllerParameterType::Bool) ++bools;
    }
    // Shoot and Die. Shake can be read through GetBool but is listed as a trigger, so it is not
    // counted.
    EXPECT_EQ(bools, 2);

    // Parameters can be addressed by the hash of their name as well as by the name itself.
    animator.SetFloat(Animator::StringToHash("Multiplier"), 1.5f);
    EXPECT_EQ(animator.GetFloat("Multiplier"), 1.5f);
    // Three writes and the read below share a single warning, so a call repeated every frame does
    // not flood the log. The unknown parameter reads as 0, not as the value written.
    for (int i = 0; i < 3; ++i) animator.SetFloat("MoveHorizontal", 1.0f);
    EXPECT_EQ(animator.GetFloat("MoveHorizontal"), 0.0f);
    EXPECT_EQ(CountLog(engine::LogLevel::Warning, "'MoveHorizontal' does not exist"), 1);
    // A write of the wrong type is dropped with a warning; Multiplier keeps the 1.5 set above.
    animator.SetBool("Multiplier", true);
    EXPECT_EQ(CountLog(engine::LogLevel::Warning, "'Multiplier' is not a bool"), 1);
    EXPECT_EQ(animator.GetFloat("Multiplier"), 1.5f);

    // Without a controller every call does nothing.
    Animator& bare = engine::GameObject::Create("Bare").AddComponent<Animator>();
    bare.SetBool("Shoot", true);
    bare.Play("Idle");
    EXPECT_FALSE(bare.GetBool("Shoot"));
    EXPECT_EQ(bare.parameterCount(), 0);
    EXPECT_EQ(bare.GetCurrentAnimatorStateInfo().length, 0.0f);
    Step(1);
}

TEST_F(AnimatorStateTest, LayersPlayTheirOwnStatesWithWeights) {
    Animator& animator = Make(R"({
      "layers": [
        { "states": [ { "name": "Idle", "length": 1, "loop": true } ] },
        { "name": "Upper", "weight": 0, "defaultState": "Pick",
          "states": [ { "name": "Shoot", "length": 1 }, { "name": "Pick", "length": 2 } ] } ] })");
    ASSERT_EQ(animator.layerCount(), 2);
    // Layer 0 has no name in the JSON and gets "Base Layer". Upper starts in Pick although Shoot
    // is listed first, because its defaultState says so.
    EXPECT_EQ(animator.GetLayerIndex("Upper"), 1);
    EXPECT_EQ(animator.GetLayerName(0), "Base Layer");
    EXPECT_EQ(animator.GetLayerWeight(1), 0.0f);
    animator.SetLayerWeight(1, 1.0f);
    EXPECT_EQ(animator.GetLayerWeight(1), 1.0f);
    Step(30);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(1).IsName("Upper.Pick"));
    // 30 frames are 0.5 s, a quarter of the 2 s clip.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(1).normalizedTime, 0.25f, 1e-4f);
    // No layer is given, so the state is looked up across the layers: only Upper has a Shoot, and
    // layer 0 stays in Idle. IsName takes the bare state name as well as the one with the layer in
    // front.
    animator.Play("Shoot");
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(1).IsName("Shoot"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

}  // namespace
}  // namespace anim_test
