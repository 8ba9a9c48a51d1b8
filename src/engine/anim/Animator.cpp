/*
 * Runs a controller's layered state machines for one object. Rebind copies the defaults into
 * values_ and layers_; from then on the controller is only read and all changing state lives in
 * those two. Each frame Advance takes the layers in order: StepLayer moves the clip time from one
 * exit point to the next, raising events through FireEvents and changing state through Take and
 * Enter, and then SampleCurves writes the pose. Event receivers can call back into the animator in
 * the middle of a step, so binds_ and each layer's entries count are compared after events to
 * notice it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/FieldSet.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

QV_REGISTER_TYPE(Animator, Component);
QV_TEMPLATE_FIELDS(Animator);

namespace {

using Type = AnimatorControllerParameterType;

// Transitions with an exit time taken within one frame, at most; a state machine that loops
// through states of no length stops there until the next frame.
constexpr int kMaxHops = 16;
// Loops of one clip whose events are raised within one frame, at most (the last ones).
constexpr int64_t kMaxPasses = 64;

// parameters() returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<AnimatorControllerParameter> kNoParameters;

const char* TypeName(Type type) {
    switch (type) {
        case Type::Float:
            return "float";
        case Type::Int:
            return "int";
        case Type::Bool:
            return "bool";
        case Type::Trigger:
            return "trigger";
    }
    return "";
}

// Events on the start of a pass (time 0) belong to the pass that begins there; the others to
// the pass that reaches them. So each event is raised once per pass, even on loop boundaries.
bool InWindow(double at, bool onStart, double from, double to) {
    // Example with a clip of length 1 stepped from 0.5 to 1.0 and then to 1.5: an event at time 0
    // recurs at 1.0 and is raised by the second step, while an event at time 1 is raised by the
    // first. Neither is raised twice.
    return onStart ? from <= at && at < to : from < at && at <= to;
}

// A parameter key as a text for messages, and as a hash.
std::string Label(std::string_view name) {
    return std::string(name);
}
std::string Label(int32_t id) {
    // Appended rather than "#" + text, which GCC 12 misreads as an overlapping copy.
    std::string label = "#";
    label += std::to_string(id);
    return label;
}
// The overloads let the parameter templates take a name or an id; both give the same hash, so a
// problem reported by name is not reported again by id.
int32_t HashOf(std::string_view name) {
    return AnimatorHash(name);
}
int32_t HashOf(int32_t id) {
    return id;
}

}  // namespace

void Animator::DescribeFields(FieldSet<Animator>& f) {
    f("controller", &Animator::controller_)("speed", &Animator::speed_);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    // While the animator is not listed the controller is only stored; OnEnable binds it.
    if (systemSlot_.listed()) Rebind();
}

void Animator::OnEnable() {
    // Binding comes before joining the system's list, so the first step already finds default
    // values and entered states.
    Rebind();
    AnimationSystem::Current().Add(*this);
}

void Animator::OnDisable() {
    AnimationSystem::Current().Remove(*this);
}

void Animator::Rebind() {
    bound_ = controller_.get();
    // Counted even when the same controller is bound again, since a step in progress must stop in
    // that case too.
    ++binds_;
    if (!bound_) {
        values_.clear();
        layers_.clear();
        return;
    }
    const std::vector<AnimatorControllerParameter>& params = bound_->parameters();
    values_.resize(params.size());
    for (size_t i = 0; i < params.size(); ++i) {
        // All three members are filled whatever the parameter's type; the type decides which one
        // is read later.
        values_[i] = Value{params[i].defaultFloat, params[i].defaultInt, params[i].defaultBool};
    }
    const std::vector<AnimatorLayer>& layers = bound_->layers();
    layers_.resize(layers.size());
    for (size_t l = 0; l < layers.size(); ++l) {
        layers_[l].weight = layers[l].defaultWeight;
        // Enter reads the state through bound_ and layers_, so both must be in place by now. It
        // only resolves the curve targets; the pose is written by the next SampleCurves.
        Enter(l, layers[l].defaultState, 0.0);
    }
}

// Parameters ------------------------------------------------------------------------------------

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    return bound_ ? bound_->parameters() : kNoParameters;
}

template <class Key>
int Animator::Parameter(Key key, Type type, bool readingBool) const {
    if (!bound_) return -1;
    const int index = bound_->FindParameter(key);
    const char* problem = "does not exist";
    if (index >= 0) {
        const Type actual = bound_->parameters()[static_cast<size_t>(index)].type;
        // A trigger is stored in the same bool member, so reading it as a bool needs no
        // conversion. Setting does not get this allowance: SetBool on a trigger is refused.
        if (actual == type || (readingBool && actual == Type::Trigger)) return index;
        problem = "is not a ";
    }
    // Callers may set a missing parameter every frame: the check costs no allocation once the
    // problem has been reported.
    static std::set<std::pair<const RuntimeAnimatorController*, int32_t>> reported;
    // The set is shared by all animators, so many objects with one controller give one message. A
    // missing parameter and a wrong type share the same entry.
    if (reported.emplace(bound_, HashOf(key)).second) {
        std::string message =
            "Animator '" + gameObject().name() + "': parameter '" + Label(key) + "' " + problem;
        if (index >= 0) message += TypeName(type);
        Log::Warning(message + " in '" + bound_->name() + "'");
    }
    return -1;
}

template <class Key>
void Animator::Set(Key key, Type type, Value value) {
    const int index = Parameter(key, type);
    // Replaces the whole value, leaving the unused members at zero. Parameter has already matched
    // the type, so only the member that was given matters.
    if (index >= 0) values_[static_cast<size_t>(index)] = value;
}

template <class Key>
Animator::Value Animator::Get(Key key, Type type, bool readingBool) const {
    const int index = Parameter(key, type, readingBool);
    // A failed lookup reads as 0, 0.0 or false.
    return index >= 0 ? values_[static_cast<size_t>(index)] : Value{};
}

void Animator::SetBool(std::string_view name, bool value) {
    Set(name, Type::Bool, {.b = value});
}
void Animator::SetBool(int32_t id, bool value) {
    Set(id, Type::Bool, {.b = value});
}
bool Animator::GetBool(std::string_view name) const {
    return Get(name, Type::Bool, true).b;
}
bool Animator::GetBool(int32_t id) const {
    return Get(id, Type::Bool, true).b;
}
void Animator::SetFloat(std::string_view name, float value) {
    Set(name, Type::Float, {.f = value});
}
void Animator::SetFloat(int32_t id, float value) {
    Set(id, Type::Float, {.f = value});
}
float Animator::GetFloat(std::string_view name) const {
    return Get(name, Type::Float).f;
}
float Animator::GetFloat(int32_t id) const {
    return Get(id, Type::Float).f;
}
void Animator::SetInteger(std::string_view name, int32_t value) {
    Set(name, Type::Int, {.i = value});
}
void Animator::SetInteger(int32_t id, int32_t value) {
    Set(id, Type::Int, {.i = value});
}
int32_t Animator::GetInteger(std::string_view name) const {
    return Get(name, Type::Int).i;
}
int32_t Animator::GetInteger(int32_t id) const {
    return Get(id, Type::Int).i;
}
void Animator::SetTrigger(std::string_view name) {
    Set(name, Type::Trigger, {.b = true});
}
void Animator::SetTrigger(int32_t id) {
    Set(id, Type::Trigger, {.b = true});
}
void Animator::ResetTrigger(std::string_view name) {
    Set(name, Type::Trigger, {.b = false});
}
void Animator::ResetTrigger(int32_t id) {
    Set(id, Type::Trigger, {.b = false});
}

// States and layers -----------------------------------------------------------------------------

const AnimatorState& Animator::StateOf(size_t layer) const {
    // Unchecked: needs a bound controller, a valid layer index and a state that has been entered.
    return bound_->layers()[layer].states[static_cast<size_t>(layers_[layer].state)];
}

const AnimationClip& Animator::ClipOf(size_t layer) const {
    // For a blend state this is the state's own clip, which serves as its timeline for events and
    // exit times; the motions' clips only supply curves.
    return bound_->animationClips()[static_cast<size_t>(StateOf(layer).clip)];
}

double Animator::StateSpeed(const AnimatorState& state) const {
    double speed = state.speed;
    // A negative index means that the state has no speed parameter.
    if (state.speedParameter >= 0) speed *= values_[static_cast<size_t>(state.speedParameter)].f;
    if (state.blends()) {
        // The state's clip runs through once per blended cycle.
        float weights[AnimatorBlend::kMaxMotions];
        BlendWeights(state.blend, weights);
        double cycle = 0.0;
        for (size_t i = 0; i < state.blend.motions.size(); ++i) {
            cycle +=
                weights[i] *
                bound_->animationClips()[static_cast<size_t>(state.blend.motions[i].clip)].length;
        }
        // Example: a state clip of 1 s with motions of 2 s and 1 s at weight 0.5 each gives a
        // cycle of 1.5 s, so the speed is scaled by 1 / 1.5 and the clip takes 1.5 s to run
        // through.
        speed *= bound_->animationClips()[static_cast<size_t>(state.clip)].length / cycle;
    }
    return speed;
}

// The caller's array must have room for AnimatorBlend::kMaxMotions weights.
void Animator::BlendWeights(const AnimatorBlend& blend, float* weights) const {
    blend.Weights(values_[static_cast<size_t>(blend.xParameter)].f,
                  values_[static_cast<size_t>(blend.yParameter)].f, weights);
}

void Animator::Play(std::string_view stateName, float normalizedTime, int layer) {
    if (!bound_) return;
    int state = -1;
    if (layer >= 0) {
        state = bound_->FindState(layer, stateName);
    } else {
        // The search reuses the parameter as its counter, so after a hit it already holds the
        // layer to enter.
        for (layer = 0; layer < layerCount(); ++layer) {
            state = bound_->FindState(layer, stateName);
            if (state >= 0) break;
        }
    }
    if (state < 0) {
        Log::Warning("Animator '" + gameObject().name() + "': no state '" + std::string(stateName) +
                     "' in '" + bound_->name() + "'");
        return;
    }
    const size_t l = static_cast<size_t>(layer);
    const AnimationClip& clip = bound_->animationClips()[static_cast<size_t>(
        bound_->layers()[l].states[static_cast<size_t>(state)].clip)];
    // Negative times start at 0; 0.5 in a clip of 2 s starts at 1 s. Playing the current state
    // enters it again, which restarts it.
    Enter(l, state, std::max(normalizedTime, 0.0f) * static_cast<double>(clip.length));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!bound_ || layer < 0 || layer >= layerCount()) return info;
    const size_t l = static_cast<size_t>(layer);
    const AnimatorState& state = StateOf(l);
    const AnimationClip& clip = ClipOf(l);
    info.shortNameHash = state.nameHash;
    info.fullPathHash = state.fullPathHash;
    info.length = clip.length;
    info.loop = clip.loop;
    // The state's own speed, with its parameter and blending applied but without the animator's
    // speed_.
    info.speed = static_cast<float>(StateSpeed(state));
    // A state of no length reads as played through.
    info.normalizedTime =
        clip.length > 0.0f ? static_cast<float>(layers_[l].time / clip.length) : 1.0f;
    return info;
}

std::string Animator::GetLayerName(int layer) const {
    if (!bound_ || layer < 0 || layer >= layerCount()) return {};
    return bound_->layers()[static_cast<size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    return bound_ ? bound_->FindLayer(name) : -1;
}

float Animator::GetLayerWeight(int layer) const {
    // No bound_ check is needed, because layers_ is empty while nothing is bound.
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) return;
    layers_[static_cast<size_t>(layer)].weight = weight;
}

void Animator::Enter(size_t layer, int state, double time) {
    Layer& l = layers_[layer];
    l.state = state;
    l.time = time;
    // Counts entries into the same state as well, so FireEvents sees a restart as a move.
    ++l.entries;
    l.curveTargets.clear();
    const auto bind = [this, &l](const std::string& path) {
        Transform* target = path.empty() ? &transform() : transform().Find(path);
        // An object that is not found still takes a slot, because sampling matches targets to
        // curves by index. Paths are resolved only here, so a child added or renamed later is
        // picked up at the next entry.
        l.curveTargets.emplace_back(target ? &target->gameObject() : nullptr);
    };
    const AnimatorState& entered = StateOf(layer);
    if (entered.blends()) {
        // A blend state binds one target per channel instead of one per curve, matching the way
        // SampleBlend indexes them.
        for (const BlendChannel& channel : entered.blend.channels) bind(channel.path);
        return;
    }
    for (const AnimationCurve& curve : ClipOf(layer).curves) bind(curve.path);
}

// Stepping --------------------------------------------------------------------------------------

void Animator::Advance(float deltaTime) {
    // Catches a controller_ that was changed without a call to Rebind.
    if (controller_.get() != bound_) Rebind();
    if (!bound_) return;
    // An event receiver may replace the controller; the one being played stays alive until the
    // step is over.
    const std::shared_ptr<RuntimeAnimatorController> playing = controller_;
    const uint32_t binds = binds_;
    // A speed_ of 0 pauses the clips, but transitions without an exit time are still checked.
    const double delta = static_cast<double>(deltaTime) * speed_;
    for (size_t layer = 0; layer < layers_.size(); ++layer) {
        StepLayer(layer, delta);
        // After a rebind the layers may belong to another controller, so nothing more is sampled
        // or stepped. A receiver that only moved this layer does not stop here: the new state is
        // sampled below.
        if (binds_ != binds || !isActiveAndEnabled()) return;
        SampleCurves(layer);
    }
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    // Every condition must hold, and a transition without conditions holds at once.
    for (const AnimatorCondition& c : transition.conditions) {
        const Value& v = values_[static_cast<size_t>(c.parameter)];
        const bool isInt = bound_->parameters()[static_cast<size_t>(c.parameter)].type == Type::Int;
        // Ints are compared as floats because the threshold is shared by both kinds of parameter.
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = number == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = number != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Uses up the triggers that the transition names before entering its destination. Left set, a
// trigger could at once carry the layer through another transition that waits for it. Triggers
// that other transitions name stay set.
void Animator::Take(size_t layer, const AnimatorTransition& transition) {
    for (const AnimatorCondition& c : transition.conditions) {
        if (bound_->parameters()[static_cast<size_t>(c.parameter)].type == Type::Trigger) {
            values_[static_cast<size_t>(c.parameter)].b = false;
        }
    }
    Enter(layer, transition.destination, 0.0);
}

const AnimatorTransition* Animator::ImmediateTransition(size_t layer) const {
    const Layer& l = layers_[layer];
    for (const AnimatorTransition& t : bound_->layers()[layer].anyStateTransitions) {
        // Without this a bool that stays true would restart the state at every check.
        if (t.destination == l.state && !t.canTransitionToSelf) continue;
        // Any-state transitions are tested on their conditions alone; an exit time plays no part
        // in them.
        if (Holds(t)) return &t;
    }
    const AnimationClip& clip = ClipOf(layer);
    const bool looping = clip.loop && clip.length > 0.0f;
    for (const AnimatorTransition& t : StateOf(layer).transitions) {
        // A non-looping state past a transition's exit point takes it as soon as it holds.
        const bool due =
            !t.hasExitTime || (!looping && l.time >= static_cast<double>(t.exitTime) * clip.length);
        if (due && Holds(t)) return &t;
    }
    return nullptr;
}

// Finds the earliest exit point after `from` and up to `to`, and writes it to `at`, which is left
// alone when there is none. Conditions are not tested here; StepLayer does that on arrival.
const AnimatorTransition* Animator::NextExit(size_t layer, double from, double to,
                                             double& at) const {
    const AnimationClip& clip = ClipOf(layer);
    const double length = clip.length;
    const bool looping = clip.loop && length > 0.0;
    const AnimatorTransition* next = nullptr;
    for (const AnimatorTransition& t : StateOf(layer).transitions) {
        if (!t.hasExitTime) continue;
        double point = t.exitTime * length;
        if (looping) {
            // The exit point recurs at the same fraction of every later loop.
            const double whole = std::floor(t.exitTime);
            const double fraction = t.exitTime - whole;
            // Example: exit time 0.75, length 2, from 3: the next loop is floor(1.5 - 0.75) + 1 =
            // 1, which gives the point (0.75 + 1) * 2 = 3.5. An exit time of 2.25 has a whole part
            // of 2, so it first comes up in the third loop, at 4.5.
            double loop = std::max(whole, std::floor(from / length - fraction) + 1.0);
            point = (fraction + loop) * length;
            // Rounding can land on the point just passed; moving on one loop keeps the result
            // ahead of `from`.
            if (point <= from) point = (fraction + ++loop) * length;
        }
        // The strict lower bound lets StepLayer continue from an exit point without finding it
        // again. Of equal points, the first listed wins.
        if (point > from && point <= to && (!next || point < at)) {
            next = &t;
            at = point;
        }
    }
    return next;
}

// Spends the frame's time in hops, each ending at an exit point, at an event that changes the
// state, or at the end of the time. When the hops run out, the time left is dropped.
void Animator::StepLayer(size_t layer, double delta) {
    if (const AnimatorTransition* t = ImmediateTransition(layer)) Take(layer, *t);
    double remaining = delta;
    for (int hop = 0; hop < kMaxHops; ++hop) {
        const double speed = StateSpeed(StateOf(layer));
        const double from = layers_[layer].time;
        const double to = from + remaining * speed;
        double at = to;
        const AnimatorTransition* exit = NextExit(layer, from, to, at);
        // A copy, because FireEvents may shorten it and the comparison with `at` below tells
        // whether it did.
        double reached = at;
        // Returns before the time is stored: the receiver may have entered another state, whose
        // own time must not be overwritten.
        if (!FireEvents(layer, from, reached)) return;
        layers_[layer].time = reached;
        if (reached < at) {
            // A receiver changed parameters so that the state is left at its event's time.
            remaining -= (reached - from) / speed;
            // The lookup finds a transition again, since neither the parameters nor the layer's
            // time have changed since FireEvents found one.
            Take(layer, *ImmediateTransition(layer));
            continue;
        }
        if (!exit) return;
        // Only a forward-moving state reaches an exit point, so the speed is positive here.
        remaining -= (at - from) / speed;
        // The state plays on from this point, and the next hop looks for later exits.
        if (!Holds(*exit)) continue;
        // The state's curves end where it is left.
        SampleCurves(layer);
        Take(layer, *exit);
    }
}

bool Animator::FireEvents(size_t layer, double from, double& to) {
    const AnimationClip& clip = ClipOf(layer);
    // A paused or backward-moving state raises no events.
    if (clip.events.empty() || to <= from) return true;
    const double length = clip.length;
    int64_t first = 0;
    int64_t last = 0;
    if (clip.loop && length > 0.0) {
        // Example: a 1 s loop stepped from 0.8 to 2.3 covers passes 0 to 2, and an event at 0.5 is
        // raised once, at 1.5. A clip that does not loop has only pass 0.
        first = static_cast<int64_t>(std::floor(from / length));
        last = static_cast<int64_t>(std::floor(to / length));
        first = std::max(first, last - kMaxPasses);
    }
    const uint32_t binds = binds_;
    const uint32_t entries = layers_[layer].entries;
    for (int64_t pass = first; pass <= last; ++pass) {
        for (const AnimationEvent& e : clip.events) {
            const double at = e.time + static_cast<double>(pass) * length;
            if (!InWindow(at, e.time == 0.0f, from, to)) continue;
            AnimationEvents::Send(gameObject(), e);
            // A receiver may disable the animator, bind it afresh or move this layer.
            if (binds_ != binds || !isActiveAndEnabled() || layers_[layer].entries != entries) {
                return false;
            }
            // ImmediateTransition measures exit times against the layer's time, so it has to stand
            // at the event first.
            layers_[layer].time = at;
            if (ImmediateTransition(layer)) {
                to = at;
                return true;
            }
        }
    }
    return true;
}

void Animator::SampleCurves(size_t layer) {
    const Layer& l = layers_[layer];
    const AnimationClip& clip = ClipOf(layer);
    // The weight only switches the layer on or off; values are written in full, so a later layer
    // overrides an earlier one on the same property.
    if (l.weight <= 0.0f) return;
    double time = std::min(l.time, static_cast<double>(clip.length));
    // A looping clip wraps, so 5 s in a 2 s loop samples at 1 s; the line above makes other clips
    // hold their last pose.
    if (clip.loop && clip.length > 0.0f) time = std::fmod(l.time, static_cast<double>(clip.length));
    if (StateOf(layer).blends()) {
        SampleBlend(layer, clip.length > 0.0f ? time / clip.length : 1.0);
        return;
    }
    float values[AnimatedProperty::kMaxComponents];
    for (size_t i = 0; i < clip.curves.size(); ++i) {
        GameObject* target = l.curveTargets[i].get();
        if (!target) continue;
        clip.curves[i].Evaluate(static_cast<float>(time), values);
        clip.curves[i].property->set(*target, values);
    }
}

void Animator::SampleBlend(size_t layer, double phase) {
    const Layer& l = layers_[layer];
    const AnimatorBlend& blend = StateOf(layer).blend;
    float weights[AnimatorBlend::kMaxMotions];
    BlendWeights(blend, weights);
    // Per channel: the weighted sum of its values and the weight of the motions that drive it.
    float sums[AnimatorBlend::kMaxChannels][AnimatedProperty::kMaxComponents] = {};
    float driven[AnimatorBlend::kMaxChannels] = {};
    float values[AnimatedProperty::kMaxComponents];
    for (size_t m = 0; m < blend.motions.size(); ++m) {
        if (weights[m] <= 0.0f) continue;
        const BlendMotion& motion = blend.motions[m];
        const AnimationClip& clip = bound_->animationClips()[static_cast<size_t>(motion.clip)];
        // All motions share one phase, so clips of different lengths stay in step: at phase 0.5 a
        // 2 s clip is read at 1 s and a 1 s clip at 0.5 s.
        const auto time = static_cast<float>(phase * clip.length);
        for (size_t c = 0; c < clip.curves.size(); ++c) {
            // Curves of different motions that drive the same property meet in one channel through
            // this index.
            const auto channel = static_cast<size_t>(motion.channels[c]);
            clip.curves[c].Evaluate(time, values);
            for (int k = 0; k < clip.curves[c].property->components; ++k) {
                sums[channel][k] += weights[m] * values[k];
            }
            driven[channel] += weights[m];
        }
    }
    for (size_t c = 0; c < blend.channels.size(); ++c) {
        GameObject* target = l.curveTargets[c].get();
        if (!target || driven[c] <= 0.0f) continue;
        // Example: if only a motion of weight 0.75 drives the channel, its sum is 0.75 * v, and
        // dividing by 0.75 gives v back. Without this the value would be drawn towards 0 by
        // motions that lack the curve.
        for (int k = 0; k < blend.channels[c].property->components; ++k) sums[c][k] /= driven[c];
        blend.channels[c].property->set(*target, sums[c]);
    }
}

}  // namespace engine
