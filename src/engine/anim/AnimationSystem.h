// The animation system: the world service that advances every enabled Animator (raising its
// animation events) and then simulates every enabled ParticleSystem, once per frame in the
// animation phase, with the scaled frame time. Components enter when enabled and leave when
// disabled; within a frame they advance in the order they were enabled, and one enabled during
// the pass first advances in the next frame.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/World.h"

namespace engine {

class Animator;
class ParticleSystem;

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

    size_t animatorCount() const { return animators_.size() - freedAnimators_; }
    size_t particleSystemCount() const { return particles_.size() - freedParticles_; }

private:
    template <class T>
    static void Insert(std::vector<T*>& list, T& item);
    template <class T>
    static void Erase(std::vector<T*>& list, T& item, size_t& freed);
    // Drops the entries of removed components, keeping the others in order.
    template <class T>
    static void Compact(std::vector<T*>& list, size_t& freed);

    World& world_;
    int hook_ = 0;
    // Entries of removed components are null until the end of the pass compacts the lists.
    std::vector<Animator*> animators_;
    std::vector<ParticleSystem*> particles_;
    size_t freedAnimators_ = 0;
    size_t freedParticles_ = 0;
};

}  // namespace engine
