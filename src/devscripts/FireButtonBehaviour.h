// FireButtonBehaviour: a press-to-grab button in a test scene. While the button is held, the
// cube, when the character faces it and the main camera sees it, is carried by the character at
// 1.2 times its size; releasing the button drops it back into the physics world at its own size.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Rigidbody;
class Transform;
template <class C>
class FieldSet;
}  // namespace engine

class FireButtonBehaviour : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
    QV_TYPE(FireButtonBehaviour)

public:
    // How much bigger the cube is while carried.
    static constexpr float kGrabScale = 1.2f;

    // Registers the template fields (cube, character).
    static void DescribeFields(engine::FieldSet<FireButtonBehaviour>& f);

    engine::Ref<engine::Rigidbody> cube;
    engine::Ref<engine::Transform> character;

    // Whether the target lies in front of the character and inside the main camera's view.
    bool IsInView(const engine::Transform& target) const;

    // Grabs the cube when it is in view.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    // Drops the cube.
    void OnPointerUp(engine::PointerEventData& eventData) override;
};
