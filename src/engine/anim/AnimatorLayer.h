// The state machine of one animator controller layer: states (each playing one clip at a speed,
// or a blend of motion clips), the transitions between them and from any state, and the state
// the layer starts in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/AnimatorBlend.h"

namespace engine {

enum class AnimatorConditionMode : uint8_t {
    // Bool or trigger true / bool false.
    If,
    IfNot,
    // Float or int compared with the threshold.
    Greater,
    Less,
    // Int compared with the threshold.
    Equals,
    NotEqual,
};

struct AnimatorCondition {
    int parameter = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int destination = 0;
    // All must hold. A transition's triggers are reset when it is taken.
    std::vector<AnimatorCondition> conditions;
    // The transition waits for the state to reach `exitTime` (normalized): once for a
    // non-looping state, and at that point of every loop for a looping one.
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // For transitions from any state: whether one may restart the state it leads to.
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    int32_t nameHash = 0;
    // The hash of "<layer name>.<state name>".
    int32_t fullPathHash = 0;
    // Into the controller's clips.
    int clip = 0;
    float speed = 1.0f;
    // A float parameter the speed is multiplied by, or -1.
    int speedParameter = -1;
    // A blend state's motions (none for a state that plays its own clip's curves).
    AnimatorBlend blend;
    bool blends() const { return !blend.motions.empty(); }
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
};

}  // namespace engine
