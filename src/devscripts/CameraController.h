// CameraController: a follow camera for a test scene that keeps its view of the player clear.
// It keeps the offset it starts at from the player "PlayerRoot/Player00"; when something stands
// between them it rises along an arc towards the point straight above the player, to the first
// of five points from which the player can be seen, gliding there and turning to look at the
// player, always level apart from its pitch.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Transform;
template <class C>
class FieldSet;
}  // namespace engine

class CameraController : public engine::Component {
    QV_TYPE(CameraController)

public:
    // The scene path of the player followed.
    static constexpr const char* kPlayerPath = "PlayerRoot/Player00";
    // The tag of the player's collider.
    static constexpr const char* kPlayerTag = "Player";
    static constexpr size_t kPointCount = 5;

    // Registers the template fields (moveSpeed, turnSpeed).
    static void DescribeFields(engine::FieldSet<CameraController>& f);

    float moveSpeed = 3;
    float turnSpeed = 10;
    engine::Ref<engine::Transform> m_Player;
    // From the camera to the player, at start.
    engine::Vector3 offset;
    // The last ray cast towards the player.
    engine::RaycastHit hit;
    // How far the camera stood from the player at start.
    float distance = 0;
    // The candidate points, from behind the player (the starting offset) to above it.
    std::array<engine::Vector3, kPointCount> currentPoints{};

    // Finds the player.
    void Awake() override;
    // Takes the distance and the offset; without the player it logs and disables itself.
    void Start() override;
    // Moves and turns towards the first candidate point that sees the player.
    void FixedUpdate() override;

private:
    // Whether a ray from `point` towards the player first meets the player.
    bool SeesPlayer(const engine::Vector3& point);
};
