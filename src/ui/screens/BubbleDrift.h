// BubbleDrift: how the navigation bar's floating bubble crosses the screen in one pass. It
// slows from 150 units a second by 12 a second and, once at 40 or below, keeps a steady 30;
// meanwhile it swings up and down on a sine of 1.5 radians a second whose amplitude, 65 to 95
// units, is drawn per pass. The waits before and after a pass grow with the claims of the day.
#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

class BubbleDrift {
public:
    static constexpr float kStartSpeed = 150.0f;
    static constexpr float kSlowDown = 12.0f;
    static constexpr float kSlowestSpeed = 40.0f;
    static constexpr float kSteadySpeed = 30.0f;
    static constexpr float kSwingSpeed = 1.5f;
    static constexpr float kBaseRange = 80.0f;
    static constexpr float kRangeSpread = 15.0f;
    // How far past the screen's edge, beyond the bubble's width, a pass ends.
    static constexpr float kEdgeMargin = 50.0f;

    // Seconds before and after a pass once `claims` rewards were claimed today.
    static float WaitBefore(int32_t claims);
    static float WaitAfter(int32_t claims);

    // A pass whose swing amplitude is 80 + `spread` x 0.15 units (`spread` from -100 to 100).
    explicit BubbleDrift(int32_t spread);

    // One frame of `deltaTime` seconds: the bubble's offset from where the pass began,
    // rightwards from the left side, leftwards from the right side.
    engine::Vector3 Step(float deltaTime, bool fromLeft);

    float speed() const { return speed_; }
    float range() const { return range_; }

private:
    float speed_ = kStartSpeed;
    float angle_ = 0.0f;
    float range_;
    float travelled_ = 0.0f;
};
