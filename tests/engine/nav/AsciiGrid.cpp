/*
 * Turns a text drawing into a grid graph and supplies the checks that nav tests run on paths. The
 * constructor and Centre share one convention: text rows run downwards while z grows upwards, so
 * both flip the row with `depth - 1 - row` and must change together.
 */
#include "engine/nav/AsciiGrid.h"

#include <cmath>
#include <stdexcept>

namespace nav_test {

using engine::GridGraph;
using engine::Vector3;

AsciiGrid::AsciiGrid(std::vector<std::string> drawn) : rows(std::move(drawn)) {
    // The drawing needs at least one row, and the rows must be as long as the first, whose length
    // is used to index them all.
    const int width = static_cast<int>(rows.front().size());
    const int depth = static_cast<int>(rows.size());
    graph.Configure({"Ascii", Vector3::zero, width, depth, 1.0f});
    for (int row = 0; row < depth; ++row) {
        for (int x = 0; x < width; ++x) {
            // With 5 rows, text row 0 becomes z = 4.
            graph.SetWalkable({x, depth - 1 - row}, rows[row][x] != '#');
        }
    }
}

Vector3 AsciiGrid::Centre(char mark) const {
    const int depth = static_cast<int>(rows.size());
    for (int row = 0; row < depth; ++row) {
        const size_t x = rows[row].find(mark);
        if (x != std::string::npos) return graph.CellCenter({static_cast<int>(x), depth - 1 - row});
    }
    throw std::invalid_argument(std::string("no cell marked ") + mark);
}

bool StaysOnWalkableCells(const GridGraph& graph, const std::vector<Vector3>& points) {
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector3 a = points[i - 1];
        const Vector3 b = points[i];
        // Samples lie at most 0.01 apart, against cells 1 wide. The added 1 keeps the division
        // below valid when two points coincide.
        const int samples = 1 + static_cast<int>(Vector3::Distance(a, b) / 0.01f);
        for (int s = 0; s <= samples; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(samples);
            if (!graph.IsWalkable(graph.CellAt(Vector3::Lerp(a, b, t)))) return false;
        }
    }
    return true;
}

float PathLength(const std::vector<Vector3>& points) {
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) {
        const float dx = points[i].x - points[i - 1].x;
        const float dz = points[i].z - points[i - 1].z;
        length += std::sqrt(dx * dx + dz * dz);
    }
    return length;
}

}  // namespace nav_test
