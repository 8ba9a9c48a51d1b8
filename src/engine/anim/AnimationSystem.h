// The animation system: the world service that advances every enabled Animator (raising its
// animation events) and then simulates every enabled ParticleSystem, once per frame in the
// animation phase, with the scaled frame time. Components enter when enabled and leave when
// disabled; they advance in their dense list's order (engine/core/DenseList.h: the order they
// were enabled, until a removal moves the last one into the freed place), and one enabled during
// the pass first advances in the next frame.
#pragma once

#include <cstddef>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/DenseList.h"
#include "engine/core/World.h"

namespace engine {

class AnimationSystem final : public WorldService {
public:
    AnimationSystem();
    ~AnimationSystem() override;

    static AnimationSystem& Current();

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);

    void Update(float deltaTime);

    size_t animatorCount() const { return animators_.size(); }
    size_t particleSystemCount() const { return particles_.size(); }

private:
    World& world_;
    int hook_ = 0;
    DenseList<Animator, &Animator::systemSlot_> animators_;
    DenseList<ParticleSystem, &ParticleSystem::systemSlot_> particles_;
};

}  // namespace engine
