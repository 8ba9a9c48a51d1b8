/*
 * Accumulates a bubble's pass frame by frame as an offset from its start, and picks the waits
 * around it by claim count.
 */
#include "ui/screens/BubbleDrift.h"

#include <cmath>

namespace {
// The day's claims up to which the short waits hold, and then the middle ones.
constexpr int32_t kFewClaims = 15;
constexpr int32_t kSomeClaims = 30;

float ByClaims(int32_t claims, float few, float some, float many) {
    // Both bounds are inclusive: before a pass, 15 claims still wait 3 seconds, 16 wait 5 and 31
    // wait 7.
    if (claims <= kFewClaims) return few;
    return claims <= kSomeClaims ? some : many;
}
}  // namespace

float BubbleDrift::WaitBefore(int32_t claims) {
    return ByClaims(claims, 3.0f, 5.0f, 7.0f);
}

float BubbleDrift::WaitAfter(int32_t claims) {
    return ByClaims(claims, 5.0f, 8.0f, 15.0f);
}

BubbleDrift::BubbleDrift(int32_t spread)
    : range_(kBaseRange + static_cast<float>(spread) * 0.01f * kRangeSpread) {}

engine::Vector3 BubbleDrift::Step(float deltaTime, bool fromLeft) {
    // Read before the angle advances, so a pass starts at height 0.
    const float y = std::sin(angle_) * range_;
    angle_ += kSwingSpeed * deltaTime;
    speed_ = speed_ > kSlowestSpeed ? speed_ - kSlowDown * deltaTime : kSteadySpeed;
    travelled_ += fromLeft ? speed_ * deltaTime : -speed_ * deltaTime;
    return engine::Vector3(travelled_, y, 0.0f);
}
