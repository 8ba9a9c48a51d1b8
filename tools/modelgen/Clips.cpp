/*
 * Builds, as JSON, the animation controllers for a unit's model and for a mortar, with keyframes
 * computed from the unit's look and the rest pose of its joints. Loop samples a pose function and
 * Offsets adds changes to a rest value; Curve then writes the resulting track for one joint and
 * property, and a state function wraps the curves with their length, events and transitions.
 * ModelController splits the work over two layers, locomotion and death below, shooting and
 * dashing above, while MortarController reuses the Shoot state with recoil curves of its own.
 * States, transitions and parameters refer to each other by name only, so a renamed one must
 * change everywhere it is spelled.
 */
#include "Clips.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Gear.h"

namespace modelgen {
namespace {

using Json = nlohmann::json;

constexpr float kTwoPi = 6.2831853f;

// One keyframe: `t` is in seconds from the start of the clip, and `v` is the complete local value
// at that time (a position, Euler angles in degrees or a scale), not a change from rest.
struct Key {
    float t;
    Vec3 v;
};
using Track = std::vector<Key>;

// Keys are written in the order given and nothing sorts them, so a caller has to list them by
// rising time.
Json Curve(const std::string& path, const char* property, const Track& keys) {
    Json list = Json::array();
    for (const Key& k : keys) {
        Json key = ToJson(k.v);
        // The time goes in front of the vector's components, which makes each key one flat array.
        // It is rounded to four decimals: frame 25 at 60 per second, 0.416667 s, is written as
        // 0.4167.
        key.insert(key.begin(), std::round(k.t * 10000.0f) / 10000.0f);
        list.push_back(key);
    }
    return {{"path", path}, {"property", property}, {"keys", list}};
}

// A looping track: `pose` at `steps` + 1 evenly spaced points of the cycle (the last equal to
// the first).
Track Loop(float length, int steps, const std::function<Vec3(float)>& pose) {
    Track keys;
    for (int i = 0; i <= steps; ++i) {
        // The modulo sends the last point back to phase 0, so it gets exactly the first pose and
        // the loop closes without the rounding error of a sine at a full turn. With 8 steps and a
        // length of 0.9, key 1 is at 0.1125 s with phase 0.125, and key 8 at 0.9 s with phase 0.
        const float phase = static_cast<float>(i % steps) / static_cast<float>(steps);
        keys.push_back({length * static_cast<float>(i) / static_cast<float>(steps), pose(phase)});
    }
    return keys;
}

// A track through the rest value plus offsets at fractions of `length`.
Track Offsets(float length, Vec3 rest, const std::vector<std::pair<float, Vec3>>& points) {
    Track keys;
    // The offset is added component by component, so a zero offset means the rest pose. Callers
    // that pass {} as `rest` are giving absolute values instead. With a length of 0.5, a point at
    // 0.26 becomes a key at 0.13 s.
    for (const auto& [at, offset] : points) keys.push_back({at * length, rest + offset});
    return keys;
}

// The rest placement of the model's joints.
class Rest {
public:
    // Keeps a reference to the tree and copies nothing, so the tree must outlive this object.
    explicit Rest(const Part& meshRoot) : root_(meshRoot) {}
    Vec3 position(const std::string& path) const { return Get(path).position; }
    Vec3 euler(const std::string& path) const { return Get(path).euler; }

private:
    const Part& Get(const std::string& path) const {
        const Part* part = root_.Find(path);
        // A path without a joint stops the build here, rather than yielding a curve that moves
        // nothing.
        if (!part) throw std::logic_error("no joint " + path);
        return *part;
    }
    const Part& root_;
};

// How a motion of the locomotion blend moves the joints.
struct Gait {
    const char* name;
    // The motion's place in the blend: `x` is matched against MoveHorizontal and `y` against
    // MoveVertical.
    float x;
    float y;
    // Seconds for one full cycle, in which each leg swings forward and back once.
    float length;
    // The swings, `lean` and `twist` are in degrees. The swings and the twist are peaks reached to
    // both sides of rest, while the lean is held through the whole cycle.
    float legSwing;
    float armSwing;
    // How far the hips sink at the lowest point, as a distance; a hovering unit doesn't use it.
    float bob;
    float lean;
    float twist;
    // Side steps: legs open sideways and the hips sway, towards +x for 1.
    float side;
    // Back steps play the stride backwards.
    bool backwards;
};

// Builds one motion of the blend. Which joints get curves depends on the unit alone and not on the
// gait, so all motions of a unit animate the same set and can be mixed joint by joint.
Json Motion(const Gait& g, const UnitLook& u, const Rest& rest) {
    const bool hover = u.hover > 0.0f;
    const float legSwing = hover ? g.legSwing * 0.3f : g.legSwing;
    const float dir = g.backwards ? -1.0f : 1.0f;
    const auto wave = [dir](float p) { return std::sin(kTwoPi * p) * dir; };
    // Runs from 0 to 1 and back twice per cycle, once for each footfall. It peaks at phases 0.25
    // and 0.75, just where `wave` is at its extremes, so the hips are lowest when the legs are
    // furthest apart.
    const auto step = [](float p) { return 0.5f - 0.5f * std::cos(2.0f * kTwoPi * p); };
    // Eight steps put keys on phases 0.25, 0.5 and 0.75, so the peaks and zero crossings of both
    // waves are sampled exactly. A count not divisible by four would flatten the swing.
    constexpr int kSteps = 8;
    Json curves = Json::array();
    const auto loop = [&](const std::string& path, const char* property,
                          const std::function<Vec3(float)>& pose) {
        curves.push_back(Curve(path, property, Loop(g.length, kSteps, pose)));
    };
    const Vec3 hips = rest.position(rig::kHips);
    // A hovering unit has no footfalls: the whole model floats up and down by 0.04 once per cycle,
    // and the hips get constant keys at their rest position.
    if (hover) {
        const Vec3 model = rest.position(rig::kModel);
        loop(rig::kModel, "localPosition", [&](float p) {
            return model + Vec3{0, 0.04f * std::sin(kTwoPi * p), 0};
        });
        loop(rig::kHips, "localPosition", [&](float) { return hips; });
    } else {
        loop(rig::kHips, "localPosition", [&](float p) {
            return hips + Vec3{0.02f * g.side * std::sin(kTwoPi * p), -g.bob * step(p), 0};
        });
    }
    const Vec3 torso = rest.euler(rig::kTorso);
    loop(rig::kTorso, "localEulerAngles", [&](float p) {
        // A hovering unit tilts further in its direction of travel: for an own soldier, Run gives
        // 12 + 6 = 18 degrees and WalkBack -3 - 6 = -9.
        return torso + Vec3{g.lean + (hover ? 6.0f * g.y : 0.0f), g.twist * wave(p),
                            -3.0f * g.side * std::sin(kTwoPi * p)};
    });
    const Vec3 head = rest.euler(rig::kHead);
    loop(rig::kHead, "localEulerAngles", [&](float p) {
        // The head turns against the torso, by the whole twist and half of the gait's lean, which
        // keeps the gaze steadier. The extra hover tilt is not countered.
        return head + Vec3{-g.lean * 0.5f, -g.twist * wave(p), 0};
    });
    for (const float s : {-1.0f, 1.0f}) {
        const std::string& leg = s < 0 ? rig::kLegL : rig::kLegR;
        const Vec3 legRest = rest.euler(leg);
        loop(leg, "localEulerAngles", [&](float p) {
            // Uses the plain sine and the size of `side`, so both side steps move the legs alike;
            // the direction shows only in the hips' sway and the torso's roll. The factor `s`
            // mirrors the two legs.
            const float sideways = 14.0f * std::fabs(g.side) * std::sin(kTwoPi * p) * s;
            // The legs swing in opposition. In Run at phase 0.25 the left leg is at +40 degrees
            // and the right at -40; a hovering unit swings 12 each way around a constant 12.
            return legRest + Vec3{-s * legSwing * wave(p) + (hover ? 12.0f : 0.0f), 0, sideways};
        });
        const std::string& arm = s < 0 ? rig::kArmL : rig::kArmR;
        const Vec3 armRest = rest.euler(arm);
        loop(arm, "localEulerAngles", [&](float p) {
            // The sign is opposite to that of the leg on the same side, so left arm and right leg
            // swing together, as in a natural walk.
            return armRest + Vec3{s * g.armSwing * wave(p), 0, 0};
        });
    }
    return {{"clip", g.name},
            {"position", Json::array({g.x, g.y})},
            {"length", g.length},
            {"curves", curves}};
}

Json MoveState(const UnitLook& u, const Rest& rest) {
    // Two-handed guns barely swing; free hands swing wide.
    const bool twoHanded = !HeldInHand(u.weapon) && u.weapon != Weapon::Gauntlets && !u.shield;
    const float walkArms = twoHanded ? 4.0f : 18.0f;
    const float runArms = twoHanded ? 7.0f : 32.0f;
    // Enemies stoop 4 degrees more, but only in Walk and Run; the other gaits don't add it.
    const float lean = u.enemy ? 4.0f : 0.0f;
    // The columns follow Gait's fields in order. Idle sits at the centre of the blend and Walk
    // halfway to Run, so a forward input of 0.75 lies midway between those two.
    const std::vector<Gait> gaits = {
        {"Idle", 0, 0, 2.0f, 0, 2.0f, 0.006f, 0, 0, 0, false},
        {"Walk", 0, 0.5f, 0.9f, 24, walkArms, 0.025f, 4 + lean, 4, 0, false},
        {"Run", 0, 1, 0.62f, 40, runArms, 0.045f, 12 + lean, 6, 0, false},
        {"WalkBack", 0, -1, 0.9f, 22, walkArms, 0.025f, -3, 3, 0, true},
        {"StepLeft", -1, 0, 0.8f, 0, walkArms * 0.5f, 0.02f, 0, 0, -1, false},
        {"StepRight", 1, 0, 0.8f, 0, walkArms * 0.5f, 0.02f, 0, 0, 1, false},
    };
    Json motions = Json::array();
    for (const Gait& g : gaits) motions.push_back(Motion(g, u, rest));
    return {{"name", "Move"},
            {"loop", true},
            {"blend", {{"x", "MoveHorizontal"}, {"y", "MoveVertical"}, {"motions", motions}}}};
}

// Falls over (own soldiers backwards, enemies forwards), arms flung, and settles on the ground.
Json DieState(const UnitLook& u, const Rest& rest) {
    constexpr float kLength = 1.0f;
    const float fall = u.enemy ? 88.0f : -88.0f;
    const Vec3 model = rest.position(rig::kModel);
    const float lying = -0.02f;
    Json curves = Json::array();
    // The rest value is {}, so these are absolute angles. The body tips slowly, passes the final
    // angle by 5% at 0.6, rebounds to 95% and settles: 92.4, 83.6, then 88 degrees in size.
    curves.push_back(Curve(rig::kModel, "localEulerAngles",
                           Offsets(kLength, {},
                                   {{0, {}},
                                    {0.15f, {fall * 0.08f, 0, 0}},
                                    {0.45f, {fall * 0.7f, 0, 0}},
                                    {0.6f, {fall * 1.05f, 0, 0}},
                                    {0.72f, {fall * 0.95f, 0, 0}},
                                    {0.85f, {fall, 0, 0}}})));
    // Subtracting `model.y` cancels the rest height that Offsets adds, so the model ends at the
    // same height however high it stood or hovered: y is -0.02 at 0.6 and -0.06 at the end.
    curves.push_back(Curve(rig::kModel, "localPosition",
                           Offsets(kLength, model,
                                   {{0, {}},
                                    {0.3f, {0, -model.y * 0.3f, 0}},
                                    {0.6f, {0, lying - model.y, 0}},
                                    {1, {0, lying - 0.04f - model.y, 0}}})));
    // Moves a joint to `to`, relative to rest: 80% of the way by half time, all of it by 0.7, then
    // held to the end while the body settles.
    const auto swing = [&](const std::string& path, Vec3 to) {
        curves.push_back(Curve(
            path, "localEulerAngles",
            Offsets(kLength, rest.euler(path), {{0, {}}, {0.5f, to * 0.8f}, {0.7f, to}, {1, to}})));
    };
    const float away = u.enemy ? 1.0f : -1.0f;
    // Taking off half the rest angle leaves the arm halfway between its hold on the weapon and
    // hanging free. An own soldier's arm resting at -60 gets an offset of -40 + 30 = -10 and ends
    // at -70.
    swing(rig::kArmL, {away * 40.0f - rest.euler(rig::kArmL).x * 0.5f, 0, -35});
    swing(rig::kArmR, {away * 40.0f - rest.euler(rig::kArmR).x * 0.5f, 0, 35});
    swing(rig::kLegL, {-25, 0, -8});
    swing(rig::kLegR, {-10, 0, 10});
    swing(rig::kHead, {away * 20.0f, 15, 0});
    // Here the whole rest angle is taken off, so the torso ends at 10 degrees either way whatever
    // its stance was.
    swing(rig::kTorso, {away * 10.0f - rest.euler(rig::kTorso).x, 0, 0});
    return {{"name", "Die"},
            {"length", kLength},
            {"events", Json::array({{{"function", "DieOver"}, {"normalizedTime", 1}}})},
            {"curves", curves}};
}

// The attack motion. Keys at fractions of the clip; `f` is the fraction where the shot leaves.
Json ShootCurves(const UnitLook& u, const BuiltModel& built, const Rest& rest) {
    const float L = u.shootLength;
    // The keys below are placed around `f`, and AttackFinish is raised at the same fraction, so
    // pose and event move together when `fireAt` changes. The Shoot state loops, so each track
    // must end on the value it starts with.
    const float f = u.fireAt;
    Json curves = Json::array();
    const auto turn = [&](const std::string& path, std::vector<std::pair<float, Vec3>> points) {
        curves.push_back(
            Curve(path, "localEulerAngles", Offsets(L, rest.euler(path), std::move(points))));
    };
    const auto move = [&](const std::string& path, std::vector<std::pair<float, Vec3>> points) {
        curves.push_back(
            Curve(path, "localPosition", Offsets(L, rest.position(path), std::move(points))));
    };
    const Vec3 none{};
    switch (u.action) {
        case Action::Fire:
            // The weapon stays still until the shot, jerks back within 6% of the clip and slides
            // home by f + 0.35, so the keys stay in order only while `f` is below 0.65. With f =
            // 0.2 and a 0.5 s clip they fall at 0, 0.1, 0.13, 0.275 and 0.5 s.
            move(built.weaponPath, {{0, none},
                                    {f, none},
                                    {f + 0.06f, {0, 0.01f, -0.06f}},
                                    {f + 0.35f, none},
                                    {1, none}});
            turn(rig::kTorso, {{0, none}, {f, none}, {f + 0.06f, {-5, 0, 0}}, {1, none}});
            turn(rig::kArmR, {{0, none}, {f, none}, {f + 0.06f, {-6, 0, 0}}, {1, none}});
            break;
        case Action::Spray:
            // Continuous fire doesn't follow `f`: the weapon shakes back four times per cycle at
            // fixed eighths, alternately a little up and a little down.
            move(built.weaponPath, {{0, none},
                                    {0.125f, {0, 0.005f, -0.025f}},
                                    {0.25f, none},
                                    {0.375f, {0, -0.005f, -0.025f}},
                                    {0.5f, none},
                                    {0.625f, {0, 0.005f, -0.025f}},
                                    {0.75f, none},
                                    {0.875f, {0, -0.005f, -0.025f}},
                                    {1, none}});
            turn(rig::kTorso, {{0, {-2, 0, 0}}, {0.5f, {-3, 2, 0}}, {1, {-2, 0, 0}}});
            break;
        case Action::Lob:
            // The barrel rises to its aim by `f` and drops back after the shot while the torso
            // rocks further back. The return key at 0.85 needs `f` below 0.75.
            turn(built.weaponPath, {{0, none},
                                    {f * 0.6f, {-20, 0, 0}},
                                    {f, {-24, 0, 0}},
                                    {f + 0.1f, {-14, 0, 0}},
                                    {0.85f, none},
                                    {1, none}});
            turn(rig::kTorso, {{0, none}, {f, {-4, 0, 0}}, {f + 0.1f, {-9, 0, 0}}, {1, none}});
            break;
        case Action::Throw:
            // The arm winds up to +75 and whips through to -120 in the last 30% before the
            // release. With f = 0.5 that is 195 degrees between fractions 0.35 and 0.5, so a small
            // `f` makes the throw very abrupt.
            turn(rig::kArmR, {{0, none},
                              {f * 0.7f, {75, 0, 0}},
                              {f, {-120, 0, 0}},
                              {f + 0.15f, {-70, 0, 0}},
                              {1, none}});
            turn(rig::kTorso, {{0, none}, {f * 0.7f, {-6, -25, 0}}, {f, {12, 20, 0}}, {1, none}});
            // The bomb leaves the hand and a new one is drawn from the sack.
            curves.push_back(Curve(built.weaponPath, "localScale",
                                   Offsets(L, {},
                                           {{0, {1, 1, 1}},
                                            {f, {1, 1, 1}},
                                            {f + 0.02f, {0, 0, 0}},
                                            {0.8f, {0, 0, 0}},
                                            {0.95f, {1, 1, 1}}})));
            break;
        case Action::Cast:
            // Both arms rise together by 0.8 of `f`, then the right one thrusts down as the torso
            // tips from -8 to +10, so the gesture lands at the moment of the shot.
            turn(rig::kArmR, {{0, none}, {f * 0.8f, {-95, 0, 0}}, {f, {-40, 0, 0}}, {1, none}});
            turn(rig::kArmL, {{0, none}, {f * 0.8f, {-60, 0, -30}}, {f, {-80, 0, -10}}, {1, none}});
            turn(rig::kTorso, {{0, none}, {f * 0.8f, {-8, 0, 0}}, {f, {10, 0, 0}}, {1, none}});
            break;
        case Action::Swing:
            turn(rig::kArmR, {{0, none},
                              {f * 0.75f, {-130, 0, 0}},
                              {f, {10, 0, 0}},
                              {f + 0.15f, {15, 0, 0}},
                              {1, none}});
            turn(rig::kTorso, {{0, none}, {f * 0.75f, {-8, -15, 0}}, {f, {15, 10, 0}}, {1, none}});
            break;
        case Action::Bash:
            // The left arm and the torso draw back together and drive forward to peak at `f`; the
            // right arm gets no curve in this layer.
            turn(rig::kArmL, {{0, none}, {f * 0.7f, {15, 0, 0}}, {f, {-25, 0, 0}}, {1, none}});
            turn(rig::kTorso, {{0, none}, {f * 0.7f, {-6, 0, 0}}, {f, {14, 0, 0}}, {1, none}});
            break;
        case Action::Brace:
            turn(rig::kArmR, {{0, none}, {f * 0.6f, {25, 0, 0}}, {f, {-45, 10, 0}}, {1, none}});
            turn(rig::kArmL, {{0, none}, {f * 0.6f, {-30, 0, 0}}, {f, {20, 0, 0}}, {1, none}});
            turn(rig::kTorso, {{0, none}, {f * 0.6f, {0, -15, 0}}, {f, {8, 20, 0}}, {1, none}});
            break;
    }
    return curves;
}

// Shared by units and mortars, which differ only in `curves`; those must be built for the same
// `shootLength`. Playback speed follows Multiplier, so the length and the event fractions describe
// the clip at a multiplier of 1.
Json ShootState(const UnitLook& u, Json curves) {
    return {{"name", "Shoot"},
            {"length", u.shootLength},
            {"loop", true},
            {"speedParameter", "Multiplier"},
            {"events", Json::array({{{"function", "AttackFinish"}, {"normalizedTime", u.fireAt}},
                                    {{"function", "AttackOver"}, {"normalizedTime", 1}}})},
            {"curves", std::move(curves)},
            {"transitions",
             Json::array(
                 {{{"to", "Ready"},
                   {"conditions", Json::array({{{"parameter", "Shoot"}, {"equals", false}}})}}})}};
}

// The charger's dash: 20 frames crouched, 70 frames lunging with the shoulder forward, 10
// frames back up (the frames of its dash at 60 per second).
Json AttackState(const Rest& rest) {
    constexpr float kLength = 100.0f / 60.0f;
    // Turns a frame of the 100-frame dash into a fraction of the clip; Offsets multiplies it back
    // into seconds, so frame 15 lands at 0.25 s.
    const auto at = [](float frame) { return frame / 100.0f; };
    Json curves = Json::array();
    const auto turn = [&](const std::string& path, std::vector<std::pair<float, Vec3>> points) {
        curves.push_back(
            Curve(path, "localEulerAngles", Offsets(kLength, rest.euler(path), std::move(points))));
    };
    const Vec3 none{};
    const Vec3 hips = rest.position(rig::kHips);
    // The hips drop for the crouch, then rise partly and shift forward. As for the torso and arms,
    // equal keys at frames 25 and 88 hold the lunge pose between them.
    curves.push_back(Curve(rig::kHips, "localPosition",
                           Offsets(kLength, hips,
                                   {{0, none},
                                    {at(15), {0, -0.07f, 0}},
                                    {at(25), {0, -0.03f, 0.04f}},
                                    {at(88), {0, -0.03f, 0.04f}},
                                    {1, none}})));
    turn(rig::kTorso, {{0, none},
                       {at(15), {28, 0, 0}},
                       {at(25), {38, -20, 0}},
                       {at(88), {38, -20, 0}},
                       {1, none}});
    turn(rig::kArmL, {{0, none},
                      {at(20), {-30, 0, 0}},
                      {at(25), {-85, 30, 0}},
                      {at(88), {-85, 30, 0}},
                      {1, none}});
    turn(rig::kArmR,
         {{0, none}, {at(20), {20, 0, 0}}, {at(25), {30, 0, 0}}, {at(88), {30, 0, 0}}, {1, none}});
    // Running legs through the lunge.
    for (const float s : {-1.0f, 1.0f}) {
        std::vector<std::pair<float, Vec3>> stride = {{0, none}, {at(15), {-25 * s, 0, 0}}};
        for (int i = 0; i < 8; ++i) {
            // Eight alternating extremes, 8 frames apart, at frames 25, 33 and so on to 81. All
            // come before the lunge pose is released at frame 88, and the sign of `s` keeps the
            // legs opposed.
            stride.push_back(
                {at(25 + 8.0f * static_cast<float>(i)), {(i % 2 == 0 ? 45.0f : -45.0f) * s, 0, 0}});
        }
        stride.push_back({1, none});
        turn(s < 0 ? rig::kLegL : rig::kLegR, stride);
    }
    // The way back to Ready has an exit time and no condition, so the dash plays to its end once
    // started, unlike Shoot, which leaves when its bool turns false.
    return {{"name", "Attack"},
            {"length", kLength},
            {"curves", curves},
            {"transitions", Json::array({{{"to", "Ready"}, {"exitTime", 1}}})}};
}

// Both controllers declare this same set, although the mortar's states refer only to Shoot and
// Multiplier. Multiplier defaults to 1 so that shooting runs at normal speed until it is set.
Json Parameters() {
    return Json::array({{{"name", "Shoot"}, {"type", "bool"}},
                        {{"name", "Die"}, {"type", "bool"}},
                        {{"name", "Multiplier"}, {"type", "float"}, {"default", 1}},
                        {{"name", "MoveHorizontal"}, {"type", "float"}},
                        {{"name", "MoveVertical"}, {"type", "float"}},
                        {{"name", "Attack"}, {"type", "trigger"}}});
}

Json When(const char* parameter, bool value) {
    return Json::array({{{"parameter", parameter}, {"equals", value}}});
}

// Waits without curves, so this state itself moves no joint.
Json ReadyState() {
    return {{"name", "Ready"},
            {"transitions", Json::array({{{"to", "Shoot"}, {"conditions", When("Shoot", true)}}})}};
}

}  // namespace

Json ModelController(const UnitLook& u, const BuiltModel& built, const Part& meshRoot) {
    const Rest rest(meshRoot);
    // Dead has no curves either. The Die bool switches both layers at once, so the shooting or
    // dashing pose is dropped while the lower layer plays the fall.
    Json upperStates =
        Json::array({ReadyState(), ShootState(u, ShootCurves(u, built, rest)), {{"name", "Dead"}}});
    Json upperAny = Json::array({{{"to", "Dead"}, {"conditions", When("Die", true)}}});
    // Only units with gauntlets can dash. For others the Attack parameter is still declared but no
    // transition reads it. Its condition names no value to compare with, as Attack is a trigger
    // and not a bool.
    if (u.weapon == Weapon::Gauntlets) {
        upperStates.push_back(AttackState(rest));
        upperAny.push_back(
            {{"to", "Attack"}, {"conditions", Json::array({{{"parameter", "Attack"}}})}});
    }
    return {
        {"parameters", Parameters()},
        {"layers",
         Json::array(
             {{{"name", "Base Layer"},
               {"states", Json::array({MoveState(u, rest), DieState(u, rest)})},
               {"anyStateTransitions",
                Json::array({{{"to", "Die"}, {"conditions", When("Die", true)}}})}},
              {{"name", "Upper"}, {"states", upperStates}, {"anyStateTransitions", upperAny}}})}};
}

Json MortarController(const UnitLook& u) {
    const float f = u.fireAt;
    // The rest value is {}, so the keys are absolute: 0.1 back along z within 5% of the clip, then
    // a slow return by f + 0.4, which needs `f` below 0.6. With f = 0.2 and a 2 s clip the recoil
    // starts at 0.4 s, peaks at 0.5 s and is over at 1.2 s.
    const Track recoil = Offsets(
        u.shootLength, {}, {{0, {}}, {f, {}}, {f + 0.05f, {0, 0, -0.1f}}, {f + 0.4f, {}}, {1, {}}});
    // Uses the same fractions as the recoil, so the tilt and the push back peak and fade together;
    // change both at once.
    const Track kick = Offsets(
        u.shootLength, {}, {{0, {}}, {f, {}}, {f + 0.05f, {-8, 0, 0}}, {f + 0.4f, {}}, {1, {}}});
    Json curves =
        Json::array({Curve("", "localPosition", recoil), Curve("", "localEulerAngles", kick)});
    return {{"parameters", Parameters()},
            {"layers",
             Json::array(
                 {{{"name", "Base Layer"},
                   {"states", Json::array({ReadyState(), ShootState(u, std::move(curves))})}}})}};
}

}  // namespace modelgen
