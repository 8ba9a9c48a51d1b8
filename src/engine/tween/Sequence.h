// Sequences: timelines of tweens, intervals and callbacks that play as one tween, with their own
// delay, loops, ease (Linear by default) and callbacks. A tween added to a sequence belongs to it
// from then on (its own handle goes inert); it must be added in the frame it was made, before it
// has moved. A sequence is built before it first moves; additions after that are refused.
//
//   Sequence s = Sequence::Create();
//   s.Append(Tween::ScaleY(arrow, 1.5f, 0.22f)).Append(Tween::ScaleY(arrow, 1.1f, 0.16f))
//       .AppendInterval(0.46f).SetLoops(-1);
//   s.Pause();
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class SequenceCore;

class Sequence final : public TweenOptions<Sequence> {
public:
    Sequence() = default;

    // A new, empty sequence in the current world; it plays at once.
    static Sequence Create();

    // Adds `tween` (a Tween or a Sequence) at the end.
    Sequence& Append(const TweenHandle& tween);
    // Adds `tween` where the last addition started, so both play together.
    Sequence& Join(const TweenHandle& tween);
    // Adds `tween` at `at` seconds from the sequence's start.
    Sequence& Insert(float at, const TweenHandle& tween);
    // Adds empty time at the end.
    Sequence& AppendInterval(float seconds);
    // Adds a callback at the end, or at `at` seconds. Callbacks run when played forwards,
    // once per loop.
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    using TweenOptions::TweenOptions;
    // The sequence while it can still be built; null (and logged when it has started) otherwise.
    SequenceCore* Building() const;
    // Takes `tween` out of the manager to nest it in `into`; null when it cannot be nested.
    static std::unique_ptr<TweenCore> Take(const TweenHandle& tween, const SequenceCore& into);
};

}  // namespace engine
