#include "engine/physics/BodyMotion.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {
namespace {
// A way out steeper than 45 degrees counts as up or down.
constexpr float kMaxSidewaysNormalY = 0.7071f;
}  // namespace

void BodyMotion::Integrate(Rigidbody& body, float dt) {
    if (body.useGravity) body.velocity += kGravity * dt;
    Transform& t = body.transform();
    t.SetPosition(t.position() + body.velocity * dt);
}

bool BodyMotion::PushOut(PhysicsScene::Entry& mover, const PhysicsScene::Entry& obstacle) {
    const Separation s = ShapeGeometry::Separate(mover.shape, obstacle.shape);
    // Written so that a broken (NaN) placement of either side moves nothing.
    if (!(s.distance < 0.0f)) return false;
    Rigidbody& body = *mover.body;
    Vector3 move;
    if (body.isKinematic) {
        const Vector3 sideways{s.normal.x, 0.0f, s.normal.z};
        if (Mathf::Abs(s.normal.y) > kMaxSidewaysNormalY) return false;
        // Moving sideways by depth / |sideways| clears the depth along the slanted normal.
        move = sideways * (-s.distance / sideways.sqrMagnitude());
    } else {
        move = s.normal * -s.distance;
        const float into = Vector3::Dot(body.velocity, s.normal);
        if (into < 0.0f) body.velocity -= s.normal * into;
    }
    Transform& t = body.transform();
    t.SetPosition(t.position() + move);
    mover.shape.Translate(move);
    return true;
}

}  // namespace engine
