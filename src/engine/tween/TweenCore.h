// The engine side of one tween or sequence: its settings, its timeline (delay, loops, yoyo, ease)
// and its callbacks. Game code holds Tween and Sequence handles; the TweenManager owns the cores
// and steps them.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType : uint8_t {
    // Every loop plays from the start values to the end values.
    Restart,
    // Odd loops play backwards, so an even loop count ends at the start values.
    Yoyo,
};

class TweenCore {
public:
    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    float delay = 0.0f;
    // -1: endless.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    // Steps with the unscaled frame time, so it plays while the time scale is 0.
    bool unscaled = false;
    // The end value is an offset from the start value.
    bool relative = false;
    bool paused = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // The object the tween belongs to: once it is destroyed the tween ends without callbacks.
    void SetTarget(Object* target);
    Object* target() const { return target_.get(); }
    bool hasTarget() const { return hasTarget_; }
    bool TargetAlive() const { return !hasTarget_ || target_.get() != nullptr; }

    // State.
    // Seconds played, the delay included.
    double elapsed = 0.0;
    // The start values have been read (the first step after the delay).
    bool started = false;
    // Its completion runs; a second completion is not started.
    bool completing = false;
    // Released by the manager (killed, completed or its target gone): it moves no further.
    bool killed = false;

    // Seconds of one loop.
    virtual float LoopDuration() const = 0;
    // Seconds from the end of the delay to the end of the last loop; infinite for endless loops
    // (except for a tween of no length, which has nothing to repeat).
    double FullDuration() const;
    // Where the tween stands after `elapsed` seconds, clamped to its end.
    double PositionAt(double seconds) const;

    // Moves the timeline to `position` seconds after the delay, reading the start values first
    // when it has not started. With `callbacks`, update and completion callbacks of nested
    // tweens and the callbacks of a sequence run on the way. False when the target is gone.
    bool Goto(double position, bool callbacks);
    // Puts the start values back and the timeline to its start (nothing for a tween that has not
    // started).
    virtual void Rewind() = 0;

    // Runs a callback, logging what it throws.
    static void Call(const std::function<void()>& callback, const char* what);

protected:
    // The loop a position falls in and the progress inside it before easing, mirrored for the
    // backward loops of a yoyo. Positions on a loop boundary end the earlier loop.
    struct LoopPoint {
        int64_t loop;
        float progress;
    };
    LoopPoint Locate(double position) const;

private:
    virtual void Seek(double position, bool callbacks) = 0;

    Ref<Object> target_;
    bool hasTarget_ = false;
};

}  // namespace engine
