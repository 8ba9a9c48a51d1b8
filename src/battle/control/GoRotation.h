// GoRotation: spins its object about its own vertical axis at 90 degrees per second of game time
// (decoration in templates).
#pragma once

#include "engine/core/Component.h"

class GoRotation : public engine::Component {
    QV_TYPE(GoRotation)

public:
    static constexpr float kDegreesPerSecond = 90.0f;

    void Update() override;
};
