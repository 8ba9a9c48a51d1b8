/*
 * A press hands the cube from the physics simulation to the character's transform, provided
 * IsInView accepts it, and a release hands it back.
 */
#include "devscripts/FireButtonBehaviour.h"

#include "engine/assets/FieldSet.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

using engine::Vector3;

QV_REGISTER_TYPE(FireButtonBehaviour, engine::Component);
QV_TEMPLATE_FIELDS(FireButtonBehaviour);

void FireButtonBehaviour::DescribeFields(engine::FieldSet<FireButtonBehaviour>& f) {
    f("cube", &FireButtonBehaviour::cube)("character", &FireButtonBehaviour::character);
}

bool FireButtonBehaviour::IsInView(const engine::Transform& target) const {
    const Vector3 toTarget = target.position() - character->position();
    // The dot product is positive only within 90 degrees of forward: facing (0, 0, 1), an offset
    // of (3, 0, 1) gives 1 and passes, while (3, 0, 0) gives 0 and fails.
    if (!(Vector3::Dot(character->forward(), toTarget) > 0.0f)) return false;
    // Without a main camera nothing is seen.
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const Vector3 viewport = camera->WorldToViewportPoint(target.position());
    return viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
}

void FireButtonBehaviour::OnPointerDown(engine::PointerEventData&) {
    if (!IsInView(cube->transform())) return;
    // Kinematic, the body is no longer pushed by forces or gravity and can follow its new parent.
    cube->isKinematic = true;
    engine::Transform& carried = cube->transform();
    carried.SetParent(character.get());
    carried.SetLocalScale(carried.localScale() * kGrabScale);
}

void FireButtonBehaviour::OnPointerUp(engine::PointerEventData&) {
    engine::Transform& carried = cube->transform();
    carried.SetParent(nullptr);
    // Without a parent, local scale is world scale, so resetting it after detaching keeps the
    // character's own scale out of the result.
    carried.SetLocalScale(Vector3::one);
    cube->isKinematic = false;
}
