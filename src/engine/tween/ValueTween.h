// Tweens of one value from its start (read when the tween starts) to an end value: the shared
// interpolation of ValueTween, and FunctionTween, which reaches its value through a getter and a
// setter (the generic tweens, and the fades and colour tweens other modules build on them).
#pragma once

#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace tween_values {
inline float Interpolate(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) {
    return Vector2::LerpUnclamped(a, b, t);
}
inline Vector3 Interpolate(const Vector3& a, const Vector3& b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
inline Color Interpolate(const Color& a, const Color& b, float t) {
    return Color::LerpUnclamped(a, b, t);
}
inline Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}

// The end value of a relative tween.
template <class T>
T Offset(const T& start, const T& by) {
    return start + by;
}
// A relative rotation turns further by `by`, in the object's own axes.
inline Quaternion Offset(const Quaternion& start, const Quaternion& by) {
    return start * by;
}
}  // namespace tween_values

template <class T>
class ValueTween : public TweenCore {
public:
    explicit ValueTween(const T& to, float duration) : to_(to), duration_(duration) {}

    float LoopDuration() const override { return duration_; }

    void Rewind() override {
        if (started) Write(start_);
    }

protected:
    // Called only while the target is alive.
    virtual T Read() const = 0;
    virtual void Write(const T& value) = 0;

private:
    void Seek(double position, bool) override {
        if (!started) {
            start_ = Read();
            end_ = relative ? tween_values::Offset(start_, to_) : to_;
            started = true;
        }
        const LoopPoint point = Locate(position);
        Write(tween_values::Interpolate(start_, end_, EaseValue(ease, point.progress)));
    }

    T to_;
    T start_{};
    T end_{};
    float duration_;
};

template <class T>
class FunctionTween final : public ValueTween<T> {
public:
    FunctionTween(std::function<T()> getter, std::function<void(const T&)> setter, const T& to,
                  float duration)
        : ValueTween<T>(to, duration), getter_(std::move(getter)), setter_(std::move(setter)) {}

private:
    T Read() const override { return getter_ ? getter_() : T{}; }
    void Write(const T& value) override {
        if (setter_) setter_(value);
    }

    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
};

}  // namespace engine
