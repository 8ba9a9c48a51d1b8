// ParticleTest: gives every particle system of an effect one start lifetime when the effect is
// created, so code can stretch an effect to a computed duration.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class C>
class FieldSet;
}

class ParticleTest : public engine::Component {
    QV_TYPE(ParticleTest)

public:
    static void DescribeFields(engine::FieldSet<ParticleTest>& f);

    // Start lifetime in seconds of every particle system of the effect.
    float lifeTime = 0;

    void Awake() override;
};
