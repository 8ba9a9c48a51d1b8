/*
 * Keeps a flat array of walkable flags and, derived from it, a byte per cell of the steps allowed
 * out of it, so path searches can read moves without testing neighbours. Configure sizes the
 * arrays and must come first; Scan or SetWalkable then change the flags, and each finishes by
 * calling UpdateMoves so that the two arrays agree. The point and segment queries map world
 * positions to cells through the origin set in Configure and read the flags directly, not the
 * moves.
 */
#include "engine/nav/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldShape.h"

namespace engine {

void GridGraph::Configure(GridGraphSettings settings) {
    settings_ = std::move(settings);
    const bool valid = settings_.width > 0 && settings_.depth > 0 && settings_.cellSize > 0.0f;
    width_ = valid ? settings_.width : 0;
    depth_ = valid ? settings_.depth : 0;
    const float cell = valid ? settings_.cellSize : 0.0f;
    // The origin is the rectangle's minimum corner, not a cell centre: 10 columns of size 2 about
    // x = 0 start at -10, so the first centre is at -9.
    originX_ = settings_.center.x - static_cast<float>(width_) * cell * 0.5f;
    originZ_ = settings_.center.z - static_cast<float>(depth_) * cell * 0.5f;
    walkable_.assign(static_cast<size_t>(cellCount()), 1);
    penalties_.assign(static_cast<size_t>(cellCount()), 0);
    moves_.assign(static_cast<size_t>(cellCount()), 0);
    UpdateMoves({0, 0}, {width_ - 1, depth_ - 1});
}

// The cell must lie inside the graph, since the index is not checked. Neighbours are recomputed
// too because their moves depend on this cell, both as a target and as the side of a diagonal.
void GridGraph::SetWalkable(Cell c, bool walkable) {
    walkable_[Index(c)] = walkable ? 1 : 0;
    UpdateMoves({c.x - 1, c.z - 1}, {c.x + 1, c.z + 1});
}

// Blocking the neighbour at +x, for example, clears bit 0 and also bits 4 and 7, the two diagonals
// that would cut past it.
uint8_t GridGraph::MovesOf(Cell c) const {
    if (!IsWalkable(c)) return 0;
    uint8_t moves = 0;
    for (size_t i = 0; i < kSteps.size(); ++i) {
        const Step s = kSteps[i];
        const bool open =
            IsWalkable(Cell{c.x + s.dx, c.z + s.dz}) &&
            (s.dx == 0 || s.dz == 0 ||
             (IsWalkable(Cell{c.x + s.dx, c.z}) && IsWalkable(Cell{c.x, c.z + s.dz})));
        if (open) moves = static_cast<uint8_t>(moves | 1u << i);
    }
    return moves;
}

void GridGraph::UpdateMoves(Cell from, Cell to) {
    for (int z = std::max(from.z, 0); z <= std::min(to.z, depth_ - 1); ++z) {
        for (int x = std::max(from.x, 0); x <= std::min(to.x, width_ - 1); ++x) {
            moves_[Index({x, z})] = MovesOf({x, z});
        }
    }
}

GridGraph::Cell GridGraph::CellAt(const Vector3& point) const {
    // With no cells the cell size may be zero, and GridX and GridZ divide by it.
    if (cellCount() == 0) return {-1, -1};
    // Held to one cell beyond each edge before the conversion, so far or NaN points stay in
    // range of int (fmax picks the bound over NaN).
    const auto column = [](float g, int count) {
        return static_cast<int>(
            std::floor(std::fmin(std::fmax(g, -1.0f), static_cast<float>(count))));
    };
    return {column(GridX(point), width_), column(GridZ(point), depth_)};
}

Vector3 GridGraph::CellCenter(Cell c) const {
    const float size = settings_.cellSize;
    return {originX_ + (static_cast<float>(c.x) + 0.5f) * size, settings_.center.y,
            originZ_ + (static_cast<float>(c.z) + 0.5f) * size};
}

void GridGraph::Scan() {
    PhysicsScene& scene = PhysicsWorld::Current().scene();
    const int mask = settings_.obstacleLayers;
    std::vector<Collider*> found;
    Scan([&](const Vector3& bottom, const Vector3& top, float radius) {
        found.clear();
        scene.Overlap(WorldShape::Capsule(bottom, top, radius), mask, found);
        return std::any_of(found.begin(), found.end(),
                           [](const Collider* c) { return !c->isTrigger; });
    });
}

void GridGraph::Scan(const BlockedTest& blocked) {
    const float radius = settings_.agentRadius;
    const float bottomY = kGroundClearance + radius;
    // The top sphere never sinks below the bottom one. Radius 0.5 and height 2 give 0.51 and 1.5;
    // height 0.8 would give 0.3, so it is raised to 0.51 and the capsule becomes a sphere.
    const float topY = std::max(bottomY, settings_.agentHeight - radius);
    for (int index = 0; index < cellCount(); ++index) {
        const Vector3 ground = CellCenter(CellOf(index));
        const Vector3 bottom{ground.x, ground.y + bottomY, ground.z};
        const Vector3 top{ground.x, ground.y + topY, ground.z};
        walkable_[index] = blocked(bottom, top, radius) ? 0 : 1;
    }
    // Moves are rebuilt once all flags are set, so `blocked` must not rely on them during the
    // scan. Penalties are left as they were.
    UpdateMoves({0, 0}, {width_ - 1, depth_ - 1});
}

std::optional<GridGraph::Cell> GridGraph::NearestWalkable(const Vector3& point) const {
    if (cellCount() == 0) return std::nullopt;
    const Cell under = CellAt(point);
    if (IsWalkable(under)) return under;
    // A point outside the graph searches from the closest edge cell, while distances are still
    // measured from the point itself.
    const Cell origin{std::clamp(under.x, 0, width_ - 1), std::clamp(under.z, 0, depth_ - 1)};
    const float size = settings_.cellSize;
    std::optional<Cell> best;
    float bestSqr = std::numeric_limits<float>::infinity();
    const auto consider = [&](Cell c) {
        if (!IsWalkable(c)) return;
        const Vector3 centre = CellCenter(c);
        const float dx = centre.x - point.x;
        const float dz = centre.z - point.z;
        const float sqr = dx * dx + dz * dz;
        if (sqr < bestSqr) {
            bestSqr = sqr;
            best = c;
        }
    };
    // Every centre in ring r lies at least (r - 0.5) cells from the point, so the search stops
    // at the first ring that cannot hold a nearer centre than the best found.
    const int lastRing = std::max(width_, depth_);
    for (int ring = 0; ring <= lastRing; ++ring) {
        const float bound = (static_cast<float>(ring) - 0.5f) * size;
        // With size 1 and a best distance of 1.2, ring 2 is skipped: its bound of 1.5 squares to
        // 2.25, above 1.44.
        if (best && bound > 0.0f && bound * bound > bestSqr) break;
        for (int z = std::max(origin.z - ring, 0); z <= std::min(origin.z + ring, depth_ - 1);
             ++z) {
            const bool edgeRow = std::abs(z - origin.z) == ring;
            // Inner rows touch the ring only at their two ends, hence the stride of 2 * ring; ring
            // 0 needs 1, or the loop would not advance.
            const int step = edgeRow || ring == 0 ? 1 : 2 * ring;
            for (int x = origin.x - ring; x <= origin.x + ring; x += step) {
                if (x >= 0 && x < width_) consider({x, z});
            }
        }
    }
    return best;
}

bool GridGraph::IsSegmentWalkable(const Vector3& a, const Vector3& b, uint32_t maxPenalty) const {
    const auto passable = [this, maxPenalty](Cell c) {
        return IsWalkable(c) && penalties_[Index(c)] <= maxPenalty;
    };
    const Cell start = CellAt(a);
    const Cell end = CellAt(b);
    if (!passable(start) || !passable(end)) return false;
    const float u = GridX(a);
    const float v = GridZ(a);
    const float du = GridX(b) - u;
    const float dv = GridZ(b) - v;
    const int stepX = du > 0.0f ? 1 : -1;
    const int stepZ = dv > 0.0f ? 1 : -1;
    constexpr float kNever = std::numeric_limits<float>::infinity();
    // Amanatides-Woo traversal: the segment parameter at the next x and z cell border.
    const float deltaX = du != 0.0f ? 1.0f / std::abs(du) : kNever;
    const float deltaZ = dv != 0.0f ? 1.0f / std::abs(dv) : kNever;
    // From u = 2.25 to 4.25, deltaX is 0.5 and nextX is 0.75 * 0.5 = 0.375, where the segment
    // reaches u = 3. An axis without movement stays at infinity, so the other is always stepped.
    float nextX =
        du != 0.0f ? (du > 0.0f ? std::floor(u) + 1.0f - u : u - std::floor(u)) * deltaX : kNever;
    float nextZ =
        dv != 0.0f ? (dv > 0.0f ? std::floor(v) + 1.0f - v : v - std::floor(v)) * deltaZ : kNever;
    constexpr float kCornerTolerance = 1e-5f;
    Cell c = start;
    // Counts the cell borders between the two ends; a corner crossing uses up two.
    int remaining = std::abs(end.x - start.x) + std::abs(end.z - start.z);
    while (remaining > 0) {
        if (nextX + kCornerTolerance < nextZ) {
            c.x += stepX;
            nextX += deltaX;
            --remaining;
        } else if (nextZ + kCornerTolerance < nextX) {
            c.z += stepZ;
            nextZ += deltaZ;
            --remaining;
        } else {
            // From (0.5, 0.5) to (1.5, 1.5) both parameters are 0.5, so cells (1, 0) and (0, 1)
            // must pass before the step to (1, 1).
            if (!passable(Cell{c.x + stepX, c.z}) || !passable(Cell{c.x, c.z + stepZ}))
                return false;
            c.x += stepX;
            c.z += stepZ;
            nextX += deltaX;
            nextZ += deltaZ;
            remaining -= 2;
        }
        if (!passable(c)) return false;
    }
    return true;
}

}  // namespace engine
