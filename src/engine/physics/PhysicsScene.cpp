/*
 * Answers shape queries from arrays that share one index: colliders_ and placements_ change as
 * colliders join and leave, while entries_, boxes_, layerBits_ and moving_ are filled by Snapshot.
 * The step calls Sync. Queries go through Candidates, which renews a stale snapshot, asks the grid
 * for nearby indices and leaves them in found_ for the exact shape test. A join or leave shifts
 * the first two arrays at once, so dirty_ must be set with it or the other arrays would be read at
 * the wrong indices.
 */
#include "engine/physics/PhysicsScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {
namespace {

// Exactly equal (Vector3's == allows a small difference).
bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool Same(const BroadPhaseGrid::Box& a, const BroadPhaseGrid::Box& b) {
    return Same(a.min, b.min) && Same(a.max, b.max);
}

}  // namespace

// The binary search on creation index puts a collider that is enabled again back in its old place:
// with indices 2, 5 and 9 present, 7 goes in before 9.
void PhysicsScene::Add(Collider& collider) {
    const auto at = std::lower_bound(colliders_.begin(), colliders_.end(), &collider,
                                     [](const Collider* a, const Collider* b) {
                                         return a->creationIndex() < b->creationIndex();
                                     });
    Placement placement;
    placement.object = &collider.gameObject();
    placement.transform = &collider.transform();
    // Must come before the insert into colliders_, which may reallocate and make `at` invalid.
    placements_.insert(placements_.begin() + (at - colliders_.begin()), placement);
    colliders_.insert(at, &collider);
    dirty_ = true;
}

void PhysicsScene::Remove(Collider& collider) {
    const auto at = std::find(colliders_.begin(), colliders_.end(), &collider);
    // Removing a collider that is not held changes nothing and does not force a new snapshot.
    if (at == colliders_.end()) return;
    placements_.erase(placements_.begin() + (at - colliders_.begin()));
    colliders_.erase(at);
    dirty_ = true;
}

void PhysicsScene::Sync(float margin) {
    margin_ = margin;
    Snapshot(true);
}

void PhysicsScene::Snapshot(bool bodies) {
    const size_t count = colliders_.size();
    bool changed = dirty_;
    if (changed) {
        entries_.resize(count);
        boxes_.resize(count);
        layerBits_.resize(count);
        moving_.resize(count);
    }
    const Vector3 grow{margin_, margin_, margin_};
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        e.collider = colliders_[i];
        // Must run before BodyOf, which compares against the change count that Refresh brings up
        // to date.
        Refresh(i);
        e.body = bodies ? BodyOf(i) : nullptr;
        const BroadPhaseGrid::Box box{e.shape.min - grow, e.shape.max + grow};
        // A layer out of range is in no mask.
        const uint32_t bits =
            LayerMask::Contains(LayerMask::kAllLayers, e.layer) ? 1u << e.layer : 0u;
        // Colliders without a body never move in a step, so two of them never make a pair.
        // Queries do not ask, so between steps the grid keeps what the last step found.
        const uint8_t moves = placements_[i].body ? 1 : 0;
        // The first difference sets `changed`, so later entries are stored without comparing; the
        // entries before it already equal what is stored.
        if (changed || !Same(box, boxes_[i]) || bits != layerBits_[i] || moves != moving_[i]) {
            changed = true;
            boxes_[i] = box;
            layerBits_[i] = bits;
            moving_[i] = moves;
        }
    }
    if (changed) grid_.Build(boxes_, layerBits_, moving_);
    dirty_ = false;
    // A step's snapshot counts for its frame too, so later queries in that frame reuse it unless a
    // collider joins or leaves.
    syncedFrame_ = Time::frameCount();
}

Rigidbody* PhysicsScene::BodyOf(size_t index) {
    Placement& placed = placements_[index];
    const uint64_t generation = Rigidbody::generation();
    // Both counts are needed: the first notices a moved or reparented transform, the second a body
    // made or destroyed while the transform stayed as it was.
    if (placed.bodyChangeCount != placed.changeCount || placed.bodyGeneration != generation) {
        placed.body = Rigidbody::Of(*placed.transform);
        placed.bodyChangeCount = placed.changeCount;
        placed.bodyGeneration = generation;
    }
    return placed.body;
}

// Only the pose is cached; shape, layer and trigger flag are read each time, as they can change
// without the transform's count moving. The entry's box in the grid stays as it was.
void PhysicsScene::Refresh(size_t index) {
    Entry& e = entries_[index];
    const Collider& c = *e.collider;
    Placement& placed = placements_[index];
    if (const uint64_t now = placed.transform->changeCount(); now != placed.changeCount) {
        placed.changeCount = now;
        placed.pose = WorldPoseOf(*placed.transform);
    }
    e.order = c.creationIndex();
    e.shape = c.ShapeAt(placed.pose);
    e.layer = placed.object->layer();
    e.trigger = c.isTrigger;
}

void PhysicsScene::SyncForQuery() {
    if (dirty_ || syncedFrame_ != Time::frameCount()) Snapshot(false);
}

void PhysicsScene::Candidates(const Vector3& min, const Vector3& max, int mask) {
    SyncForQuery();
    found_.clear();
    // The cast keeps the bit pattern, so a mask of -1 still means all 32 layers.
    grid_.Query({min, max}, found_, static_cast<uint32_t>(mask));
}

void PhysicsScene::Overlap(const WorldShape& query, int mask, std::vector<Collider*>& out) {
    Candidates(query.min, query.max, mask);
    for (const uint32_t i : found_) {
        const Entry& e = entries_[i];
        // The grid compares grown boxes only, so candidates may merely be near. A distance of
        // exactly zero, touching, counts as overlap.
        if (ShapeGeometry::Separate(query, e.shape).distance <= 0.0f) out.push_back(e.collider);
    }
}

bool PhysicsScene::AnyOverlap(const WorldShape& query, int mask) {
    Candidates(query.min, query.max, mask);
    return std::any_of(found_.begin(), found_.end(), [&](uint32_t i) {
        return ShapeGeometry::Separate(query, entries_[i].shape).distance <= 0.0f;
    });
}

void PhysicsScene::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                              int mask, std::vector<RaycastHit>& out) {
    // The candidates come from the box around the ray, cut at a million units.
    const Vector3 end = origin + direction * std::min(maxDistance, 1.0e6f);
    // Min and Max order the corners for rays that run towards negative coordinates. The cut above
    // also keeps an infinite maxDistance from giving NaN where a direction component is 0.
    Candidates(Vector3::Min(origin, end), Vector3::Max(origin, end), mask);
    // `out` may already hold hits from the caller; only those appended from here on are sorted.
    const size_t first = out.size();
    for (const uint32_t i : found_) {
        const Entry& e = entries_[i];
        ShapeRayHit hit;
        if (ShapeGeometry::Raycast(e.shape, origin, direction, maxDistance, hit)) {
            out.push_back({e.collider, hit.point, hit.normal, hit.distance});
        }
    }
    // Stable: hits at the same distance stay in creation order.
    std::stable_sort(
        out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
        [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

}  // namespace engine
