// The tween manager: the world service that owns every running tween and sequence and steps them
// in the tween phase of the frame, after the animators. Tweens step in the order they were
// created, each with the scaled frame time or, when set to, the unscaled one. A tween created
// during the step first moves in the next frame.
//
// Tweens are reached through weak ids (slot and serial): a killed, completed or nested tween's
// id resolves to nothing, so handles to it are inert. Killing is safe from inside any tween
// callback; the memory of a tween killed while callbacks run is released once none does.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class TweenManager final : public WorldService {
public:
    struct Id {
        uint32_t slot = 0;
        // 0: no tween.
        uint32_t serial = 0;
        friend bool operator==(const Id&, const Id&) = default;
    };

    TweenManager();
    ~TweenManager() override;

    // The manager of the current world.
    static TweenManager& Current();

    Id Add(std::unique_ptr<TweenCore> core);
    TweenCore* Find(Id id) const;
    // Takes a tween that has not moved yet out of the manager, to nest it in a sequence.
    // Null (and logged) when it is unknown or already playing.
    std::unique_ptr<TweenCore> TakeForNesting(Id id);

    // Ends a tween. With `complete` it first jumps to its end (the end of the current loop for
    // endless loops) and runs its completion callback, unless its target is gone.
    void Kill(Id id, bool complete);
    // Kills every tween whose target is `target`; returns how many.
    int KillTarget(const Object* target, bool complete);
    int KillAll(bool complete);
    // Back to the start values, playing.
    void Restart(Id id);

    void Update(float scaledDelta, float unscaledDelta);
    // Running tweens and sequences (nested ones count as part of their sequence).
    size_t count() const { return slots_.size() - freeSlots_.size(); }

private:
    enum class Outcome { Running, Ended };
    Outcome Advance(TweenCore& core, float delta);
    void Complete(TweenCore& core);
    void Release(Id id);
    // Leaves a stretch in which tween callbacks may run; the outermost one deletes the tweens
    // released meanwhile.
    void EndBusy();

    struct Slot {
        std::unique_ptr<TweenCore> core;
        uint32_t serial = 0;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    // Update order; entries of released tweens are dropped after the step.
    std::vector<Id> order_;
    bool orderDirty_ = false;
    // Released while callbacks may run; deleted when none does.
    std::vector<std::unique_ptr<TweenCore>> retired_;
    std::vector<std::unique_ptr<TweenCore>> retiring_;
    int busy_ = 0;
    World& world_;
    int hook_ = 0;
    // Serials are unique across worlds, so a handle from an earlier world never resolves.
    static inline uint32_t nextSerial_ = 1;
};

}  // namespace engine
