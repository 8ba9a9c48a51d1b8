// Animators: play an animator controller on a game object. Each layer runs its state machine:
// the current state's clip time advances with the scaled frame time (times the animator's speed,
// the state's speed and its speed parameter), the clip's animation events call methods on the
// components of this object (AnimationEvents.h) once per pass, looping ones once per loop, and
// transitions move to other states when their parameter conditions hold and, for those with an
// exit time, when that point of the clip is reached (the time left over carries into the next
// state). Transitions that do not wait for an exit time are checked once per frame, before the
// clip advances, those from any state first, and again after each animation event, so that a
// parameter an event receiver sets leaves the state at the event's time. Clip curves, when a clip
// has them, set their properties after the layer advances (layers of weight 0 set none); a blend
// state sets the weighted mean of its motions' curves (AnimatorBlend.h), its clip running once per
// blended cycle.
//
// Enabling the animator (activating its object included) binds its controller afresh: every
// parameter takes its default and every layer starts its default state, so deactivating and
// reactivating an object resets its animator. Parameter calls on an animator that has not bound
// a controller do nothing and read 0. A parameter that does not exist, or is of another type, is
// logged once per controller and name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorHash.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/DenseList.h"

namespace engine {

template <class C>
class FieldSet;

class Animator final : public Component {
    QV_TYPE(Animator)

public:
    // Template fields: "controller" (a resource path) and "speed".
    static void DescribeFields(FieldSet<Animator>& f);

    static int32_t StringToHash(std::string_view name) { return AnimatorHash(name); }

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    // Sets the controller; an enabled animator binds it at once.
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Parameters, by name or by name hash.
    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int32_t id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int32_t id) const;
    void SetInteger(std::string_view name, int32_t value);
    void SetInteger(int32_t id, int32_t value);
    int32_t GetInteger(std::string_view name) const;
    int32_t GetInteger(int32_t id) const;
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t id);
    // The bound controller's parameters (none while unbound).
    const std::vector<AnimatorControllerParameter>& parameters() const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }

    // Switches to a state at once, at `normalizedTime` of its length, in `layer` (-1: the first
    // layer that has a state of that name). An unknown state is logged.
    void Play(std::string_view stateName, float normalizedTime = 0.0f, int layer = -1);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Back to the controller's defaults: parameters, layer weights and default states.
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    struct Value {
        float f = 0.0f;
        int32_t i = 0;
        bool b = false;
    };
    struct Layer {
        int state = 0;
        // Seconds into the state (speed applied).
        double time = 0.0;
        float weight = 1.0f;
        // Counts state entries, so that event dispatch notices a callback moving the layer.
        uint32_t entries = 0;
        // The objects the current state's curves (a blend state's channels) drive.
        std::vector<Ref<GameObject>> curveTargets;
    };

    void Advance(float deltaTime);
    // Transitions, clip time and events of one layer. An event receiver that moves the layer,
    // disables the animator or binds it afresh ends the step there.
    void StepLayer(size_t layer, double delta);
    const AnimatorTransition* ImmediateTransition(size_t layer) const;
    const AnimatorTransition* NextExit(size_t layer, double from, double to, double& at) const;
    bool Holds(const AnimatorTransition& transition) const;
    void Take(size_t layer, const AnimatorTransition& transition);
    void Enter(size_t layer, int state, double time);
    // Raises the events between two clip times; false when a receiver interrupted the step.
    // When a receiver sets parameters that make a transition hold, the events stop there and
    // `to` becomes that event's time.
    bool FireEvents(size_t layer, double from, double& to);
    void SampleCurves(size_t layer);
    // Sets the blend state's channels from its motions at `phase` (0 to 1) of their cycle.
    void SampleBlend(size_t layer, double phase);
    void BlendWeights(const AnimatorBlend& blend, float* weights) const;
    double StateSpeed(const AnimatorState& state) const;
    const AnimatorState& StateOf(size_t layer) const;
    const AnimationClip& ClipOf(size_t layer) const;

    // The parameter's index when it exists with type `type` (a trigger also passes for a bool
    // when `readingBool`), else -1 (logged once per controller and name).
    template <class Key>
    int Parameter(Key key, AnimatorControllerParameterType type, bool readingBool = false) const;
    template <class Key>
    void Set(Key key, AnimatorControllerParameterType type, Value value);
    template <class Key>
    Value Get(Key key, AnimatorControllerParameterType type, bool readingBool = false) const;

    std::shared_ptr<RuntimeAnimatorController> controller_;
    float speed_ = 1.0f;
    // The controller the parameters and layers below belong to.
    const RuntimeAnimatorController* bound_ = nullptr;
    uint32_t binds_ = 0;
    std::vector<Value> values_;
    std::vector<Layer> layers_;
    // In the animation system's list while enabled.
    DenseSlot systemSlot_;
};

}  // namespace engine
