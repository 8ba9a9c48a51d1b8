/*
 * Arranges children in equal cells, one axis per call. CalculateLayoutInput reports the space the
 * grid wants, and SetLayout turns each child's index into a column or row and then a position.
 * With a flexible constraint the row count is derived from the node's current width, so the width
 * has to be settled before the vertical axis is measured.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/ui/Axis.h"

namespace engine {

QV_REGISTER_TYPE(GridLayoutGroup, LayoutGroup);
QV_TEMPLATE_FIELDS(GridLayoutGroup);

namespace {
// Divides rounding up, for positive b: 7 children in lines of 3 give 9 / 3 = 3 lines. The sum is
// 64-bit because FittingCells can return INT_MAX as b, which would overflow an int.
int CeilDiv(int a, int b) {
    return static_cast<int>((static_cast<int64_t>(a) + b - 1) / b);
}
}  // namespace

void GridLayoutGroup::DescribeFields(FieldSet<GridLayoutGroup>& f) {
    using G = GridLayoutGroup;
    f("startCorner", &G::startCorner_)("startAxis", &G::startAxis_)("cellSize", &G::cellSize_)(
        "spacing", &G::spacing_)("constraint", &G::constraint_)("constraintCount",
                                                                &G::constraintCount_);
}

// n cells need only n - 1 gaps, so one gap is added to the room before dividing by the step. A
// size of 320 without padding, cells of 100 and gaps of 10 give 330 / 110 = 3.
int GridLayoutGroup::FittingCells(const LayoutContext& context, int node, int axis) const {
    const float step = AxisOf(cellSize_, axis) + AxisOf(spacing_, axis);
    // Cells that take no room never run out of space, and dividing by such a step would be
    // meaningless.
    if (step <= 0.0f) return INT_MAX;
    const float room =
        AxisOf(context.SizeOf(node), axis) - PaddingOnAxis(axis) + AxisOf(spacing_, axis);
    // The small slack keeps rounding error from losing a cell that fits exactly; one cell is
    // granted even when none fits.
    return std::max(1, Mathf::FloorToInt((room + 0.001f) / step));
}

void GridLayoutGroup::CalculateLayoutInput(const LayoutContext& context, int node, int axis) {
    const int count = context.LayoutChildCount(node);
    // DescribeFields exposes the count by member pointer, past the setter's lower bound, so the
    // bound is repeated here to keep CeilDiv from dividing by zero.
    const int fixed = std::max(1, constraintCount_);
    const float step = AxisOf(cellSize_, axis) + AxisOf(spacing_, axis);
    const float padding = PaddingOnAxis(axis);
    if (axis == 0) {
        int minColumns = 1;
        // A flexible grid can shrink to one column but prefers a nearly square shape: 10 children
        // ask for 4 columns.
        int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        if (constraint_ == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = fixed;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(count, fixed);
        }
        // Each step includes a gap, so the one after the last cell is taken off again.
        SetTotals(0, padding + step * static_cast<float>(minColumns) - spacing_.x,
                  padding + step * static_cast<float>(preferredColumns) - spacing_.x, -1.0f);
        return;
    }
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, fixed);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = fixed;
    } else {
        minRows = CeilDiv(count, FittingCells(context, node, 0));
    }
    const float space = padding + step * static_cast<float>(minRows) - spacing_.y;
    SetTotals(1, space, space, -1.0f);
}

void GridLayoutGroup::SetLayout(LayoutContext& context, int node, int axis) {
    const int count = context.LayoutChildCount(node);
    // Besides saving work, this keeps the upper bounds of the clamps below at one or more.
    if (count == 0) return;
    int columns = 1;
    int rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount_);
        if (count > columns) rows = CeilDiv(count, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount_);
        if (count > rows) columns = CeilDiv(count, rows);
    } else {
        columns = FittingCells(context, node, 0);
        rows = FittingCells(context, node, 1);
    }

    const bool byRows = startAxis_ == Axis::Horizontal;
    const int perLine = byRows ? columns : rows;
    const int lines = CeilDiv(count, perLine);
    // Counts only occupied cells, so alignment moves the visible block and not empty columns. It
    // also brings an INT_MAX from FittingCells down to a usable number.
    const int usedColumns = byRows ? std::clamp(columns, 1, count) : std::clamp(columns, 1, lines);
    const int usedRows = byRows ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, count);
    const int used = axis == 0 ? usedColumns : usedRows;

    const float cell = AxisOf(cellSize_, axis);
    const float gap = AxisOf(spacing_, axis);
    const float required = static_cast<float>(used) * cell + static_cast<float>(used - 1) * gap;
    const float start = StartOffset(context, node, axis, required);
    const int corner = static_cast<int>(startCorner_);
    // Relies on the numbering of Corner: odd values are on the right, values from 2 up are at the
    // bottom.
    const bool flip = axis == 0 ? corner % 2 == 1 : corner / 2 == 1;

    int index = 0;
    context.ForEachLayoutChild(node, [&](int child) {
        const int along = index % perLine;
        const int line = index / perLine;
        int cellIndex = (axis == 0) == byRows ? along : line;
        if (flip) cellIndex = used - 1 - cellIndex;
        context.SetChildAlongAxis(child, axis, start + (cell + gap) * static_cast<float>(cellIndex),
                                  cell);
        ++index;
    });
}

}  // namespace engine
