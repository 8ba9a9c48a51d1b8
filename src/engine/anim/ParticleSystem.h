// Particle systems: emit particles from the object's position into a cone around its forward
// axis, at a rate per second, for a duration (repeated when looping). They are simulated on the
// CPU in the animation phase with the scaled frame time and live in world space: once emitted a
// particle moves on along its start velocity until its lifetime is over. While enabled a system
// is listed in the effect registry, where the renderer finds it and draws its live particles()
// as billboards.
//
// A system with play-on-awake starts afresh whenever it is enabled; disabling it (deactivating
// its object included) stops it and clears its particles. Switching emission off keeps the
// system playing while its particles live out their lifetimes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DenseList.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

template <class C>
class FieldSet;

class ParticleSystem final : public Component {
    QV_TYPE(ParticleSystem)

public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size = 1.0f;
        // Seconds since emission, and the seconds it lives.
        float age = 0.0f;
        float lifetime = 0.0f;
    };

    // Template fields: "duration", "loop", "startLifetime", "startSpeed", "startSize",
    // "startColor", "emissionRate", "emissionEnabled", "maxParticles", "playOnAwake",
    // "coneAngle".
    static void DescribeFields(FieldSet<ParticleSystem>& f);

    // Seconds one cycle of emission lasts.
    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Values new particles start with.
    float startLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
    float startSpeed() const { return startSpeed_; }
    void SetStartSpeed(float speed) { startSpeed_ = speed; }
    float startSize() const { return startSize_; }
    void SetStartSize(float size) { startSize_ = size; }
    const Color& startColor() const { return startColor_; }
    void SetStartColor(const Color& color) { startColor_ = color; }
    // Particles per second while emitting.
    float emissionRate() const { return emissionRate_; }
    void SetEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    bool emissionEnabled() const { return emissionEnabled_; }
    void SetEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }
    int maxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count) { maxParticles_ = count; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // Half-angle in degrees of the cone particles leave in (0: straight along forward).
    float coneAngle() const { return coneAngle_; }
    void SetConeAngle(float degrees) { coneAngle_ = degrees; }

    // Starts emitting from the start of the duration; a playing system goes on as it is.
    void Play();
    // Ends emission; the live particles play out.
    void Stop();
    // Removes every live particle.
    void Clear();
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emissionEnabled_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }

    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    friend class EffectRegistry;
    void Simulate(float deltaTime);
    void Emit(int count);
    Vector3 RandomDirection();

    float duration_ = 5.0f;
    bool loop_ = true;
    float startLifetime_ = 5.0f;
    float startSpeed_ = 5.0f;
    float startSize_ = 1.0f;
    Color startColor_ = Color::white;
    float emissionRate_ = 10.0f;
    bool emissionEnabled_ = true;
    int maxParticles_ = 1000;
    bool playOnAwake_ = true;
    float coneAngle_ = 25.0f;

    bool playing_ = false;
    // Seconds into the current cycle.
    float time_ = 0.0f;
    // Particles due but not yet emitted (fractions carry to the next frame).
    double pending_ = 0.0;
    // The system's own random sequence, so particles never draw from the game's.
    uint32_t random_ = 0;
    std::vector<Particle> particles_;

    // In the animation system's list while enabled.
    DenseSlot systemSlot_;
    // The place in the effect registry's list while enabled (0: not listed).
    uint64_t effectOrder_ = 0;
};

}  // namespace engine
