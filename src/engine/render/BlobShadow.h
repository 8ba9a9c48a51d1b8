// Blob shadows: a dark, soft-edged disc on the ground under an object (at its position, lifted a
// little against z-fighting), the cheap shadow of units. All discs are drawn in one instanced
// draw per camera.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/DenseList.h"

namespace engine {

template <class C>
class FieldSet;

class BlobShadow : public Component {
    QV_TYPE(BlobShadow)

public:
    static void DescribeFields(FieldSet<BlobShadow>& f);

    float radius = 0.5f;
    float opacity = 0.5f;
    float lift = 0.02f;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    // In the renderer's list while enabled.
    DenseSlot rendererSlot_;
};

}  // namespace engine
