// SkillEffectAutoRemove: ends a battle effect after set delays, either by stopping its particles
// and then destroying it (Particle) or by fading its mesh out in 20 steps over 1 s (Object).
// Waits are in game seconds, so a paused battle keeps its effects. Disabling the component (also
// by deactivating or destroying its object) ends the effect at once.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class C>
class FieldSet;
class MeshRenderer;
}  // namespace engine

class SkillEffectAutoRemove : public engine::Component {
    QV_TYPE(SkillEffectAutoRemove)

public:
    enum class RemoveType : int32_t {
        Particle = 0,  // stop the particles, then destroy
        Object = 1,    // fade the mesh, then destroy
    };
    // Alpha steps of the Object fade and the wait between them.
    static constexpr int kFadeSteps = 20;
    static constexpr float kFadeStepSeconds = 0.05f;

    static void DescribeFields(engine::FieldSet<SkillEffectAutoRemove>& f);

    RemoveType removeType = RemoveType::Particle;
    // Seconds before the particles stop emitting (Particle).
    float ParticleDisableDelay = 0;
    // Seconds from that stop to the destruction (Particle).
    float ObjectDestroyDelay = 0;
    // The renderer faded by the Object kind.
    engine::Ref<engine::MeshRenderer> meshRenderer;
    // The running removal task.
    engine::TaskHandle c;

    // Starts the removal anew, from zero.
    void OnAutoRemove();
    // The removal task.
    engine::Task RemoveSelf();
    // Switches off emission on every particle system of the object and its children.
    void StopEmssion();
    // Ends the effect at once.
    void DestroyImmediately();
    // Stops the removal; the effect stays until something else removes it.
    void ClearRemoveTask();
    // Stops every task and deactivates the object, which destroys it.
    void EnableEffect();

    void Start() override;
    void OnDisable() override;

private:
    // The Object kind's fade: alpha step `step` of the renderer's "_Color".
    void SetFadeStep(int step);
};
