/*
 * Turns each step's list of touching pairs into events by comparing it with the pairs kept in
 * active_. Update fills events_ and Deliver empties it, so Deliver must follow each Update: the
 * next Update starts by clearing the queue. Between steps, Leave takes a departing collider's
 * pairs out of active_ and parks their exits in pending_, which the next Update puts ahead of its
 * own events. Forget pulls such exits out early and sends them through the same DeliverEvent path.
 */
#include "engine/physics/PhysicsEvents.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// A key holds the creation index of a in its high 32 bits and that of b in its low 32; the key of
// colliders 3 and 7 involves both 3 and 7.
bool Involves(uint64_t key, uint32_t index) {
    return static_cast<uint32_t>(key >> 32) == index || static_cast<uint32_t>(key) == index;
}

}  // namespace

PhysicsEvents::Pair PhysicsEvents::PairOf(const Contact& c) {
    return {c.key, Ref<Collider>(c.a), Ref<Collider>(c.b), c.trigger, c.point, c.normal};
}

void PhysicsEvents::QueueExit(const Pair& pair, std::vector<Event>& into, bool toA, bool toB) {
    into.push_back({pair.trigger ? Kind::TriggerExit : Kind::CollisionExit, pair, toA, toB});
}

void PhysicsEvents::Update(std::vector<Contact>& current) {
    const auto byKey = [](const Contact& x, const Contact& y) { return x.key < y.key; };
    // The physics step hands them over in key order already.
    if (!std::is_sorted(current.begin(), current.end(), byKey)) {
        std::sort(current.begin(), current.end(), byKey);
    }
    events_.clear();
    events_.insert(events_.end(), pending_.begin(), pending_.end());
    pending_.clear();
    next_.clear();
    size_t i = 0;
    size_t j = 0;
    // Merges two lists sorted by key. With active keys 1, 3 and current keys 1, 2, pair 1 goes on,
    // 2 begins, and 3 ends once current runs out. next_ is filled in key order, which the next
    // merge relies on.
    while (i < active_.size() || j < current.size()) {
        const bool ended =
            j == current.size() || (i < active_.size() && active_[i].key < current[j].key);
        if (ended) {
            QueueExit(active_[i++], events_, true, true);
            continue;
        }
        const Contact& c = current[j++];
        const bool began = i == active_.size() || c.key < active_[i].key;
        // A pair that goes on keeps its handles, which name the same two colliders.
        Pair now = began ? PairOf(c) : active_[i];
        now.trigger = c.trigger;
        now.point = c.point;
        now.normal = c.normal;
        if (!began && active_[i].trigger == now.trigger) {
            // A collision pair that goes on queues nothing; only triggers have a stay event.
            if (now.trigger && TypeRegistry::AnyReceivesTriggerStay()) {
                Queue(Kind::TriggerStay, now);
            }
        } else {
            // A pair whose trigger flag changed ends as one kind and begins as the other.
            if (!began) QueueExit(active_[i], events_, true, true);
            Queue(now.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, now);
        }
        if (!began) ++i;
        next_.push_back(now);
    }
    std::swap(active_, next_);
}

void PhysicsEvents::Deliver() {
    // Callbacks queue only into pending_, so events_ stays as it is while it is delivered.
    for (size_t i = 0; i < events_.size(); ++i) DeliverEvent(events_[i]);
    events_.clear();
}

void PhysicsEvents::Leave(const Collider& collider) {
    const uint32_t index = collider.creationIndex();
    std::erase_if(active_, [&](const Pair& p) {
        if (!Involves(p.key, index)) return false;
        const bool leavingIsA = static_cast<uint32_t>(p.key >> 32) == index;
        // Only the side that stays is told. As the pair leaves active_ here, a collider that is
        // back and overlapping by the next step gives that side an exit and then a fresh enter.
        QueueExit(p, pending_, !leavingIsA, leavingIsA);
        return true;
    });
}

void PhysicsEvents::Forget(const Collider& collider) {
    const uint32_t index = collider.creationIndex();
    std::vector<Event> now;
    std::erase_if(pending_, [&](Event& e) {
        if (!Involves(e.pair.key, index)) return false;
        // The collider being destroyed gets nothing; the other side hears of it now.
        if (static_cast<uint32_t>(e.pair.key >> 32) == index) {
            e.toA = false;
        } else {
            e.toB = false;
        }
        now.push_back(e);
        return true;
    });
    // Delivered only after erase_if is done: a callback that leads to Leave appends to pending_,
    // which must not happen while it is being compacted.
    for (const Event& e : now) DeliverEvent(e);
}

void PhysicsEvents::DeliverEvent(const Event& event) {
    Collider* a = event.pair.a.get();
    Collider* b = event.pair.b.get();
    if (!a || !b) return;
    if (event.toA && a->registered_) DeliverTo(event, *a, *b, true);
    // registered_ is read after a's callbacks have run, so b misses the event if they took its
    // collider out of the world.
    if (event.toB && b->registered_) DeliverTo(event, *b, *a, false);
}

void PhysicsEvents::DeliverTo(const Event& event, Collider& receiver, Collider& other,
                              bool receiverIsA) {
    GameObject& own = receiver.gameObject();
    CallEach(own, event, other, receiverIsA);
    const Rigidbody* body = receiver.attachedRigidbody();
    // With the body on the collider's own object, a second call would deliver the event to its
    // components twice.
    if (body && &body->gameObject() != &own) {
        CallEach(body->gameObject(), event, other, receiverIsA);
    }
}

void PhysicsEvents::CallEach(GameObject& object, const Event& event, Collider& other,
                             bool receiverIsA) {
    struct Call {
        Component* component;
        Kind kind;
        Collider* other;
        Collision collision;
        void operator()() const {
            switch (kind) {
                case Kind::TriggerEnter:
                    return component->OnTriggerEnter(*other);
                case Kind::TriggerStay:
                    return component->OnTriggerStay(*other);
                case Kind::TriggerExit:
                    return component->OnTriggerExit(*other);
                case Kind::CollisionEnter:
                    return component->OnCollisionEnter(collision);
                case Kind::CollisionExit:
                    return component->OnCollisionExit(collision);
            }
        }
    };
    // Indexed by Kind, so the names must keep the order of its enumerators.
    static constexpr const char* kNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit",
                                             "OnCollisionEnter", "OnCollisionExit"};
    Call call{nullptr, event.kind, &other, {}};
    // The stored normal points from b towards a, so b's side gets it negated: (0, 1, 0) for a
    // becomes (0, -1, 0) for b.
    if (!event.pair.trigger) {
        call.collision = {&other, other.attachedRigidbody(), event.pair.point,
                          receiverIsA ? event.pair.normal : -event.pair.normal};
    }
    // Components added by a callback do not get this event; removal is deferred to the end of
    // the frame, so the list only grows meanwhile.
    const size_t count = object.components().size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = object.components()[i].get();
        if (!c->enabled()) continue;
        call.component = c;
        // One pointer in the capture keeps the callable inside std::function's own storage.
        const Call* run = &call;
        World::Guard(kNames[static_cast<int>(event.kind)], [run] { (*run)(); });
    }
}

}  // namespace engine
