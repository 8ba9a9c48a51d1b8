/*
 * Turns a slot and serial pair into calls on a live tween. Queries, pausing and settings look the
 * core up afresh through core() on each call, while Kill and Restart pass the id to the manager,
 * which owns the slots. When the lookup yields null, the call has no effect.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <utility>

#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
// Asks for a current world first, because TweenManager::Current() goes through World::Current().
TweenManager* Manager() {
    return World::HasCurrent() ? &TweenManager::Current() : nullptr;
}
}  // namespace

TweenCore* TweenHandle::core() const {
    if (serial_ == 0) return nullptr;
    TweenManager* manager = Manager();
    return manager ? manager->Find({slot_, serial_}) : nullptr;
}

bool TweenHandle::IsActive() const {
    return core() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const TweenCore* c = core();
    return c && !c->paused;
}

float TweenHandle::Duration(bool includeLoops) const {
    const TweenCore* c = core();
    if (!c) return 0.0f;
    return includeLoops ? static_cast<float>(c->FullDuration()) : c->LoopDuration();
}

void TweenHandle::Kill(bool complete) const {
    if (serial_ == 0) return;
    if (TweenManager* manager = Manager()) manager->Kill({slot_, serial_}, complete);
}

void TweenHandle::Pause() const {
    // The manager's update skips a paused core, so its elapsed time stands still, even during the
    // delay.
    if (TweenCore* c = core()) c->paused = true;
}

void TweenHandle::Play() const {
    if (TweenCore* c = core()) c->paused = false;
}

void TweenHandle::Restart() const {
    if (serial_ == 0) return;
    if (TweenManager* manager = Manager()) manager->Restart({slot_, serial_});
}

void TweenHandle::ApplyEase(Ease ease) {
    if (TweenCore* c = core()) c->ease = ease;
}

void TweenHandle::ApplyLoops(int loops, LoopType type) {
    if (TweenCore* c = core()) {
        // -3 becomes -1, 0 becomes 1 and 4 stays 4.
        c->loops = loops < 0 ? -1 : std::max(loops, 1);
        c->loopType = type;
    }
}

void TweenHandle::ApplyDelay(float seconds) {
    // The manager plays at elapsed minus delay, so a delay of -0.5 would start the tween half a
    // second in.
    if (TweenCore* c = core()) c->delay = std::max(seconds, 0.0f);
}

void TweenHandle::ApplyUpdate(bool unscaledTime) {
    if (TweenCore* c = core()) c->unscaled = unscaledTime;
}

void TweenHandle::ApplyRelative(bool relative) {
    if (TweenCore* c = core()) c->relative = relative;
}

void TweenHandle::ApplyTarget(Object* target) {
    if (TweenCore* c = core()) c->SetTarget(target);
}

void TweenHandle::ApplyOnComplete(std::function<void()> callback) {
    if (TweenCore* c = core()) c->onComplete = std::move(callback);
}

void TweenHandle::ApplyOnUpdate(std::function<void()> callback) {
    if (TweenCore* c = core()) c->onUpdate = std::move(callback);
}

}  // namespace engine
