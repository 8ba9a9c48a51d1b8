// The colliders of the physics world and a snapshot of their world shapes, with the grid that
// finds nearby pairs, and the queries over that snapshot. The snapshot is taken in every
// physics step and, for queries, again when a frame has begun since or a collider has joined
// or left; so the queries of one frame agree with each other and see newly enabled colliders.
// Only the step's snapshot looks up the colliders' bodies, which queries do not need.
// A snapshot reads a collider's world placement again only when its transform's change count
// moved, and builds the grid again only when a box, a layer or a body changed or a collider
// joined or left.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/BroadPhaseGrid.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldPose.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class PhysicsScene {
public:
    // One collider as the snapshot holds it.
    struct Entry {
        Collider* collider = nullptr;
        // The collider's creation index.
        uint32_t order = 0;
        // Taken by the step's snapshot only; null in one taken for queries.
        Rigidbody* body = nullptr;
        WorldShape shape;
        int layer = 0;
        bool trigger = false;
    };

    // Colliders join in creation order, whenever they join.
    void Add(Collider& collider);
    void Remove(Collider& collider);

    // Takes the snapshot now, bodies included; boxes in the grid are grown by `margin` on every
    // side.
    void Sync(float margin);
    // Entries in collider creation order.
    std::span<Entry> entries() { return entries_; }
    // Takes the shape, layer and flags of the collider of entries()[index] again after its
    // object moved.
    void Refresh(size_t index);
    // Appends the entries (i, j), i < j, whose grown boxes overlap, whose layers touch in
    // `matrix` and of which at least one has a body.
    void CollectPairs(std::vector<std::pair<uint32_t, uint32_t>>& out,
                      const LayerCollisionMatrix& matrix) const {
        grid_.CollectPairs(out, matrix.rows());
    }

    // Queries: colliders on layers in `mask`, triggers included.
    // The colliders overlapping `query`, in creation order.
    void Overlap(const WorldShape& query, int mask, std::vector<Collider*>& out);
    bool AnyOverlap(const WorldShape& query, int mask);
    // Every hit of the ray (unit `direction`) within `maxDistance`, sorted by distance.
    void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int mask,
                    std::vector<RaycastHit>& out);

private:
    // What a snapshot keeps of a collider: its object and transform (held here, so reading them
    // does not wait for the collider's own memory first), its world placement and the change
    // count of its transform when it was read (0 until it is first read; counts start at 1), and
    // the body the last step found for it, with the change count and the body generation it was
    // looked up at. Between steps the body is only compared with null: it may have been destroyed.
    struct Placement {
        const GameObject* object = nullptr;
        const Transform* transform = nullptr;
        uint64_t changeCount = 0;
        WorldPose pose;
        Rigidbody* body = nullptr;
        uint64_t bodyChangeCount = 0;
        uint64_t bodyGeneration = 0;
    };

    // The body of collider `index`, looked up again only when its transform or the set of
    // bodies changed since the last look.
    Rigidbody* BodyOf(size_t index);

    void Snapshot(bool bodies);
    void SyncForQuery();
    // The candidates of a query box on layers in `mask`, in creation order, in found_.
    void Candidates(const Vector3& min, const Vector3& max, int mask);

    std::vector<Collider*> colliders_;
    // By collider, as colliders_ is ordered.
    std::vector<Placement> placements_;
    std::vector<Entry> entries_;
    std::vector<BroadPhaseGrid::Box> boxes_;
    // The layer bit of each entry, for the grid to filter queries by mask.
    std::vector<uint32_t> layerBits_;
    // Whether each entry has a body, for the grid to leave out pairs of two fixed colliders.
    std::vector<uint8_t> moving_;
    BroadPhaseGrid grid_;
    std::vector<uint32_t> found_;
    float margin_ = 0.0f;
    bool dirty_ = true;
    int64_t syncedFrame_ = -1;
};

}  // namespace engine
