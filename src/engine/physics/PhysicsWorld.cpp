/*
 * Runs the fixed step as a chain of stages that hand results on through member buffers. MoveBodies
 * changes the bodies, Sync reads the new placements into the scene's entries, FindPairs fills
 * pairs_ with indices into those entries, PushBodies corrects bodies and renews their entries, and
 * FindContacts tests the corrected shapes for events_ to deliver. The order is fixed by this, and
 * the indices in pairs_ hold only until the next snapshot.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/BodyMotion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {
namespace {

using IndexPair = std::pair<uint32_t, uint32_t>;

// Copies `in` to `out` in ascending order of key(pair), which is below `count`, keeping the
// order of pairs with equal keys.
template <class Key>
void CountingSort(const std::vector<IndexPair>& in, std::vector<IndexPair>& out, size_t count,
                  std::vector<uint32_t>& starts, Key key) {
    starts.assign(count + 1, 0);
    // Counts are stored one slot up so that the running sum turns them into start positions. Keys
    // 1, 0, 1 with count 2 give 0, 1, 2 and then 0, 1, 3: key 0 goes to place 0, key 1 to places 1
    // and 2.
    for (const IndexPair& p : in) ++starts[key(p) + 1];
    for (size_t k = 0; k < count; ++k) starts[k + 1] += starts[k];
    out.resize(in.size());
    for (const IndexPair& p : in) out[starts[key(p)]++] = p;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(World::Current()), matrix_(PhysicsSettings::Load()) {
    hook_ = world_.AddHook(FramePhase::Physics, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
    // The hook captures `this`, so it must not outlive the object.
    world_.RemoveHook(hook_);
}

void PhysicsWorld::Add(Collider& collider) {
    collider.registered_ = true;
    scene_.Add(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    // A second Remove stops here, so Leave is not called twice for one departure.
    if (!collider.registered_) return;
    collider.registered_ = false;
    scene_.Remove(collider);
    events_.Leave(collider);
}

// The scene is not touched, and it holds plain pointers, so the collider must have left through
// Remove by the time it is destroyed.
void PhysicsWorld::Forget(Collider& collider) {
    events_.Forget(collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    const auto at = std::lower_bound(bodies_.begin(), bodies_.end(), &body,
                                     [](const Rigidbody* a, const Rigidbody* b) {
                                         return a->GetInstanceID() < b->GetInstanceID();
                                     });
    bodies_.insert(at, &body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    std::erase(bodies_, &body);
}

void PhysicsWorld::Step() {
    MoveBodies();
    // Each box grows by the offset, so boxes up to twice that apart, 0.02, become candidates;
    // FindContacts applies the exact limit.
    scene_.Sync(kContactOffset);
    FindPairs();
    PushBodies();
    FindContacts();
    events_.Update(contacts_);
    events_.Deliver();
}

void PhysicsWorld::MoveBodies() {
    for (Rigidbody* body : bodies_) {
        if (!body->isKinematic) BodyMotion::Integrate(*body, Time::fixedDeltaTime());
    }
}

void PhysicsWorld::FindPairs() {
    candidates_.clear();
    scene_.CollectPairs(candidates_, matrix_);
    const auto entries = scene_.entries();
    // The colliders of one body never meet.
    std::erase_if(candidates_, [&entries](const IndexPair& p) {
        // Two null bodies also compare equal, so a pair without a body would be dropped here too.
        return entries[p.first].body == entries[p.second].body;
    });
    // In creation order of the first collider, then of the second, whatever order the grid
    // found them in: bodies are pushed out in that order, and the contacts come out in key
    // order, as the events take them.
    CountingSort(candidates_, pairs_, entries.size(), starts_,
                 [](const IndexPair& p) { return p.second; });
    // The second pass keeps the order of the first among equal keys. (2,5), (1,7), (1,3) become
    // (1,3), (2,5), (1,7) and then (1,3), (1,7), (2,5).
    CountingSort(pairs_, candidates_, entries.size(), starts_,
                 [](const IndexPair& p) { return p.first; });
    // The sorted result lies in candidates_; swapping hands it over without a copy and keeps both
    // buffers' memory.
    pairs_.swap(candidates_);
}

bool PhysicsWorld::IsBlocked(const PhysicsScene::Entry& e) const {
    if (!e.body || e.trigger) return false;
    return !e.body->isKinematic || matrix_.Collides(e.layer, kObstacleLayer);
}

void PhysicsWorld::PushBodies() {
    pushed_.clear();
    const auto entries = scene_.entries();
    for (const auto& [i, j] : pairs_) {
        PhysicsScene::Entry& a = entries[i];
        PhysicsScene::Entry& b = entries[j];
        if (a.trigger || b.trigger) continue;
        PhysicsScene::Entry* mover = nullptr;
        const PhysicsScene::Entry* obstacle = nullptr;
        // The other side must have no body, so two bodies never push each other apart.
        if (!b.body && IsBlocked(a)) {
            mover = &a;
            obstacle = &b;
        } else if (!a.body && IsBlocked(b)) {
            mover = &b;
            obstacle = &a;
        }
        if (mover && BodyMotion::PushOut(*mover, *obstacle)) pushed_.push_back(mover->body);
    }
    if (pushed_.empty()) return;
    std::sort(pushed_.begin(), pushed_.end());
    // The other colliders of a pushed body moved with it.
    for (size_t i = 0; i < entries.size(); ++i) {
        const Rigidbody* body = entries[i].body;
        // A body pushed by several obstacles is in the list several times, which the binary search
        // tolerates. The list must be sorted first.
        if (body && std::binary_search(pushed_.begin(), pushed_.end(), body)) scene_.Refresh(i);
    }
}

void PhysicsWorld::FindContacts() {
    contacts_.clear();
    const auto entries = scene_.entries();
    for (const auto& [i, j] : pairs_) {
        const PhysicsScene::Entry& a = entries[i];
        const PhysicsScene::Entry& b = entries[j];
        const bool trigger = a.trigger || b.trigger;
        const Separation s = ShapeGeometry::Separate(a.shape, b.shape);
        // A gap of 0.005 is a contact between two solid colliders but not when either is a
        // trigger.
        if (s.distance > (trigger ? 0.0f : kContactOffset)) continue;
        contacts_.push_back({PhysicsEvents::KeyOf(a.order, b.order), a.collider, b.collider,
                             trigger, s.point, s.normal});
    }
}

}  // namespace engine
