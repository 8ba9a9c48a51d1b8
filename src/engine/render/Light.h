// Lights: one directional light shines along its object's forward axis on every lit material;
// the scene's ambient light (RenderSettings) adds to it. With no enabled light, a default key
// light shines down from the front left, so scenes built without one are not flat.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

template <class C>
class FieldSet;

class Light : public Component {
    QV_TYPE(Light)

public:
    static void DescribeFields(FieldSet<Light>& f);

    Color color = Color::white;
    float intensity = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
