// Grid graphs: a rectangle of square cells on the ground, each walkable or blocked and with a
// traversal penalty, scanned from the physics colliders; with the cell queries path searches
// need (cell of a point, nearest walkable cell, straight-line walkability).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/GridGraphSettings.h"

namespace engine {

class GridGraph {
public:
    // A cell by column (x) and row (z); either may lie outside the graph.
    struct Cell {
        int x = 0;
        int z = 0;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    // Whether an upright capsule from `bottom` to `top` (sphere centres) of `radius` is blocked.
    using BlockedTest =
        std::function<bool(const Vector3& bottom, const Vector3& top, float radius)>;

    // A step to one of the 8 neighbours: the 4 straight ones first, then the diagonals.
    struct Step {
        int dx;
        int dz;
    };
    static constexpr std::array<Step, 8> kSteps{
        {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    // Straight and diagonal step costs; penalties are in the same units.
    static constexpr uint32_t kStraightCost = 1000;
    static constexpr uint32_t kDiagonalCost = 1414;
    // The agent's capsule is lifted this far off the ground so the ground itself never blocks.
    static constexpr float kGroundClearance = 0.01f;

    GridGraph() = default;
    explicit GridGraph(GridGraphSettings settings) { Configure(std::move(settings)); }

    // Takes a new shape: every cell walkable, every penalty 0. A size or cell size that is not
    // positive leaves the graph with no cells.
    void Configure(GridGraphSettings settings);
    const GridGraphSettings& settings() const { return settings_; }
    const std::string& name() const { return settings_.name; }
    int width() const { return width_; }
    int depth() const { return depth_; }
    float cellSize() const { return settings_.cellSize; }
    int cellCount() const { return width_ * depth_; }

    bool Contains(Cell c) const { return c.x >= 0 && c.z >= 0 && c.x < width_ && c.z < depth_; }
    // The index of a cell inside the graph (row-major: z * width + x).
    int Index(Cell c) const { return c.z * width_ + c.x; }
    Cell CellOf(int index) const { return {index % width_, index / width_}; }
    // The cell under a world point (outside the graph for points beyond its rectangle).
    Cell CellAt(const Vector3& point) const;
    // The centre of a cell on the ground plane.
    Vector3 CellCenter(Cell c) const;

    // False outside the graph.
    bool IsWalkable(Cell c) const { return Contains(c) && walkable_[Index(c)] != 0; }
    bool IsWalkable(int index) const { return walkable_[index] != 0; }
    void SetWalkable(Cell c, bool walkable);
    // The steps allowed out of a walkable cell, bit i for kSteps[i]: onto a walkable neighbour,
    // and diagonally only when both cells beside the diagonal are walkable too.
    uint8_t Moves(int index) const { return moves_[index]; }
    // The extra cost of entering a cell (0 by default).
    uint32_t Penalty(int index) const { return penalties_[index]; }
    void SetPenalty(Cell c, uint32_t penalty) { penalties_[Index(c)] = penalty; }

    // Marks each cell blocked where the agent's capsule standing on its centre overlaps a solid
    // collider on the obstacle layers (triggers never block), walkable elsewhere.
    void Scan();
    // The same with another test of the agent's capsule.
    void Scan(const BlockedTest& blocked);

    // The cell under `point` when it is walkable, else the walkable cell whose centre is nearest
    // (ties to the lowest index); none when no cell is walkable.
    std::optional<Cell> NearestWalkable(const Vector3& point) const;
    // Whether every cell the segment from `a` to `b` touches on the ground is walkable, with a
    // penalty of at most `maxPenalty`; where the segment passes exactly through a cell corner,
    // both cells beside the corner count as touched.
    bool IsSegmentWalkable(const Vector3& a, const Vector3& b,
                           uint32_t maxPenalty = std::numeric_limits<uint32_t>::max()) const;

private:
    // The graph-space coordinates of a point: cells span [x, x + 1) by [z, z + 1).
    float GridX(const Vector3& p) const { return (p.x - originX_) / settings_.cellSize; }
    float GridZ(const Vector3& p) const { return (p.z - originZ_) / settings_.cellSize; }
    uint8_t MovesOf(Cell c) const;
    // Recomputes the moves of every cell from `from` to `to` (clamped to the graph).
    void UpdateMoves(Cell from, Cell to);

    GridGraphSettings settings_;
    int width_ = 0;
    int depth_ = 0;
    float originX_ = 0.0f;
    float originZ_ = 0.0f;
    std::vector<uint8_t> walkable_;
    std::vector<uint8_t> moves_;
    std::vector<uint32_t> penalties_;
};

}  // namespace engine
