// Lays its children out in a grid of equal cells, row by row or column by column from a start
// corner; the number of columns or rows is fixed or follows from the group's size.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
    QV_TYPE(GridLayoutGroup)

public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    static void DescribeFields(FieldSet<GridLayoutGroup>& f);

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { SetLayoutField(startCorner_, corner); }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { SetLayoutField(startAxis_, axis); }
    const Vector2& cellSize() const { return cellSize_; }
    void SetCellSize(const Vector2& size) { SetLayoutField(cellSize_, size); }
    const Vector2& spacing() const { return spacing_; }
    void SetSpacing(const Vector2& spacing) { SetLayoutField(spacing_, spacing); }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { SetLayoutField(constraint_, constraint); }
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count) { SetLayoutField(constraintCount_, count < 1 ? 1 : count); }

    void CalculateLayoutInput(const LayoutContext& context, int node, int axis) override;
    void SetLayout(LayoutContext& context, int node, int axis) override;

private:
    // Cells that fit along an axis of the group's current size.
    int FittingCells(const LayoutContext& context, int node, int axis) const;

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
