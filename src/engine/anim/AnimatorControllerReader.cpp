/*
 * Parses a JSON controller description into parameters, layers and clips, and throws
 * AnimatorControllerReader::Error at the first thing that does not fit. Parameters are read first
 * because speeds, blends and conditions refer to them by index; layers follow in file order, each
 * adding its states and then the transitions between them. References by name become indexes into
 * vectors along the way, so the finished data needs no lookup by text. Everything gathers in a
 * local ControllerData, which moves into the controller after the last check has passed. The small
 * helpers ahead of the reader class fetch typed values and carry a `where` text that tells the
 * user which element is at fault.
 */
#include "engine/anim/AnimatorControllerReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorHash.h"
#include "engine/anim/RuntimeAnimatorController.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Tolerance for event times written as fractions of the clip length.
constexpr float kTimeSlack = 1e-4f;

// An empty `where` stands for the controller as a whole and leaves out the "where: " prefix. Since
// this never returns, callers can use a value right after the check that guards it.
[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw AnimatorControllerReader::Error(where.empty() ? problem : where + ": " + problem);
}

// Runs ahead of CheckKeys in each reading method: items() also walks arrays, giving their indexes
// as keys, so an array would otherwise be reported as having an unknown key "0".
const Json& ObjectAt(const Json& json, const std::string& where) {
    if (!json.is_object()) Fail(where, "expected an object");
    return json;
}

// Rejects keys outside `allowed`, so a misspelt key does not pass unnoticed.
void CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed,
               const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            Fail(where, "unknown key '" + key + "'");
        }
    }
}

// Returns a pointer into `object`, or null when the key is absent. A key written with the value
// null still counts as present, so the typed helpers below reject it instead of using their
// fallback.
const Json* Find(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const Json& ArrayOr(const Json& object, const char* key, const std::string& where) {
    static const Json empty = Json::array();
    const Json* found = Find(object, key);
    if (!found) return empty;
    if (!found->is_array()) Fail(where, std::string("'") + key + "' must be an array");
    return *found;
}

// `fallback` covers a missing key and nothing else: a key that is present but empty or not a text
// fails even when a fallback is given. Without a fallback the key is required.
std::string StringAt(const Json& object, const char* key, const std::string& where,
                     const std::string* fallback = nullptr) {
    const Json* found = Find(object, key);
    if (!found) {
        if (fallback) return *fallback;
        Fail(where, std::string("'") + key + "' is missing");
    }
    if (!found->is_string() || found->get_ref<const std::string&>().empty()) {
        Fail(where, std::string("'") + key + "' must be a non-empty text");
    }
    return found->get<std::string>();
}

float NumberOr(const Json& object, const char* key, float fallback, const std::string& where) {
    const Json* found = Find(object, key);
    if (!found) return fallback;
    // Whole numbers pass as well, so 2 reads as 2.0.
    if (!found->is_number()) Fail(where, std::string("'") + key + "' must be a number");
    return found->get<float>();
}

bool BoolOr(const Json& object, const char* key, bool fallback, const std::string& where) {
    const Json* found = Find(object, key);
    if (!found) return fallback;
    if (!found->is_boolean()) Fail(where, std::string("'") + key + "' must be true or false");
    return found->get<bool>();
}

int32_t IntegerAt(const Json& value, const std::string& what, const std::string& where) {
    // The test looks at how the number is written: 5 passes, while 5.0 is a floating-point value
    // in JSON terms and fails.
    if (!value.is_number_integer()) Fail(where, what + " must be a whole number");
    return value.get<int32_t>();
}

std::string Quoted(const std::string& name) {
    return "'" + name + "'";
}

// The result under construction. States and motions refer to `clips` by index, so entries are
// appended and never reordered or removed while reading.
struct ControllerData {
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorLayer> layers;
    std::vector<AnimationClip> clips;
};

// Turns JSON into ControllerData. The reading methods marked const return their result without
// touching the shared data, while ReadState, ReadBlend and ReadMotion also append clips, which
// makes the order of their calls decide the clip indexes. ReadParameters has to run before the
// first ReadLayer, or each parameter reference would fail as unknown.
class ControllerReader {
public:
    explicit ControllerReader(ControllerData& data) : d_(data) {}

    void ReadParameters(const Json& list);
    void ReadLayer(const Json& json, int index);

private:
    AnimatorControllerParameter ReadParameter(const Json& json, const std::string& where) const;
    AnimatorState ReadState(const Json& json, const std::string& layerName,
                            const std::string& where);
    AnimationClip ReadClip(const Json& json, const std::string& stateName, const std::string& where,
                           float defaultLength = 0.0f) const;
    AnimationEvent ReadEvent(const Json& json, float length, const std::string& where) const;
    AnimationCurve ReadCurve(const Json& json, const std::string& where) const;
    AnimatorBlend ReadBlend(const Json& json, const std::string& where);
    BlendMotion ReadMotion(const Json& json, AnimatorBlend& blend, const std::string& where);
    AnimatorTransition ReadTransition(const Json& json, const AnimatorLayer& layer, bool anyState,
                                      const std::string& where) const;
    AnimatorCondition ReadCondition(const Json& json, const std::string& where) const;
    int ParameterOfType(const std::string& name, Type type, const std::string& where) const;
    int FindParameter(const std::string& name) const;

    // Not owned; the data must outlive the reader.
    ControllerData& d_;
};

// Parameters ------------------------------------------------------------------------------------

AnimatorControllerParameter ControllerReader::ReadParameter(const Json& json,
                                                            const std::string& where) const {
    ObjectAt(json, where);
    CheckKeys(json, {"name", "type", "default"}, where);
    AnimatorControllerParameter p;
    p.name = StringAt(json, "name", where);
    p.nameHash = AnimatorHash(p.name);
    // From here on messages carry the name too, for example "parameter 2 'speed'", which is easier
    // to find in the file than the index alone.
    const std::string here = where + " " + Quoted(p.name);
    const std::string type = StringAt(json, "type", here);
    const Json* value = Find(json, "default");
    if (type == "bool") {
        p.type = Type::Bool;
        p.defaultBool = BoolOr(json, "default", false, here);
    } else if (type == "float") {
        p.type = Type::Float;
        p.defaultFloat = NumberOr(json, "default", 0.0f, here);
    } else if (type == "int") {
        p.type = Type::Int;
        // An int default goes through IntegerAt, so a fraction is refused rather than cut off.
        // Without the key, the struct's own 0 remains.
        if (value) p.defaultInt = IntegerAt(*value, "'default'", here);
    } else if (type == "trigger") {
        p.type = Type::Trigger;
        // Refused even when the value is false, since the mere presence of the key is the error.
        if (value) Fail(here, "a trigger has no default");
    } else {
        Fail(here, "unknown type '" + type + "' (bool, float, int or trigger)");
    }
    return p;
}

void ControllerReader::ReadParameters(const Json& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        AnimatorControllerParameter p = ReadParameter(list[i], "parameter " + std::to_string(i));
        // Names must be unique because references find a parameter by name and take the first
        // match; a second one of the same name could never be reached. The check runs before the
        // push, so a parameter does not collide with itself.
        if (FindParameter(p.name) >= 0) Fail("", "parameter " + Quoted(p.name) + " repeats");
        d_.parameters.push_back(std::move(p));
    }
}

// Returns the index into the parameters, or -1. Conditions, speeds and blends store this index, so
// the order of the list is part of the result.
int ControllerReader::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < d_.parameters.size(); ++i) {
        if (d_.parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Resolves a reference that needs one particular type, such as the float behind a state's speed.
// ReadCondition uses FindParameter directly instead, because it accepts all types and picks its
// rules by the one it finds.
int ControllerReader::ParameterOfType(const std::string& name, Type type,
                                      const std::string& where) const {
    const int index = FindParameter(name);
    if (index < 0) Fail(where, "unknown parameter " + Quoted(name));
    if (d_.parameters[static_cast<size_t>(index)].type != type) {
        Fail(where, "parameter " + Quoted(name) + " is of another type");
    }
    return index;
}

// Layers and states ------------------------------------------------------------------------------

void ControllerReader::ReadLayer(const Json& json, int index) {
    // The fallback depends on position: an unnamed first layer becomes "Base Layer", an unnamed
    // third one "Layer 2". These names take part in the uniqueness check, so naming the first
    // layer "Layer 1" and leaving the second unnamed is reported as a repeat.
    const std::string fallback = index == 0 ? "Base Layer" : "Layer " + std::to_string(index);
    ObjectAt(json, "layer " + std::to_string(index));
    AnimatorLayer layer;
    layer.name = StringAt(json, "name", "layer " + std::to_string(index), &fallback);
    const std::string where = "layer " + Quoted(layer.name);
    CheckKeys(json, {"name", "weight", "defaultState", "states", "anyStateTransitions"}, where);
    // The current layer joins the list at the end of this method, so the loop compares it with
    // earlier layers only. A repeated name would also give same-named states of both layers the
    // same full path hash.
    for (const AnimatorLayer& other : d_.layers) {
        if (other.name == layer.name) Fail(where, "the layer name repeats");
    }
    layer.defaultWeight = NumberOr(json, "weight", 1.0f, where);

    const Json& states = ArrayOr(json, "states", where);
    // With at least one state, the initial `defaultState` of 0 is a valid index even when the JSON
    // names no default.
    if (states.empty()) Fail(where, "a layer needs at least one state");
    for (size_t i = 0; i < states.size(); ++i) {
        AnimatorState state =
            ReadState(states[i], layer.name, where + ", state " + std::to_string(i));
        // Uniqueness holds within a layer; two layers may both have a state of the same name,
        // which the full path hash tells apart by the layer name.
        for (const AnimatorState& other : layer.states) {
            if (other.name == state.name) Fail(where, "state " + Quoted(state.name) + " repeats");
        }
        layer.states.push_back(std::move(state));
    }
    // Transitions name their destination, so they are read once every state is known.
    for (size_t i = 0; i < states.size(); ++i) {
        // `states[i]` and `layer.states[i]` are the same state, since the loop above pushed
        // exactly one per entry and kept the order.
        const std::string here = where + ", state " + Quoted(layer.states[i].name);
        const Json& list = ArrayOr(states[i], "transitions", here);
        for (size_t k = 0; k < list.size(); ++k) {
            AnimatorTransition t =
                ReadTransition(list[k], layer, false, here + ", transition " + std::to_string(k));
            layer.states[i].transitions.push_back(std::move(t));
        }
    }
    const Json& any = ArrayOr(json, "anyStateTransitions", where);
    for (size_t k = 0; k < any.size(); ++k) {
        layer.anyStateTransitions.push_back(ReadTransition(
            any[k], layer, true, where + ", any-state transition " + std::to_string(k)));
    }
    // Resolved after the states are read, for the same reason as the transitions. The comparison
    // in the search is between a text and a JSON value, and the check before it makes sure that
    // value is a text.
    if (const Json* initial = Find(json, "defaultState")) {
        if (!initial->is_string()) Fail(where, "'defaultState' must be a state name");
        const auto it = std::find_if(layer.states.begin(), layer.states.end(),
                                     [&](const AnimatorState& s) { return s.name == *initial; });
        if (it == layer.states.end()) {
            Fail(where, "unknown default state " + Quoted(initial->get<std::string>()));
        }
        layer.defaultState = static_cast<int>(it - layer.states.begin());
    }
    d_.layers.push_back(std::move(layer));
}

AnimatorState ControllerReader::ReadState(const Json& json, const std::string& layerName,
                                          const std::string& where) {
    ObjectAt(json, where);
    AnimatorState state;
    state.name = StringAt(json, "name", where);
    const std::string here = where + " " + Quoted(state.name);
    // "transitions" is accepted here but left unread; ReadLayer handles it in its second pass.
    CheckKeys(json,
              {"name", "clip", "length", "loop", "speed", "speedParameter", "events", "curves",
               "transitions", "blend"},
              here);
    state.nameHash = AnimatorHash(state.name);
    // A state "Idle" in the layer "Base Layer" hashes "Base Layer.Idle". The layer's name must
    // therefore be settled, fallback included, before its states are read.
    state.fullPathHash = AnimatorHash(layerName + "." + state.name);
    state.speed = NumberOr(json, "speed", 1.0f, here);
    if (Find(json, "speedParameter")) {
        state.speedParameter =
            ParameterOfType(StringAt(json, "speedParameter", here), Type::Float, here);
    }
    const Json* blend = Find(json, "blend");
    // A blend state still has a clip of its own, which carries its events, length and looping, but
    // the animated values come from the motions.
    if (blend && Find(json, "curves"))
        Fail(here, "a blend state takes its curves from its motions");
    // The index is taken before the push, so it names the clip added next. That has to happen
    // before ReadBlend, which appends the motions' clips behind it: with 4 clips so far, a blend
    // of two motions gets clip 4 for the state and 5 and 6 for the motions. Each state gets its
    // own clip, even if two states give the same clip name.
    state.clip = static_cast<int>(d_.clips.size());
    // A blend state's own clip is its normalised cycle unless a length is given.
    d_.clips.push_back(ReadClip(json, state.name, here, blend ? 1.0f : 0.0f));
    if (blend) state.blend = ReadBlend(*blend, here + ", blend");
    return state;
}

AnimatorBlend ControllerReader::ReadBlend(const Json& json, const std::string& where) {
    ObjectAt(json, where);
    CheckKeys(json, {"x", "y", "motions"}, where);
    AnimatorBlend blend;
    blend.xParameter = ParameterOfType(StringAt(json, "x", where), Type::Float, where);
    blend.yParameter = ParameterOfType(StringAt(json, "y", where), Type::Float, where);
    const Json& motions = ArrayOr(json, "motions", where);
    // kMaxMotions bounds the number of weights a blend can ask for, and at least one motion is
    // needed because AnimatorState::blends() recognises a blend by its motions not being empty.
    if (motions.empty() || motions.size() > AnimatorBlend::kMaxMotions) {
        Fail(where,
             "a blend needs 1 to " + std::to_string(AnimatorBlend::kMaxMotions) + " motions");
    }
    for (size_t i = 0; i < motions.size(); ++i) {
        // ReadMotion extends `blend.channels` while its result goes into `blend.motions`, so
        // channels found by earlier motions are already there for later ones to share.
        blend.motions.push_back(
            ReadMotion(motions[i], blend, where + ", motion " + std::to_string(i)));
    }
    return blend;
}

// Adds the motion's clip to the shared clips and its driven properties to `blend.channels`, then
// returns the links to both.
BlendMotion ControllerReader::ReadMotion(const Json& json, AnimatorBlend& blend,
                                         const std::string& where) {
    ObjectAt(json, where);
    CheckKeys(json, {"clip", "position", "length", "curves"}, where);
    const std::string name = StringAt(json, "clip", where);
    const std::string here = where + " " + Quoted(name);
    BlendMotion motion;
    const Json* position = Find(json, "position");
    if (!position || !position->is_array() || position->size() != 2 ||
        !(*position)[0].is_number() || !(*position)[1].is_number()) {
        Fail(here, "'position' must be [x, y]");
    }
    motion.x = (*position)[0].get<float>();
    motion.y = (*position)[1].get<float>();
    AnimationClip clip = ReadClip(json, name, here);
    // Stricter than ReadClip, which allows 0: motions play at a fraction of their cycle, and the
    // cycle is an average of their lengths.
    if (clip.length <= 0.0f) Fail(here, "a motion needs a length above 0");
    // A motion may not give "loop" or "events", as its key check refuses them. ReadClip therefore
    // leaves looping off, and it is turned on here because motions repeat with the blend's cycle.
    clip.loop = true;
    // Maps each curve to a channel, one per distinct pair of path and property across the blend.
    // If motion 0 drives A and B and motion 1 drives B and C, the blend's channels are A, B, C and
    // the motions hold {0, 1} and {1, 2}. The entries stay in curve order, so `motion.channels[n]`
    // belongs to `clip.curves[n]`.
    for (const AnimationCurve& curve : clip.curves) {
        const auto same = [&curve](const BlendChannel& c) {
            return c.path == curve.path && c.property == curve.property;
        };
        auto it = std::find_if(blend.channels.begin(), blend.channels.end(), same);
        if (it == blend.channels.end()) {
            if (blend.channels.size() == AnimatorBlend::kMaxChannels) {
                Fail(here, "a blend drives at most " + std::to_string(AnimatorBlend::kMaxChannels) +
                               " properties");
            }
            blend.channels.push_back({curve.path, curve.property});
            // The push may have moved the vector's storage, which makes the old iterator invalid;
            // it is set again to the new last element.
            it = blend.channels.end() - 1;
        }
        motion.channels.push_back(static_cast<int>(it - blend.channels.begin()));
    }
    motion.clip = static_cast<int>(d_.clips.size());
    d_.clips.push_back(std::move(clip));
    return motion;
}

// Reads the clip part of a state or a motion from the same JSON object; the caller has already
// checked its keys. `stateName` serves as the clip's name when none is given, and `defaultLength`
// as its length.
AnimationClip ControllerReader::ReadClip(const Json& json, const std::string& stateName,
                                         const std::string& where, float defaultLength) const {
    AnimationClip clip;
    clip.name = StringAt(json, "clip", where, &stateName);
    clip.length = NumberOr(json, "length", defaultLength, where);
    // Must come before the events, which are placed and clamped against this length.
    if (clip.length < 0.0f) Fail(where, "'length' must not be negative");
    clip.loop = BoolOr(json, "loop", false, where);
    const Json& events = ArrayOr(json, "events", where);
    for (size_t i = 0; i < events.size(); ++i) {
        clip.events.push_back(
            ReadEvent(events[i], clip.length, where + ", event " + std::to_string(i)));
    }
    // Events may be written in any order but end up sorted by time. The sort is stable, so events
    // at the same time keep the order of the file.
    std::stable_sort(
        clip.events.begin(), clip.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    const Json& curves = ArrayOr(json, "curves", where);
    for (size_t i = 0; i < curves.size(); ++i) {
        clip.curves.push_back(ReadCurve(curves[i], where + ", curve " + std::to_string(i)));
    }
    return clip;
}

AnimationEvent ControllerReader::ReadEvent(const Json& json, float length,
                                           const std::string& where) const {
    ObjectAt(json, where);
    CheckKeys(json, {"function", "time", "normalizedTime", "string", "int", "float"}, where);
    AnimationEvent e;
    e.functionName = StringAt(json, "function", where);
    const Json* time = Find(json, "time");
    const Json* normalized = Find(json, "normalizedTime");
    // True when both keys are present or both are missing, so exactly one has to be given.
    if ((time != nullptr) == (normalized != nullptr)) {
        Fail(where, "give either 'time' or 'normalizedTime'");
    }
    // A normalized time is scaled to seconds: 0.25 in a clip of 2 s becomes 0.5. In a clip of
    // length 0 it becomes 0 whatever the fraction.
    e.time = time ? NumberOr(json, "time", 0.0f, where)
                  : NumberOr(json, "normalizedTime", 0.0f, where) * length;
    if (e.time < -kTimeSlack || e.time > length + kTimeSlack) {
        Fail(where, "the time lies outside the clip (0 to " + std::to_string(length) + " s)");
    }
    // Pulls a time that passed through the slack back into the clip: 1.00001 of a 2 s clip gives
    // 2.00002, which is accepted and stored as 2. The upper bound must not lie below 0, which
    // ReadClip has ensured.
    e.time = std::clamp(e.time, 0.0f, length);
    if (const Json* text = Find(json, "string")) {
        if (!text->is_string()) Fail(where, "'string' must be a text");
        e.stringParameter = text->get<std::string>();
    }
    if (const Json* number = Find(json, "int")) e.intParameter = IntegerAt(*number, "'int'", where);
    e.floatParameter = NumberOr(json, "float", 0.0f, where);
    return e;
}

AnimationCurve ControllerReader::ReadCurve(const Json& json, const std::string& where) const {
    ObjectAt(json, where);
    CheckKeys(json, {"path", "property", "keys"}, where);
    AnimationCurve curve;
    // Unlike the names read through StringAt, a path may be empty or left out, and both give the
    // same empty path.
    if (const Json* path = Find(json, "path")) {
        if (!path->is_string()) Fail(where, "'path' must be a text");
        curve.path = path->get<std::string>();
    }
    const std::string name = StringAt(json, "property", where);
    curve.property = AnimatedProperties::Find(name);
    if (!curve.property) Fail(where, "unknown property " + Quoted(name));
    const Json& keys = ArrayOr(json, "keys", where);
    if (keys.empty()) Fail(where, "a curve needs at least one key");
    // Keys are stored flat, each as its time followed by one value per component. A property with
    // three components has a width of 4, so key n starts at index 4n.
    const size_t width = static_cast<size_t>(curve.property->components) + 1;
    for (size_t i = 0; i < keys.size(); ++i) {
        const Json& key = keys[i];
        const std::string here = where + ", key " + std::to_string(i);
        if (!key.is_array() || key.size() != width) {
            Fail(here, "expected [time, " + std::to_string(width - 1) + " values]");
        }
        // Checked for the whole key before anything is converted, as get<float>() on another type
        // would throw the JSON library's own exception instead of an Error with a location.
        for (const Json& number : key) {
            if (!number.is_number()) Fail(here, "keys hold numbers");
        }
        const float time = key[0].get<float>();
        // The current key is not stored yet, so the last `width` numbers are the previous key and
        // the first of them is its time: with width 4 and two keys stored, that is index 8 - 4 =
        // 4. Equal times are refused too, which keeps the span between neighbouring keys above 0.
        if (i > 0 && time <= curve.keys[curve.keys.size() - width]) {
            Fail(here, "key times must increase");
        }
        for (const Json& number : key) curve.keys.push_back(number.get<float>());
    }
    return curve;
}

// Transitions ------------------------------------------------------------------------------------

AnimatorTransition ControllerReader::ReadTransition(const Json& json, const AnimatorLayer& layer,
                                                    bool anyState, const std::string& where) const {
    ObjectAt(json, where);
    // The two kinds differ in one key each: a transition from any state has no exit time, and an
    // ordinary one has no say about leading to itself.
    if (anyState) {
        CheckKeys(json, {"to", "conditions", "canTransitionToSelf"}, where);
    } else {
        CheckKeys(json, {"to", "conditions", "exitTime"}, where);
    }
    AnimatorTransition t;
    const std::string to = StringAt(json, "to", where);
    // The search covers this layer alone, so a transition cannot leave its layer. All of the
    // layer's states must be in place by now.
    const auto it = std::find_if(layer.states.begin(), layer.states.end(),
                                 [&](const AnimatorState& s) { return s.name == to; });
    if (it == layer.states.end()) Fail(where, "unknown state " + Quoted(to));
    t.destination = static_cast<int>(it - layer.states.begin());
    const Json& conditions = ArrayOr(json, "conditions", where);
    for (size_t i = 0; i < conditions.size(); ++i) {
        t.conditions.push_back(
            ReadCondition(conditions[i], where + ", condition " + std::to_string(i)));
    }
    if (Find(json, "exitTime")) {
        t.hasExitTime = true;
        t.exitTime = NumberOr(json, "exitTime", 1.0f, where);
        // Values above 1 are allowed; there is no upper limit here.
        if (t.exitTime < 0.0f) Fail(where, "'exitTime' must not be negative");
    }
    t.canTransitionToSelf = BoolOr(json, "canTransitionToSelf", false, where);
    // Something has to hold the transition back, or it could be taken at once. For one from any
    // state that leaves conditions as the sole choice, since "exitTime" was refused above.
    if (t.conditions.empty() && !t.hasExitTime) {
        Fail(where, anyState ? "a transition from any state needs conditions"
                             : "a transition needs conditions or an exit time");
    }
    return t;
}

// The parameter's type decides which operators and values are legal, so it is looked up before the
// operator is examined.
AnimatorCondition ControllerReader::ReadCondition(const Json& json,
                                                  const std::string& where) const {
    ObjectAt(json, where);
    CheckKeys(json, {"parameter", "equals", "notEquals", "greater", "less"}, where);
    AnimatorCondition condition;
    const std::string name = StringAt(json, "parameter", where);
    condition.parameter = FindParameter(name);
    if (condition.parameter < 0) Fail(where, "unknown parameter " + Quoted(name));
    const Type type = d_.parameters[static_cast<size_t>(condition.parameter)].type;

    const char* op = nullptr;
    // Finds the one operator key. A range such as above 1 and below 5 has to be written as two
    // conditions, which works because all conditions of a transition must hold.
    for (const char* key : {"equals", "notEquals", "greater", "less"}) {
        if (!Find(json, key)) continue;
        if (op) Fail(where, "give one operator");
        op = key;
    }
    const std::string opName = op ? op : "";
    if (type == Type::Trigger) {
        if (op) Fail(where, "a trigger condition takes no operator");
        // The defaults already say what is meant: mode If, so the trigger has to be set.
        return condition;
    }
    if (!op) Fail(where, "an operator is missing");
    // The const operator[] requires the key to exist; `op` is set only to a key that was found.
    const Json& value = json[op];
    if (type == Type::Bool) {
        if (opName != "equals" || !value.is_boolean()) {
            Fail(where, "a bool condition takes \"equals\": true or false");
        }
        // The expected value goes into the mode rather than the threshold: "equals": false becomes
        // IfNot.
        condition.mode = value.get<bool>() ? Mode::If : Mode::IfNot;
        return condition;
    }
    if (type == Type::Float) {
        // Floats have no equality test, so "equals" and "notEquals" are refused for them.
        if ((opName != "greater" && opName != "less") || !value.is_number()) {
            Fail(where, "a float condition takes \"greater\" or \"less\" and a number");
        }
        condition.mode = opName == "greater" ? Mode::Greater : Mode::Less;
        condition.threshold = value.get<float>();
        return condition;
    }
    // Ints share the float threshold field, but the value in the file must still be whole:
    // "greater": 2.5 fails for an int parameter.
    condition.threshold = static_cast<float>(IntegerAt(value, "an int condition's value", where));
    // The last branch needs no test of its own, as "less" is the one operator left of the four.
    condition.mode = opName == "equals"      ? Mode::Equals
                     : opName == "notEquals" ? Mode::NotEqual
                     : opName == "greater"   ? Mode::Greater
                                             : Mode::Less;
    return condition;
}

}  // namespace

void AnimatorControllerReader::Read(const Json& json, RuntimeAnimatorController& controller) {
    ObjectAt(json, "");
    CheckKeys(json, {"parameters", "layers"}, "");
    ControllerData data;
    ControllerReader reader(data);
    // Has to precede the layers, whose states and transitions look parameters up by name.
    reader.ReadParameters(ArrayOr(json, "parameters", ""));
    const Json& layers = ArrayOr(json, "layers", "");
    if (layers.empty()) Fail("", "a controller needs at least one layer");
    for (size_t i = 0; i < layers.size(); ++i) reader.ReadLayer(layers[i], static_cast<int>(i));
    // Reached only when the whole description was accepted. An Error thrown earlier leaves the
    // controller as it was, and on success the previous contents are replaced together, so the
    // indexes between the three lists match.
    controller.parameters_ = std::move(data.parameters);
    controller.layers_ = std::move(data.layers);
    controller.clips_ = std::move(data.clips);
}

}  // namespace engine
