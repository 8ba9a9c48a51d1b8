/*
 * Plays nested tweens and callbacks against one sequence time in seconds. Building only records
 * items and stretches duration_; the first Seek sorts them and marks the sequence started. From
 * then on Seek turns a position into a loop and an eased time, Traverse walks the items between
 * the last time and the new one, and Apply moves each nested tween. loop_ and time_ hold where the
 * last walk ended, so they must change together with the items.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"

namespace engine {
namespace {

// A nested tween plays its loops inside the sequence's timeline, so an endless one plays once.
float SpanOf(TweenCore& tween) {
    // Must come before FullDuration, which is infinite for endless loops and would make the whole
    // sequence endless.
    if (tween.loops < 0) {
        Log::Warning("Tween: a tween with endless loops inside a sequence plays one loop");
        tween.loops = 1;
    }
    return tween.delay + static_cast<float>(tween.FullDuration());
}

}  // namespace

void SequenceCore::Add(float at, Item item) {
    at = std::max(at, 0.0f);
    item.start = at;
    lastStart_ = at;
    // Overlapping items lengthen the sequence only past its end: a 1 s item at 0.5 in a 1 s
    // sequence gives 1.5.
    duration_ = std::max(duration_, at + item.span);
    items_.push_back(std::move(item));
}

void SequenceCore::Append(std::unique_ptr<TweenCore> tween) {
    Insert(duration_, std::move(tween));
}

void SequenceCore::Join(std::unique_ptr<TweenCore> tween) {
    Insert(lastStart_, std::move(tween));
}

void SequenceCore::Insert(float at, std::unique_ptr<TweenCore> tween) {
    Item item;
    item.span = SpanOf(*tween);
    item.tween = std::move(tween);
    Add(at, std::move(item));
}

void SequenceCore::AppendInterval(float seconds) {
    // After an interval, Join starts where the interval began: with 2 s built and 1 s added, at 2
    // and not at 3.
    lastStart_ = duration_;
    duration_ += std::max(seconds, 0.0f);
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    InsertCallback(duration_, std::move(callback));
}

void SequenceCore::InsertCallback(float at, std::function<void()> callback) {
    Item item;
    item.callback = std::move(callback);
    Add(at, std::move(item));
}

float SequenceCore::TimeOf(float progress) const {
    // Overshooting eases can give a time below 0 or beyond duration_; Traverse limits it per item.
    return duration_ * EaseValue(ease, progress);
}

void SequenceCore::Seek(double position, bool callbacks) {
    if (!started) {
        // Traverse stops at the first item that starts later, so it needs this order. The stable
        // sort keeps items with equal starts in the order they were added.
        std::stable_sort(items_.begin(), items_.end(),
                         [](const Item& a, const Item& b) { return a.start < b.start; });
        started = true;
    }
    const LoopPoint point = Locate(position);
    if (point.loop != loop_) {
        // Finish the loop being played, then go to where the new loop begins: back to the start
        // (restart), or on from the turning point (yoyo), without callbacks on the way.
        const bool yoyo = loopType == LoopType::Yoyo;
        // An odd yoyo loop runs backwards and so finishes at 0.
        const float end = yoyo && loop_ % 2 == 1 ? 0.0f : duration_;
        Traverse(time_, end, callbacks);
        // A callback on the way may have killed the sequence, which must then move no further.
        if (killed) return;
        const float begin = yoyo && point.loop % 2 == 1 ? duration_ : 0.0f;
        Traverse(end, begin, false);
        ClearLoopFlags();
        loop_ = point.loop;
        time_ = begin;
    }
    const float target = TimeOf(point.progress);
    Traverse(time_, target, callbacks);
    time_ = target;
}

void SequenceCore::Traverse(float from, float to, bool callbacks) {
    if (to >= from) {
        for (size_t i = 0; i < items_.size() && !killed; ++i) {
            Item& item = items_[i];
            if (to < item.start) break;
            if (item.callback) {
                // Callbacks run when passed forwards, once per loop.
                if (callbacks && !item.done) {
                    // Set before the call, so a seek made from inside the callback cannot run it
                    // again.
                    item.done = true;
                    Call(item.callback, "Tween sequence callback");
                }
                continue;
            }
            Apply(item, std::min(to - item.start, item.span), true, callbacks);
        }
        return;
    }
    // Last item first, so when several tweens drive the same value, the earliest one writes last
    // and its start value stands.
    for (size_t i = items_.size(); i-- > 0 && !killed;) {
        Item& item = items_[i];
        // Callbacks have nothing to undo, and a tween never reached has no start values to return
        // to.
        if (!item.tween || item.at < 0.0f) continue;
        Apply(item, std::clamp(to - item.start, 0.0f, item.span), false, callbacks);
    }
}

void SequenceCore::Apply(Item& item, float at, bool forward, bool callbacks) {
    // Items already at their end stop here, so they neither write again nor repeat their update
    // callback.
    if (item.dead || item.at == at) return;
    item.at = at;
    TweenCore& tween = *item.tween;
    const double position = static_cast<double>(at) - tween.delay;
    // Inside its delay a nested tween that has not started waits; one that has started shows
    // its start values.
    if (position < 0.0 && !tween.started) return;
    if (!tween.Goto(position, callbacks)) {
        item.dead = true;
        return;
    }
    if (!callbacks) return;
    Call(tween.onUpdate, "Tween update callback");
    if (forward && !item.done && position >= tween.FullDuration()) {
        item.done = true;
        Call(tween.onComplete, "Tween completion callback");
    }
}

void SequenceCore::ClearLoopFlags() {
    for (Item& item : items_) item.done = false;
}

void SequenceCore::Rewind() {
    if (!started) return;
    // Walks back while time_ still tells where the items stand. started stays true, so the order
    // and the start values read earlier are kept.
    Traverse(time_, 0.0f, false);
    ClearLoopFlags();
    loop_ = 0;
    time_ = 0.0f;
}

}  // namespace engine
