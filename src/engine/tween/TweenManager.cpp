/*
 * Stores tweens in reusable slots and moves them on once per frame through a world hook. An id
 * pairs a slot with a serial, and lookups go through Find, which rejects an id whose slot was
 * freed or reused. Ended or killed tweens pass through Release, while nesting hands ownership to
 * the caller. Because callbacks can add or kill tweens mid-loop, loops index a list that only
 * grows until Update compacts it, and a busy counter delays deletion.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "engine/log/Guard.h"
#include "engine/log/Log.h"

namespace engine {

TweenManager::TweenManager() : world_(World::Current()) {
    hook_ = world_.AddHook(FramePhase::Tweens,
                           [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

// The hook's lambda captures this, so it must not outlive the manager.
TweenManager::~TweenManager() {
    world_.RemoveHook(hook_);
}

TweenManager& TweenManager::Current() {
    return World::Current().Service<TweenManager>();
}

TweenManager::Id TweenManager::Add(std::unique_ptr<TweenCore> core) {
    uint32_t slot = 0;
    if (freeSlots_.empty()) {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    // Zero marks an empty id, so the counter skips it after wrapping around.
    if (nextSerial_ == 0) nextSerial_ = 1;
    const Id id{slot, nextSerial_++};
    slots_[slot] = Slot{std::move(core), id.serial};
    order_.push_back(id);
    return id;
}

TweenCore* TweenManager::Find(Id id) const {
    if (id.serial == 0 || id.slot >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.slot];
    return slot.serial == id.serial ? slot.core.get() : nullptr;
}

// The id must still resolve, since the slot is used unchecked. Its entry stays in order_ because a
// caller may be looping over that list by index.
void TweenManager::Release(Id id) {
    Slot& slot = slots_[id.slot];
    std::unique_ptr<TweenCore> core = std::move(slot.core);
    core->killed = true;
    slot.serial = 0;
    freeSlots_.push_back(id.slot);
    orderDirty_ = true;
    // A tween may be released from inside its own callbacks, so while any runs it lives on.
    if (busy_ > 0) retired_.push_back(std::move(core));
}

void TweenManager::EndBusy() {
    if (--busy_ > 0) return;
    // Deleting a tween runs the destructors of what its callbacks captured, which may kill
    // tweens in turn; by now those go at once.
    std::swap(retired_, retiring_);
    retiring_.clear();
}

std::unique_ptr<TweenCore> TweenManager::TakeForNesting(Id id) {
    TweenCore* core = Find(id);
    if (!core) return nullptr;
    // Elapsed time also counts the delay, so a tween still waiting out its delay is refused once
    // it has been stepped.
    if (core->started || core->elapsed > 0.0) {
        Log::Error("Tween: a tween that is already playing cannot be added to a sequence");
        return nullptr;
    }
    Slot& slot = slots_[id.slot];
    std::unique_ptr<TweenCore> taken = std::move(slot.core);
    slot.serial = 0;
    freeSlots_.push_back(id.slot);
    orderDirty_ = true;
    return taken;
}

void TweenManager::Complete(TweenCore& core) {
    if (!core.TargetAlive()) return;
    double end = core.FullDuration();
    if (std::isinf(end)) {
        const double loop = core.LoopDuration();
        const double position = core.PositionAt(core.elapsed);
        // Picks the end of the loop in progress: with 2 s loops, position 5 gives (floor(2.5) + 1)
        // * 2 = 6. Exactly on a boundary, position 4 also gives 6.
        end = (std::floor(position / loop) + 1.0) * loop;
    }
    if (!core.Goto(end, true) || core.killed) return;
    TweenCore::Call(core.onComplete, "Tween completion callback");
}

void TweenManager::Kill(Id id, bool complete) {
    TweenCore* core = Find(id);
    if (!core) return;
    ++busy_;
    // The flag stops a completion callback that kills its own tween with complete set from
    // completing it again.
    if (complete && !core->completing) {
        core->completing = true;
        Guard("Tween", [this, core] { Complete(*core); });
    }
    // The completion callback may have killed the tween itself.
    if (Find(id) == core) Release(id);
    EndBusy();
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    // Tweens that completion callbacks start meanwhile are not in the count.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, not referenced: a callback that adds a tween can reallocate order_.
        const Id id = order_[i];
        const TweenCore* core = Find(id);
        if (core && core->hasTarget() && core->target() == target) {
            Kill(id, complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Find(order_[i])) {
            Kill(order_[i], complete);
            ++killed;
        }
    }
    return killed;
}

void TweenManager::Restart(Id id) {
    TweenCore* core = Find(id);
    if (!core) return;
    if (core->TargetAlive()) core->Rewind();
    core->elapsed = 0.0;
    core->paused = false;
}

TweenManager::Outcome TweenManager::Advance(TweenCore& core, float delta) {
    core.elapsed += delta;
    if (core.elapsed < core.delay) return Outcome::Running;
    // Time beyond the delay carries over: a delay of 0.2 with 0.25 elapsed starts at position
    // 0.05.
    const double position = core.elapsed - core.delay;
    // A tween whose target is gone ends silently.
    if (!core.Goto(position, true)) return Outcome::Ended;
    // A sequence callback on the way may have killed it.
    if (core.killed) return Outcome::Running;
    TweenCore::Call(core.onUpdate, "Tween update callback");
    // An endless tween has an infinite duration, so it never ends here. One killed by its update
    // callback is already released, hence Running.
    if (core.killed || position < core.FullDuration()) return Outcome::Running;
    core.completing = true;
    TweenCore::Call(core.onComplete, "Tween completion callback");
    return Outcome::Ended;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    ++busy_;
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const Id id = order_[i];
        TweenCore* core = Find(id);
        if (!core || core->paused) continue;
        // Starts as Ended so that a step cut short before assigning a result releases the tween
        // instead of repeating it each frame.
        Outcome outcome = Outcome::Ended;
        Guard("Tween",
              [&] { outcome = Advance(*core, core->unscaled ? unscaledDelta : scaledDelta); });
        // Callbacks may already have released this id, and releasing it twice would list its slot
        // as free twice.
        if (outcome == Outcome::Ended && Find(id) == core) Release(id);
    }
    if (orderDirty_) {
        std::erase_if(order_, [this](const Id& id) { return Find(id) == nullptr; });
        orderDirty_ = false;
    }
    EndBusy();
}

}  // namespace engine
