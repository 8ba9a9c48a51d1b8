// Test components that receive animation events and record them: EventProbe takes the events
// "Hit", "Text", "Number" and "Amount"; LoudProbe, derived from it, overrides "Hit".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace anim_test {

class EventProbe : public engine::Component {
    QV_TYPE(EventProbe)

public:
    void Hit();
    void Text(const std::string& text);
    void Number(int32_t number);
    void Amount(float amount);

    int Count(const std::string& call) const;

    std::vector<std::string> calls;
    // Runs inside "Hit" and "Text", so a test can act from within an event.
    std::function<void()> onEvent;
    float alpha = 1.0f;
};

class LoudProbe final : public EventProbe {
    QV_TYPE(LoudProbe)

public:
    void LoudHit();
};

}  // namespace anim_test
