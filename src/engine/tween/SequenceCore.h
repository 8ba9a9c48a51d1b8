// The engine side of a sequence: a timeline of nested tweens, intervals and callbacks, played as
// one tween (with its own delay, loops and ease). Nested tweens read their start values when the
// sequence first reaches them; looping back rewinds them to those values.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    float LoopDuration() const override { return duration_; }

    // Building. Every addition remembers where it starts, which is where Join puts the next one.
    void Append(std::unique_ptr<TweenCore> tween);
    void Join(std::unique_ptr<TweenCore> tween);
    void Insert(float at, std::unique_ptr<TweenCore> tween);
    void AppendInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float at, std::function<void()> callback);

    void Rewind() override;

private:
    struct Item {
        float start = 0.0f;
        // Seconds from the start to the end of a nested tween (its delay and loops included).
        float span = 0.0f;
        std::unique_ptr<TweenCore> tween;
        std::function<void()> callback;
        // The position inside the item last applied; negative while never reached.
        float at = -1.0f;
        // This loop: the callback ran, or the nested tween completed.
        bool done = false;
        // The nested tween's target is gone; it is skipped from now on.
        bool dead = false;
    };

    void Add(float at, Item item);
    void Seek(double position, bool callbacks) override;
    // Plays the sequence time from `from` to `to` (forwards or backwards) through the items.
    void Traverse(float from, float to, bool callbacks);
    void Apply(Item& item, float at, bool forward, bool callbacks);
    // The sequence time of a loop point: the eased (and for yoyo mirrored) progress.
    float TimeOf(float progress) const;
    void ClearLoopFlags();

    std::vector<Item> items_;
    float duration_ = 0.0f;
    float lastStart_ = 0.0f;
    // The loop and the sequence time last applied.
    int64_t loop_ = 0;
    float time_ = 0.0f;
};

}  // namespace engine
