#include "engine/nav/PathSmoothing.h"

#include <algorithm>
#include <cstdint>

namespace engine {

void SmoothPath(const GridGraph& graph, std::span<const int> cells, const Vector3& start,
                const Vector3& end, std::vector<Vector3>& points) {
    points.clear();
    // Route point k: the start, the centre of each cell, the end; point k lies in cell
    // k - 1 (clamped to the route). The start and end lie in the first and last cells, and
    // neighbouring cells of the route see each other, so every point reaches its successor and
    // the pulled path never crosses a blocked cell.
    const size_t last = cells.size() + 1;
    const auto routePoint = [&](size_t k) {
        if (k == 0) return start;
        if (k == last) return end;
        return graph.CellCenter(graph.CellOf(cells[k - 1]));
    };
    const auto routePenalty = [&](size_t k) {
        return graph.Penalty(cells[std::clamp<size_t>(k, 1, cells.size()) - 1]);
    };
    const auto append = [&points](const Vector3& p) {
        if (points.empty() || !(points.back() == p)) points.push_back(p);
    };
    size_t anchor = 0;
    append(start);
    while (anchor < last) {
        size_t reach = anchor + 1;
        uint32_t limit = std::max(routePenalty(anchor), routePenalty(reach));
        while (reach < last) {
            const uint32_t next = std::max(limit, routePenalty(reach + 1));
            if (!graph.IsSegmentWalkable(routePoint(anchor), routePoint(reach + 1), next)) break;
            limit = next;
            ++reach;
        }
        append(routePoint(reach));
        anchor = reach;
    }
}

}  // namespace engine
