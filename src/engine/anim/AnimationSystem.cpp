#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/log/Guard.h"

namespace engine {

template <class T>
void AnimationSystem::Insert(std::vector<T*>& list, T& item) {
    if (item.systemIndex_ != T::kNotListed) return;
    item.systemIndex_ = list.size();
    list.push_back(&item);
}

template <class T>
void AnimationSystem::Erase(std::vector<T*>& list, T& item, size_t& freed) {
    if (item.systemIndex_ == T::kNotListed) return;
    list[item.systemIndex_] = nullptr;
    item.systemIndex_ = T::kNotListed;
    ++freed;
}

template <class T>
void AnimationSystem::Compact(std::vector<T*>& list, size_t& freed) {
    if (freed == 0) return;
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->systemIndex_ = i;
    freed = 0;
}

namespace {

// Steps the components listed when the pass began; one that throws is logged, the others go on.
template <class T, class Step>
void StepAll(const std::vector<T*>& list, const char* what, Step step) {
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        T* item = list[i];
        if (!item) continue;
        Guard(what, [&step, item] { step(*item); });
    }
}

}  // namespace

AnimationSystem::AnimationSystem() : world_(World::Current()) {
    hook_ = world_.AddHook(FramePhase::Animation, [this] { Update(Time::deltaTime()); });
}

AnimationSystem::~AnimationSystem() {
    world_.RemoveHook(hook_);
}

AnimationSystem& AnimationSystem::Current() {
    return World::Current().Service<AnimationSystem>();
}

void AnimationSystem::Add(Animator& animator) {
    Insert(animators_, animator);
}

void AnimationSystem::Remove(Animator& animator) {
    Erase(animators_, animator, freedAnimators_);
}

void AnimationSystem::Add(ParticleSystem& system) {
    Insert(particles_, system);
}

void AnimationSystem::Remove(ParticleSystem& system) {
    Erase(particles_, system, freedParticles_);
}

void AnimationSystem::Update(float deltaTime) {
    StepAll(animators_, "Animator", [deltaTime](Animator& a) { a.Advance(deltaTime); });
    StepAll(particles_, "ParticleSystem",
            [deltaTime](ParticleSystem& p) { p.Simulate(deltaTime); });
    Compact(animators_, freedAnimators_);
    Compact(particles_, freedParticles_);
}

}  // namespace engine
