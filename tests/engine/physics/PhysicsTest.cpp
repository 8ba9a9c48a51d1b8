/*
 * Builds the objects that the physics tests use and records the callbacks they receive. Every
 * placed object carries an event log, and all logs write to one journal, so the order of entries
 * is the order in which callbacks arrived across objects. A test places objects, adds colliders,
 * runs steps and takes the journal.
 */
#include "engine/physics/PhysicsTest.h"

namespace physics_test {

QV_REGISTER_TYPE(EventLog, engine::Component);

// Created on first use and shared by all tests in the program, which is why the fixture's
// constructor clears it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void EventLog::OnCollisionEnter(const engine::Collision& c) {
    // Stored before the note, so that a `then` hook already sees this collision.
    lastCollision = c;
    Note("CollisionEnter", *c.collider);
}

void EventLog::OnCollisionExit(const engine::Collision& c) {
    lastCollision = c;
    Note("CollisionExit", *c.collider);
}

void EventLog::Note(const std::string& callback, engine::Collider& other) {
    // The entry is written before the hook runs, so it stays in the journal whatever the hook does
    // to the objects.
    Journal().push_back(gameObject().name() + ":" + callback + ":" + other.gameObject().name());
    if (then) then(callback, other);
}

engine::GameObject& PhysicsTest::Place(const std::string& name, const engine::Vector3& position,
                                       int layer, Body body) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.SetLayer(layer);
    object.transform().SetPosition(position);
    object.AddComponent<EventLog>();
    if (body != Body::Static) {
        // The comparison is evaluated first, so a dynamic body gets false. Static objects get no
        // Rigidbody at all.
        object.AddComponent<engine::Rigidbody>().isKinematic = body == Body::Kinematic;
    }
    return object;
}

engine::SphereCollider& PhysicsTest::AddSphere(engine::GameObject& object, float radius,
                                               bool trigger) {
    auto& c = object.AddComponent<engine::SphereCollider>();
    c.radius = radius;
    c.isTrigger = trigger;
    return c;
}

engine::CapsuleCollider& PhysicsTest::AddCapsule(engine::GameObject& object, float radius,
                                                 float height, bool trigger) {
    auto& c = object.AddComponent<engine::CapsuleCollider>();
    c.radius = radius;
    c.height = height;
    c.isTrigger = trigger;
    return c;
}

engine::BoxCollider& PhysicsTest::AddBox(engine::GameObject& object, const engine::Vector3& size,
                                         bool trigger) {
    auto& c = object.AddComponent<engine::BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    return c;
}

std::vector<std::string> PhysicsTest::TakeJournal() {
    std::vector<std::string> taken = std::move(Journal());
    // A moved-from vector is valid but its contents are unspecified, so it is cleared explicitly.
    Journal().clear();
    return taken;
}

}  // namespace physics_test
