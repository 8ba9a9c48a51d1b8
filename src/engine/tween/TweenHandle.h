// Handles to tweens and sequences. A handle is a weak value: copying it copies the reference,
// and once its tween is killed, completed, nested in a sequence or gone with its world, every
// call on it does nothing and its queries read false or 0.
//
// TweenOptions gives both kinds of handle the chainable settings:
//
//   Tween::LocalMoveY(label, 150.0f, 0.8f).SetRelative().SetEase(Ease::OutQuad);
//   Tween::Scale(dot, 1.6f, 0.1f).SetLoops(2, LoopType::Yoyo).SetDelay(0.2f);
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Object;

class TweenHandle {
public:
    TweenHandle() = default;

    // Running: not killed, not completed, not nested in a sequence.
    bool IsActive() const;
    // Running and not paused (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    // Seconds of one loop, or of every loop (infinite for endless loops); 0 when inert.
    float Duration(bool includeLoops = true) const;

    // Ends the tween. With `complete` it first jumps to its end values (for endless loops, the
    // end of the current loop) and runs its completion callback; without, it stops where it is
    // and no callback runs. A tween whose target is gone ends silently either way.
    void Kill(bool complete = false) const;
    void Pause() const;
    void Play() const;
    // Back to the start values and the start of the delay, playing.
    void Restart() const;

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
        return a.slot_ == b.slot_ && a.serial_ == b.serial_;
    }

protected:
    TweenHandle(uint32_t slot, uint32_t serial) : slot_(slot), serial_(serial) {}
    TweenCore* core() const;

    void ApplyEase(Ease ease);
    void ApplyLoops(int loops, LoopType type);
    void ApplyDelay(float seconds);
    void ApplyUpdate(bool unscaledTime);
    void ApplyRelative(bool relative);
    void ApplyTarget(Object* target);
    void ApplyOnComplete(std::function<void()> callback);
    void ApplyOnUpdate(std::function<void()> callback);

private:
    friend class Sequence;
    uint32_t slot_ = 0;
    uint32_t serial_ = 0;
};

template <class Self>
class TweenOptions : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    // The default is OutQuad for tweens and Linear for sequences.
    Self& SetEase(Ease ease) { return ApplyEase(ease), self(); }
    // `loops` plays (-1: endless; 0 counts as 1).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return ApplyLoops(loops, type), self();
    }
    // Seconds to wait before the first loop (only then).
    Self& SetDelay(float seconds) { return ApplyDelay(seconds), self(); }
    // With true the tween steps with the unscaled frame time, so it plays at time scale 0.
    Self& SetUpdate(bool unscaledTime) { return ApplyUpdate(unscaledTime), self(); }
    // The end value is added to the start value read when the tween starts.
    Self& SetRelative(bool relative = true) { return ApplyRelative(relative), self(); }
    // Binds the tween to an object: when it is destroyed the tween ends silently. Transform
    // tweens are bound to their transform already.
    Self& SetTarget(Object* target) { return ApplyTarget(target), self(); }
    // Runs once when the last loop ends (or on Kill(true)); not when killed or silenced.
    Self& OnComplete(std::function<void()> callback) {
        return ApplyOnComplete(std::move(callback)), self();
    }
    // Runs after every step that moved the tween.
    Self& OnUpdate(std::function<void()> callback) {
        return ApplyOnUpdate(std::move(callback)), self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace engine
