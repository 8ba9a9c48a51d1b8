// Animator controllers: the parameters, layers, states, clips and transitions an Animator plays.
// A controller is loaded by resource path (Resources::Load<RuntimeAnimatorController>, from
// "<path>.controller.json") and shared, unchanged, by every animator that uses it.
//
// The file is a JSON object:
//
//   {
//     "parameters": [                                    // optional
//       { "name": "Shoot", "type": "bool", "default": false },
//       { "name": "Multiplier", "type": "float", "default": 1 },
//       { "name": "OpenIndex", "type": "int", "default": 0 },
//       { "name": "Attack", "type": "trigger" }
//     ],
//     "layers": [                                        // at least one
//       { "name": "Base Layer",
//         "weight": 1,                                   // optional, default 1
//         "defaultState": "Idle",                        // optional, default the first state
//         "states": [                                    // at least one, names unique per layer
//           { "name": "Idle", "length": 1, "loop": true },
//           { "name": "Shoot",
//             "clip": "Shoot",                           // optional, default the state's name
//             "length": 0.8,                             // seconds, default 0
//             "loop": true,                              // default false
//             "speed": 1,                                // default 1
//             "speedParameter": "Multiplier",            // optional float parameter
//             "events": [
//               { "function": "AttackFinish", "time": 0.3 },              // seconds
//               { "function": "AttackOver", "normalizedTime": 1,          // or of the length
//                 "string": "text", "int": 2, "float": 0.5 }              // optional arguments
//             ],
//             "curves": [
//               { "path": "Panel",                       // below the animator; "" its own object
//                 "property": "localScale",              // a registered AnimatedProperty
//                 "keys": [[0, 0.5, 0.5, 1], [0.2, 1, 1, 1]] }           // [time, values...]
//             ],
//             "transitions": [
//               { "to": "Idle",
//                 "conditions": [ { "parameter": "Shoot", "equals": false } ],
//                 "exitTime": 1 }                        // optional: waits for that point
//             ] },
//           { "name": "Move", "loop": true,              // a blend state (AnimatorBlend.h):
//             "blend": {                                 // no curves of its own; its length
//               "x": "MoveHorizontal", "y": "MoveVertical",  // (default 1) times its events
//               "motions": [                             // on the blended cycle
//                 { "clip": "Idle", "position": [0, 0], "length": 1.2, "curves": [ ... ] },
//                 { "clip": "Walk", "position": [0, 1], "length": 0.8, "curves": [ ... ] } ] } }
//         ],
//         "anyStateTransitions": [                       // optional, checked before the state's
//           { "to": "Die", "conditions": [ { "parameter": "Die", "equals": true } ],
//             "canTransitionToSelf": false } ] }
//     ]
//   }
//
// Conditions: a bool takes "equals" true or false; a float "greater" or "less"; an int "equals",
// "notEquals", "greater" or "less"; a trigger takes no operator. A transition needs conditions,
// an exit time or both (transitions from any state need conditions and take no exit time).
// Event times lie within the clip; curve keys are in increasing time order with as many values
// as the property has components. Anything else that does not fit is reported and the
// controller does not load.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorControllerParameter.h"
#include "engine/anim/AnimatorLayer.h"

namespace engine {

class RuntimeAnimatorController {
public:
    // Reads a controller from its JSON; null, with the problem logged as an error that names
    // `name`, when it does not fit the format.
    static std::shared_ptr<RuntimeAnimatorController> FromJson(const nlohmann::json& json,
                                                               std::string name);
    static std::shared_ptr<RuntimeAnimatorController> Parse(std::string_view text,
                                                            std::string name);

    const std::string& name() const { return name_; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    // The clips of every state, in the order the states are declared, layer by layer; a blend
    // state's own clip comes before those of its motions.
    const std::vector<AnimationClip>& animationClips() const { return clips_; }

    // Indexes, or -1 when there is none.
    int FindParameter(std::string_view name) const;
    int FindParameter(int32_t nameHash) const;
    int FindLayer(std::string_view name) const;
    int FindState(int layer, std::string_view name) const;

private:
    friend class AnimatorControllerReader;

    std::string name_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
    std::vector<AnimationClip> clips_;
};

}  // namespace engine
