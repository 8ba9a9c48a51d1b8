// Fixture for the physics tests: a world whose frames each run one fixed step, helpers that
// place objects with colliders and bodies, and a component that writes the physics callbacks it
// receives into a journal.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace physics_test {

// Entries read "<receiver object>:<callback>:<other collider's object>".
std::vector<std::string>& Journal();

class EventLog : public engine::Component {
    QV_TYPE(EventLog)

public:
    // Runs after each callback is noted, with the callback's name and the other collider.
    std::function<void(const std::string& callback, engine::Collider& other)> then;
    // The last collision reported.
    engine::Collision lastCollision;

    void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnCollisionExit(const engine::Collision& c) override;

private:
    void Note(const std::string& callback, engine::Collider& other);
};

enum class Body { Static, Kinematic, Dynamic };

class PhysicsTest : public testing_support::EngineTest {
protected:
    PhysicsTest() { Journal().clear(); }

    // An object at `position` on `layer`, with an EventLog, and a Rigidbody unless static.
    engine::GameObject& Place(const std::string& name, const engine::Vector3& position,
                              int layer = 0, Body body = Body::Static);
    engine::SphereCollider& AddSphere(engine::GameObject& object, float radius,
                                      bool trigger = false);
    engine::CapsuleCollider& AddCapsule(engine::GameObject& object, float radius, float height,
                                        bool trigger = false);
    engine::BoxCollider& AddBox(engine::GameObject& object, const engine::Vector3& size,
                                bool trigger = false);
    // Runs `steps` frames of one fixed step each.
    void StepPhysics(int steps = 1) { Step(steps, 0.02f); }
    // The journal since the last call, which clears it.
    std::vector<std::string> TakeJournal();
};

}  // namespace physics_test
