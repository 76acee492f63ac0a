/*
 * Declares a layout group that arranges its children by cell size, spacing and an optional fixed
 * number of columns or rows. The group's own size, padding and child alignment come from
 * LayoutGroup. Setters mark the layout on a change, and the four layout overrides then measure and
 * place the children.
 */
#pragma once

#include "engine/canvas/layout/layout_group.h"

namespace Engine {

/// Places children in cells of one size.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    friend DESCRIBE_ENUM(Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    friend DESCRIBE_ENUM(Constraint, Flexible, FixedColumnCount, FixedRowCount)

    static void Describe(Base::TypeBuilder<GridLayoutGroup>& type);

    Base::Vec2 GetCellSize() const { return cellSize; }
    void SetCellSize(Base::Vec2 value) { SetProperty(cellSize, value); }
    Base::Vec2 GetSpacing() const { return spacing; }
    void SetSpacing(Base::Vec2 value) { SetProperty(spacing, value); }
    Constraint GetConstraint() const { return constraint; }
    void SetConstraint(Constraint value) { SetProperty(constraint, value); }
    // Never below 1, whatever is stored, because CountLines divides by it.
    int GetConstraintCount() const { return std::max(1, constraintCount); }
    void SetConstraintCount(int value) { SetProperty(constraintCount, value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    /// How many lines the children make, at this many to a line.
    int CountLines(int cellsPerLine) const;
    // At least 1, even when the room is smaller than a single cell.
    int CountCellsThatFit(Axis axis) const;
    /// The columns and rows that the children take up.
    Base::Vec2i GetGridSize() const;
    // The length of this many cells with the spacing between them, but none after the last.
    float GetSpan(Axis axis, int cells) const;

    Base::Vec2 cellSize{100.0f};
    Base::Vec2 spacing{0.0f};
    // The corner that the first child's cell lies in; the others run away from it.
    Corner startCorner = Corner::UpperLeft;
    // The direction in which neighbouring children follow each other: Horizontal fills a row
    // before starting the next.
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    // Without effect while the constraint is Flexible.
    int constraintCount = 2;
};

}  // namespace Engine
