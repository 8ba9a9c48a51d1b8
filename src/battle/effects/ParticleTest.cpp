/*
 * Copies the template field lifeTime into the effect's particle systems once, in Awake, so
 * changing the field afterwards has no effect on them by itself.
 */
#include "battle/effects/ParticleTest.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/FieldSet.h"
#include "engine/core/GameObject.h"

QV_REGISTER_TYPE(ParticleTest, engine::Component);
QV_TEMPLATE_FIELDS(ParticleTest);

void ParticleTest::DescribeFields(engine::FieldSet<ParticleTest>& f) {
    f("lifeTime", &ParticleTest::lifeTime);
}

void ParticleTest::Awake() {
    for (engine::ParticleSystem* particles :
         gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particles->SetStartLifetime(lifeTime);
    }
}
