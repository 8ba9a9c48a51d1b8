/*
 * Ties animators and particle systems to the world's frame: the constructor hooks Update into the
 * animation phase, and components put themselves in and out of the two lists it steps. Animators
 * go first, so particle systems simulate after this frame's events and curves have taken effect.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/log/Guard.h"

namespace engine {

namespace {

// Steps the listed components; one that throws is logged, the others go on.
template <class List, class Step>
void StepAll(List& list, const char* what, Step step) {
    list.ForEach([what, &step](auto& item) { Guard(what, [&step, &item] { step(item); }); });
}

}  // namespace

AnimationSystem::AnimationSystem() : world_(World::Current()) {
    hook_ = world_.AddHook(FramePhase::Animation, [this] { Update(Time::deltaTime()); });
}

// The hook captures this, so it must go before the object does, and from the same world that it
// was added to.
AnimationSystem::~AnimationSystem() {
    world_.RemoveHook(hook_);
}

AnimationSystem& AnimationSystem::Current() {
    return World::Current().Service<AnimationSystem>();
}

void AnimationSystem::Add(Animator& animator) {
    animators_.Add(animator);
}

void AnimationSystem::Remove(Animator& animator) {
    animators_.Remove(animator);
}

void AnimationSystem::Add(ParticleSystem& system) {
    particles_.Add(system);
}

void AnimationSystem::Remove(ParticleSystem& system) {
    particles_.Remove(system);
}

void AnimationSystem::Update(float deltaTime) {
    StepAll(animators_, "Animator", [deltaTime](Animator& a) { a.Advance(deltaTime); });
    StepAll(particles_, "ParticleSystem",
            [deltaTime](ParticleSystem& p) { p.Simulate(deltaTime); });
}

}  // namespace engine
