/*
 * Awake looks up the player, Start measures the camera's distance and offset from it, and
 * FixedUpdate rebuilds the candidate points from those two values on each step. The first point
 * whose ray meets the player becomes the goal, and position and rotation each close part of the
 * gap to it.
 */
#include "devscripts/CameraController.h"

#include "engine/assets/FieldSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

using engine::Quaternion;
using engine::Vector3;

QV_REGISTER_TYPE(CameraController, engine::Component);
QV_TEMPLATE_FIELDS(CameraController);

void CameraController::DescribeFields(engine::FieldSet<CameraController>& f) {
    f("moveSpeed", &CameraController::moveSpeed)("turnSpeed", &CameraController::turnSpeed);
}

void CameraController::Awake() {
    if (engine::GameObject* player = engine::GameObject::Find(kPlayerPath)) {
        m_Player = &player->transform();
    }
}

void CameraController::Start() {
    if (!m_Player) {
        engine::Log::Error(std::string("CameraController: no player at ") + kPlayerPath +
                           "; the camera stays where it is");
        // FixedUpdate reads m_Player without a check, so the component must not stay enabled
        // without one.
        SetEnabled(false);
        return;
    }
    const Vector3 player = m_Player->position();
    distance = Vector3::Distance(transform().position(), player);
    // With the player at the origin and the camera at (0, 3, -4), distance is 5 and offset (0, -3,
    // 4); FixedUpdate then gets (0, 3, -4) as its first point and (0, 5, 0) as its last.
    offset = player - transform().position();
}

void CameraController::FixedUpdate() {
    const Vector3 player = m_Player->position();
    const Vector3 first = player - offset;
    const Vector3 last = player + Vector3::up * distance;
    currentPoints.front() = first;
    currentPoints.back() = last;
    // The points between at 0.25, 0.5 and 0.75 of the way.
    for (size_t i = 1; i + 1 < kPointCount; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(kPointCount - 1);
        currentPoints[i] = Vector3::Slerp(first, last, share);
    }
    // If no candidate sees the player, the starting offset stays the goal.
    Vector3 point = first;
    for (const Vector3& candidate : currentPoints) {
        if (SeesPlayer(candidate)) {
            point = candidate;
            break;
        }
    }
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    // With a step of 0.02 s and moveSpeed 3, this covers 0.06 of the remaining way.
    t.SetPosition(Vector3::Lerp(t.position(), point, dt * moveSpeed));
    // Uses the position just set, so the camera aims from where it now stands.
    const Quaternion look = Quaternion::LookRotation(player - t.position());
    t.SetRotation(Quaternion::Slerp(t.rotation(), look, dt * turnSpeed));
    t.SetEulerAngles(Vector3(t.eulerAngles().x, 0.0f, 0.0f));
}

bool CameraController::SeesPlayer(const Vector3& point) {
    return engine::Physics::Raycast(point, m_Player->position() - point, hit) &&
           hit.tag() == kPlayerTag;
}
