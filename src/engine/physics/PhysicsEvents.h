// Trigger and collision events: which pairs of colliders overlap from step to step, and the
// delivery of enter, stay and exit to the components of both sides. A side's receivers are
// the enabled components of its collider's object and of its body's object. Events are
// delivered in pair order (by the creation order of the first collider, then the second),
// each pair to its earlier collider's side first; every callback runs under World::Guard.
//
// A collider that leaves (disabled, its object deactivated or destroyed) ends its pairs at
// once: the colliders it overlapped get their exit at the next step, or, when it is being
// destroyed, while it is destroyed (it is gone by the next step). The side that leaves gets no
// callbacks, and a side whose collider has left since an event was found does not get it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;

class PhysicsEvents {
public:
    // A pair that overlaps in this step; `a` was created before `b`.
    struct Contact {
        // Pairs are ordered by key: the creation indices of a and b.
        uint64_t key = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        Vector3 point;
        // From b towards a.
        Vector3 normal;
    };

    // The key of the pair of colliders with creation indices a < b.
    static uint64_t KeyOf(uint32_t a, uint32_t b) { return uint64_t{a} << 32 | b; }

    // Compares this step's overlapping pairs with the last step's and queues the events; the
    // exits of colliders that left since come first.
    void Update(std::vector<Contact>& current);
    // Delivers the queued events.
    void Deliver();
    // The collider left the physics world: its pairs end.
    void Leave(const Collider& collider);
    // The collider is being destroyed: the exits it owes are delivered now.
    void Forget(const Collider& collider);

private:
    enum class Kind : uint8_t {
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        CollisionEnter,
        CollisionExit
    };
    struct Pair {
        uint64_t key = 0;
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        Vector3 point;
        Vector3 normal;
    };
    struct Event {
        Kind kind;
        Pair pair;
        bool toA = true;
        bool toB = true;
    };

    static Pair PairOf(const Contact& c);
    void Queue(Kind kind, const Pair& pair) { events_.push_back({kind, pair}); }
    void QueueExit(const Pair& pair, std::vector<Event>& into, bool toA, bool toB);
    static void DeliverEvent(const Event& event);
    static void DeliverTo(const Event& event, Collider& receiver, Collider& other,
                          bool receiverIsA);
    static void CallEach(GameObject& object, const Event& event, Collider& other, bool receiverIsA);

    // The overlapping pairs of the last step, by key.
    std::vector<Pair> active_;
    std::vector<Pair> next_;
    std::vector<Event> events_;
    // Exits of colliders that left, for the next step.
    std::vector<Event> pending_;
};

}  // namespace engine
