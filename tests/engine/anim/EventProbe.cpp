/*
 * Registers the probe components and their event handlers with the engine, then appends a line to
 * calls for each event received, which tests read directly or tally with Count.
 */
#include "engine/anim/EventProbe.h"

#include <algorithm>

#include "engine/anim/AnimationEvents.h"

namespace anim_test {

QV_REGISTER_TYPE(EventProbe, engine::Component);
QV_REGISTER_TYPE(LoudProbe, EventProbe);
QV_ANIMATION_EVENT(EventProbe, Hit);
QV_ANIMATION_EVENT(EventProbe, Text);
QV_ANIMATION_EVENT(EventProbe, Number);
QV_ANIMATION_EVENT(EventProbe, Amount);
// Written out because the event and the method have different names: "Hit" on a LoudProbe leads to
// LoudHit.
static const engine::AnimationEventRegistrar loudHit("Hit", &LoudProbe::LoudHit);

void EventProbe::Hit() {
    calls.push_back("Hit");
    if (onEvent) onEvent();
}

void EventProbe::Text(const std::string& text) {
    calls.push_back("Text:" + text);
    if (onEvent) onEvent();
}

void EventProbe::Number(int32_t number) {
    calls.push_back("Number:" + std::to_string(number));
}

void EventProbe::Amount(float amount) {
    // std::to_string writes six decimals, so 0.5 is recorded as "Amount:0.500000".
    calls.push_back("Amount:" + std::to_string(amount));
}

int EventProbe::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void LoudProbe::LoudHit() {
    calls.push_back("LoudHit");
}

}  // namespace anim_test
