/*
 * Builds sequences through a handle, while the timeline itself is a SequenceCore owned by the
 * TweenManager. Each adding call first asks Building whether changes are still allowed; those that
 * add a tween then use Take to move it out of the manager and into the sequence. A refused step
 * adds nothing and still returns the handle, so a chain of calls carries on.
 */
#include "engine/tween/Sequence.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence Sequence::Create() {
    const TweenManager::Id id = TweenManager::Current().Add(std::make_unique<SequenceCore>());
    return Sequence(id.slot, id.serial);
}

SequenceCore* Sequence::Building() const {
    auto* sequence = static_cast<SequenceCore*>(core());
    // Elapsed time includes the delay, while started stays false until the delay is over. A
    // sequence 0.3 seconds into a 1 second delay is therefore already closed to changes.
    if (sequence && (sequence->started || sequence->elapsed > 0.0)) {
        Log::Error("Tween: a sequence cannot be changed once it has started playing");
        return nullptr;
    }
    return sequence;
}

std::unique_ptr<TweenCore> Sequence::Take(const TweenHandle& tween, const SequenceCore& into) {
    TweenManager& manager = TweenManager::Current();
    const TweenManager::Id id{tween.slot_, tween.serial_};
    // Tested before the take, which would otherwise pull this sequence out of the manager to be
    // owned by itself.
    if (manager.Find(id) == &into) {
        Log::Error("Tween: a sequence cannot be added to itself");
        return nullptr;
    }
    return manager.TakeForNesting(id);
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    // The sequence is checked before the tween is taken, so a refusal here leaves the tween with
    // the manager.
    if (SequenceCore* sequence = Building()) {
        if (auto nested = Take(tween, *sequence)) sequence->Append(std::move(nested));
    }
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (SequenceCore* sequence = Building()) {
        if (auto nested = Take(tween, *sequence)) sequence->Join(std::move(nested));
    }
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
    if (SequenceCore* sequence = Building()) {
        if (auto nested = Take(tween, *sequence)) sequence->Insert(at, std::move(nested));
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* sequence = Building()) sequence->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* sequence = Building()) sequence->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (SequenceCore* sequence = Building()) sequence->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace engine
