/*
 * Runs a particle system's life from enabling to disabling. Each simulated frame first ages and
 * moves the particles already alive, then advances the emission clock and turns rate times time
 * into a whole number of new ones. New particles therefore spend their first frame at the emission
 * point with age 0. A stopped system still runs the first half, which lets its last particles
 * finish.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/EffectRegistry.h"
#include "engine/assets/FieldSet.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

QV_REGISTER_TYPE(ParticleSystem, Component);
QV_TEMPLATE_FIELDS(ParticleSystem);

namespace {
// Frame times are floats; a due count within this of a whole number is taken as that number.
constexpr double kCountSlack = 1e-4;
// Each system starts its random sequence from the next seed, so runs repeat exactly.
uint32_t nextSeed = 0x9E3779B9u;
}  // namespace

void ParticleSystem::DescribeFields(FieldSet<ParticleSystem>& f) {
    f("duration", &ParticleSystem::duration_)("loop", &ParticleSystem::loop_)(
        "startLifetime", &ParticleSystem::startLifetime_)(
        "startSpeed", &ParticleSystem::startSpeed_)("startSize", &ParticleSystem::startSize_)(
        "startColor", &ParticleSystem::startColor_)("emissionRate", &ParticleSystem::emissionRate_)(
        "emissionEnabled", &ParticleSystem::emissionEnabled_)("maxParticles",
                                                              &ParticleSystem::maxParticles_)(
        "playOnAwake", &ParticleSystem::playOnAwake_)("coneAngle", &ParticleSystem::coneAngle_);
}

void ParticleSystem::OnEnable() {
    // Zero marks a system not yet seeded, so enabling it again continues its sequence. A seed of
    // zero is replaced because xorshift would return zero forever.
    if (random_ == 0) {
        random_ = nextSeed;
        nextSeed = nextSeed * 1664525u + 1013904223u;
        if (random_ == 0) random_ = 1;
    }
    AnimationSystem::Current().Add(*this);
    EffectRegistry::Current().Add(*this);
    if (playOnAwake_) Play();
}

void ParticleSystem::OnDisable() {
    AnimationSystem::Current().Remove(*this);
    EffectRegistry::Current().Remove(*this);
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    time_ = 0.0f;
    pending_ = 0.0;
    particles_.reserve(static_cast<size_t>(std::max(maxParticles_, 0)));
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Simulate(float deltaTime) {
    // Age and move the live particles; expired ones leave (the order is not kept).
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += deltaTime;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is aged in this
            // same pass.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.position += p.velocity * deltaTime;
        ++i;
    }
    if (!playing_) return;
    float emitting = deltaTime;
    time_ += deltaTime;
    if (time_ >= duration_) {
        if (loop_ && duration_ > 0.0f) {
            time_ = std::fmod(time_, duration_);
        } else {
            // Only the part of the frame before the end emits.
            emitting = std::max(deltaTime - (time_ - duration_), 0.0f);
            playing_ = false;
        }
    }
    if (!emissionEnabled_) return;
    pending_ += static_cast<double>(emissionRate_) * emitting;
    // A rate of 10 over 0.25 seconds makes 2.5 due: 2 are emitted and 0.5 carries over. The slack
    // can leave pending_ slightly below zero, which the next frame evens out.
    const double due = std::floor(pending_ + kCountSlack);
    pending_ -= due;
    Emit(static_cast<int>(due));
}

void ParticleSystem::Emit(int count) {
    if (startLifetime_ <= 0.0f) return;
    // Particles beyond the free room are dropped, not postponed, since Simulate has already taken
    // them off pending_.
    count = std::min(count, maxParticles_ - particleCount());
    if (count <= 0) return;
    const Vector3 origin = transform().position();
    const Quaternion rotation = transform().rotation();
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin;
        p.velocity = rotation * RandomDirection() * startSpeed_;
        p.color = startColor_;
        p.size = startSize_;
        p.lifetime = startLifetime_;
        particles_.push_back(p);
    }
}

Vector3 ParticleSystem::RandomDirection() {
    // xorshift32, mapped to [0, 1).
    const auto next = [this] {
        random_ ^= random_ << 13;
        random_ ^= random_ >> 17;
        random_ ^= random_ << 5;
        // The top 24 bits fit a float exactly, so the result never rounds up to 1.
        return static_cast<float>(random_ >> 8) / 16777216.0f;
    };
    // Uniform over the spherical cap of the cone around +z.
    const float spread = 1.0f - std::cos(Mathf::Clamp(coneAngle_, 0.0f, 180.0f) * Mathf::Deg2Rad);
    const float z = 1.0f - next() * spread;
    const float ring = std::sqrt(std::max(1.0f - z * z, 0.0f));
    const float angle = next() * 2.0f * Mathf::PI;
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

}  // namespace engine
