/*
 * Checks how animator controllers load, drive a window and refuse bad JSON. The window tests
 * instantiate a prefab, step it at 60 frames a second and compare scale and alpha with the place
 * the clip should have reached. The alpha lives on an EventProbe and is reached through a curve
 * property registered here, before any test runs. The last test feeds Parse a table of broken
 * controllers and looks for the matching error in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimTest.h"
#include "engine/anim/AnimatedProperties.h"
#include "engine/assets/Resources.h"

namespace anim_test {
namespace {

using engine::Animator;
using engine::GameObject;
using engine::Resources;
using engine::RuntimeAnimatorController;

// The probe's alpha as a curve property, the way the ui module adds a graphic's alpha.
const engine::AnimatedPropertyRegistrar testAlpha("testAlpha", 1,
                                                  [](GameObject& target, const float* values) {
                                                      // A target without a probe is passed over. The
                                                      // property is registered with a width of 1, so
                                                      // values[0] is the only value that may be read.
                                                      if (auto* p =
                                                              target.GetComponent<EventProbe>()) {
                                                          p->alpha = values[0];
                                                      }
                                                  });

using AnimatorControllerTest = AnimTest;

TEST_F(AnimatorControllerTest, AControllerLoadsByPathWithItsClipsInOrder) {
    const auto controller = Resources::Load<RuntimeAnimatorController>("Animations/Window");
    // Stops here on a failed load, since the lines below dereference the controller.
    ASSERT_NE(controller, nullptr);
    std::vector<std::string> names;
    std::vector<float> lengths;
    for (const engine::AnimationClip& clip : controller->animationClips()) {
        names.push_back(clip.name);
        lengths.push_back(clip.length);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Open", "Idle", "Close"}));
    // "Idle" has length 0, which is allowed; only a negative length is refused, as the malformed
    // cases show.
    EXPECT_EQ(lengths, (std::vector<float>{0.25f, 0.0f, 0.3f}));
    ASSERT_EQ(controller->parameters().size(), 1u);
    EXPECT_EQ(controller->parameters()[0].name, "Close");
    // The same controller is shared.
    EXPECT_EQ(Resources::Load<RuntimeAnimatorController>("Animations/Window"), controller);
    // A missing path gives null quietly: the error count below covers this call too.
    EXPECT_EQ(Resources::Load<RuntimeAnimatorController>("Animations/Missing"), nullptr);
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);
}

TEST_F(AnimatorControllerTest, AWindowOpensClosesAndOpensAgainWhenReactivated) {
    GameObject* window = Resources::Instantiate("Prefabs/Window");
    ASSERT_NE(window, nullptr);
    auto* animator = window->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
    // The animator sits on the window, but the alpha it drives is read from the probe of the child
    // "Panel". The scale is read from the window itself.
    auto* panel = window->transform().Find("Panel")->gameObject().GetComponent<EventProbe>();

    Step(6);  // 0.1 s into the 0.25 s "Open" clip
    EXPECT_NEAR(window->transform().localScale().x, 0.7f, 1e-4f);
    // 0.1 / 0.25 = 0.4 of the clip, and alpha runs from 0 to 1. The tolerance absorbs the rounding
    // of six added frame times.
    EXPECT_NEAR(panel->alpha, 0.4f, 1e-4f);
    // 18 frames in all make 0.3 s, past the end of "Open", so the state has moved on to "Idle"
    // with the final values in place.
    Step(12);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    EXPECT_EQ(window->transform().localScale(), engine::Vector3::one);
    EXPECT_EQ(panel->alpha, 1.0f);

    animator->SetBool("Close", true);
    Step(9);  // 0.15 s into "Close"
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Close"));
    // Halfway through the 0.3 s clip, with alpha falling from 1 to 0.
    EXPECT_NEAR(panel->alpha, 0.5f, 1e-4f);
    // Brings "Close" to 39 frames, or 0.65 s, well past its end.
    Step(30);
    // Held at the last key once the clip is over.
    EXPECT_EQ(panel->alpha, 0.0f);

    // "Close" is never set back by the window; reactivation does it.
    window->SetActive(false);
    window->SetActive(true);
    // Read before any step: reactivation itself puts the parameter back to its default. If the
    // flag stayed true, the reopened window would be told to close again.
    EXPECT_FALSE(animator->GetBool("Close"));
    Step(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Open"));
}

TEST_F(AnimatorControllerTest, ALayerOfNoWeightDrivesNoCurves) {
    GameObject* window = Resources::Instantiate("Prefabs/Window");
    ASSERT_NE(window, nullptr);
    // Set before the first step, so no frame has applied the curves at full weight.
    window->GetComponent<Animator>()->SetLayerWeight(0, 0.0f);
    // A scale the clip would replace: after the same six frames the test above finds 0.7.
    window->transform().SetLocalScale({2, 2, 2});
    Step(6);
    EXPECT_EQ(window->transform().localScale(), engine::Vector3(2, 2, 2));
}

// A broken controller and the words its error must contain; problem is a part of the logged
// message, not the whole of it.
struct MalformedCase {
    std::string name;
    std::string json;
    std::string problem;
};

TEST_F(AnimatorControllerTest, MalformedControllersAreReportedAndDoNotLoad) {
    const std::string state = R"({ "name": "A", "length": 1 })";
    // Wraps state objects in a controller with one layer. The rest text lands inside the layer
    // object, right after the states array, so it must begin with a comma: layer(state, R"(,
    // "defaultState": "B")") gives a layer with the keys "states" and "defaultState".
    const auto layer = [](const std::string& states, const std::string& rest = "") {
        return R"({ "layers": [ { "states": [ )" + states + " ]" + rest + " } ] }";
    };
    // Each row is expected to log a single error. The row with the parameter type "vector" has no
    // layers either, yet its one error must be about the type.
    const std::vector<MalformedCase> cases = {
        {"not JSON", "{ layers", "not valid JSON"},
        {"no layers", R"({ "parameters": [] })", "at least one layer"},
        {"no states", R"({ "layers": [ { "name": "L" } ] })", "at least one state"},
        {"misspelt key", layer(R"({ "name": "A", "lenght": 1 })"), "unknown key 'lenght'"},
        {"repeated state", layer(state + ", " + state), "'A' repeats"},
        {"negative length", layer(R"({ "name": "A", "length": -1 })"), "must not be negative"},
        {"event outside the clip",
         layer(R"({ "name": "A", "length": 1, "events": [ { "function": "F", "time": 2 } ] })"),
         "outside the clip"},
        {"event with two times",
         layer(
             R"({ "name": "A", "length": 1, "events": [ { "function": "F", "time": 0, "normalizedTime": 0 } ] })"),
         "either 'time' or 'normalizedTime'"},
        {"unknown curve property",
         layer(R"({ "name": "A", "curves": [ { "property": "glow", "keys": [ [0, 1] ] } ] })"),
         "unknown property 'glow'"},
        {"curve keys out of order",
         layer(
             R"({ "name": "A", "curves": [ { "property": "testAlpha", "keys": [ [0.5, 1], [0.2, 0] ] } ] })"),
         "key times must increase"},
        {"curve key of the wrong width",
         layer(
             R"({ "name": "A", "curves": [ { "property": "localScale", "keys": [ [0, 1] ] } ] })"),
         "expected [time, 3 values]"},
        {"transition to nowhere",
         layer(R"({ "name": "A", "transitions": [ { "to": "B", "exitTime": 1 } ] })"),
         "unknown state 'B'"},
        {"transition with nothing to wait for",
         layer(R"({ "name": "A", "transitions": [ { "to": "A" } ] })"),
         "needs conditions or an exit time"},
        {"any-state transition with an exit time",
         layer(state, R"(, "anyStateTransitions": [ { "to": "A", "exitTime": 1 } ])"),
         "unknown key 'exitTime'"},
        {"unknown parameter",
         layer(
             R"({ "name": "A", "transitions": [ { "to": "A", "conditions": [ { "parameter": "P" } ] } ] })"),
         "unknown parameter 'P'"},
        {"bool compared as a number",
         R"({ "parameters": [ { "name": "P", "type": "bool" } ],
              "layers": [ { "states": [ { "name": "A", "transitions": [
                { "to": "A", "conditions": [ { "parameter": "P", "greater": 1 } ] } ] } ] } ] })",
         "a bool condition takes"},
        {"trigger with an operator",
         R"({ "parameters": [ { "name": "P", "type": "trigger" } ],
              "layers": [ { "states": [ { "name": "A", "transitions": [
                { "to": "A", "conditions": [ { "parameter": "P", "equals": true } ] } ] } ] } ] })",
         "takes no operator"},
        {"speed parameter of another type",
         R"({ "parameters": [ { "name": "P", "type": "int" } ],
              "layers": [ { "states": [ { "name": "A", "speedParameter": "P" } ] } ] })",
         "is of another type"},
        {"unknown parameter type", R"({ "parameters": [ { "name": "P", "type": "vector" } ] })",
         "unknown type 'vector'"},
        {"unknown default state", layer(state, R"(, "defaultState": "B")"),
         "unknown default state 'B'"},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The log carries over from row to row, so without this the counts of 1 below would
        // include earlier errors.
        ClearLog();
        EXPECT_EQ(RuntimeAnimatorController::Parse(c.json, "Broken"), nullptr);
        // Parse gets the name "Broken" and must put it in the message, so a reader of the log can
        // tell which controller failed.
        EXPECT_EQ(CountLog(engine::LogLevel::Error, "Animator controller 'Broken'"), 1);
        EXPECT_EQ(CountLog(engine::LogLevel::Error, c.problem), 1);
    }
}

}  // namespace
}  // namespace anim_test
