/*
 * Lays children out in equal cells, in rows or columns. The horizontal input step gathers the
 * children and must come first, since all later counts use that list. Widths are then settled
 * before the height is worked out, because a flexible grid's row count depends on its width.
 * Placement works out the grid afresh from the final size, then turns each child's index into a
 * cell and the cell into a position.
 */
#include "engine/canvas/layout/grid_layout_group.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

/// A cell that only a rounding error keeps out still fits.
constexpr float FitTolerance = 0.001f;

}  // namespace

void GridLayoutGroup::Describe(Base::TypeBuilder<GridLayoutGroup>& type) {
    using Self = GridLayoutGroup;
    // Builds a setter that changes the constraint's kind and count together, so "columns" with 3
    // means a fixed column count of 3. The kind is captured by value because it is a parameter of
    // the outer lambda.
    const auto fixed = [](Constraint kind) {
        return [kind](Self& self, int count) {
            self.constraint = kind;
            self.constraintCount = count;
        };
    };
    type.Extends<LayoutGroup>()
        .Property("cellSize", &Self::GetCellSize, &Self::SetCellSize)
        .Property("spacing", &Self::GetSpacing, &Self::SetSpacing)
        .Field("startCorner", &Self::startCorner)
        .Field("startAxis", &Self::startAxis)
        .Field("constraint", &Self::constraint)
        .Field("constraintCount", &Self::constraintCount)
        .Shorthand("columns", fixed(Constraint::FixedColumnCount))
        .Shorthand("rows", fixed(Constraint::FixedRowCount));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int fewest = 1;
    // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
    // have a root of about 3.16, so 4 columns.
    int preferred = Base::CeilToInt(std::sqrt(GetRectChildren().size()));
    if (constraint == Constraint::FixedColumnCount) fewest = preferred = GetConstraintCount();
    // A fixed row count settles the columns indirectly: 7 children in 3 rows need 3 columns.
    if (constraint == Constraint::FixedRowCount) fewest = preferred = CountLines(GetConstraintCount());

    const float padded = GetPadding().GetTotal(Axis::Horizontal);
    SetTotals(Axis::Horizontal,
              {padded + GetSpan(Axis::Horizontal, fewest), padded + GetSpan(Axis::Horizontal, preferred), UnsetSize});
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int rows = GetConstraintCount();
    if (constraint == Constraint::FixedColumnCount) rows = CountLines(GetConstraintCount());
    // Reads the width that the horizontal pass has set, so this cannot be worked out any earlier.
    if (constraint == Constraint::Flexible) rows = CountLines(CountCellsThatFit(Axis::Horizontal));
    const float height = GetPadding().GetTotal(Axis::Vertical) + GetSpan(Axis::Vertical, rows);
    SetTotals(Axis::Vertical, {height, height, UnsetSize});
}

/// The places depend on the height too, but the children need their widths now.
void GridLayoutGroup::SetLayoutHorizontal() {
    for (const Handle<RectTransform>& child : GetRectChildren())
        child->SetSizeWithCurrentAnchors(Axis::Horizontal, cellSize.x);
}

void GridLayoutGroup::SetLayoutVertical() {
    const Base::Vec2i grid = GetGridSize();
    // Alignment uses the span of the cells in use, not of all those that would fit, so a small
    // grid can still be centred.
    const Base::Vec2 origin{GetStartOffset(Axis::Horizontal, GetSpan(Axis::Horizontal, grid.x)),
                            GetStartOffset(Axis::Vertical, GetSpan(Axis::Vertical, grid.y))};
    int index = 0;
    for (const Handle<RectTransform>& child : GetRectChildren()) {
        // The remainder is the place within a line and the quotient is the line. With 3 columns
        // filled by rows, index 4 lands in column 1, row 1. The divisor is the line length, which
        // GetGridSize keeps at 1 or more.
        Base::Vec2i cell = startAxis == Axis::Horizontal ? Base::Vec2i(index % grid.x, index / grid.x)
                                                         : Base::Vec2i(index / grid.y, index % grid.y);
        // Starting from another corner mirrors the cell: of 3 columns, column 0 becomes 2. An
        // incomplete last line is mirrored too, so its gap moves to the other side.
        if (startCorner == Corner::UpperRight || startCorner == Corner::LowerRight) cell.x = grid.x - 1 - cell.x;
        if (startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight) cell.y = grid.y - 1 - cell.y;

        const Base::Vec2 position = origin + Base::Vec2(cell) * (cellSize + spacing);
        SetChildAlongAxis(*child, Axis::Horizontal, position.x, cellSize.x);
        SetChildAlongAxis(*child, Axis::Vertical, position.y, cellSize.y);
        ++index;
    }
}

int GridLayoutGroup::CountLines(int cellsPerLine) const {
    // Divides as double, since whole-number division would lose the last, partly filled line: 7
    // children at 3 per line make 3 lines.
    return Base::CeilToInt(static_cast<double>(GetRectChildren().size()) / cellsPerLine);
}

int GridLayoutGroup::CountCellsThatFit(Axis axis) const {
    const int i = IndexOf(axis);
    const float pitch = cellSize[i] + spacing[i];
    // The last cell needs no spacing after it, so one spacing is added to the room. Width 320 with
    // cells of 100 and spacing 10 gives about 330 / 110, or 3 cells; without it only 2 would
    // count.
    const float room = GetSize(axis) - GetPadding().GetTotal(axis) + spacing[i] + FitTolerance;
    // The check takes an infinity for a narrowing.
    return std::max(
        1, Base::FloorToInt(pitch > 0.0f ? room / pitch : Base::Infinity));  // NOLINT(bugprone-narrowing-conversions)
}

Base::Vec2i GridLayoutGroup::GetGridSize() const {
    const bool byRows = startAxis == Axis::Horizontal;
    int perLine = CountCellsThatFit(startAxis);
    if (constraint != Constraint::Flexible) {
        // The count is the line length when columns are fixed and lines are rows, or rows are
        // fixed and lines are columns. Otherwise it is the number of lines, and the length
        // follows: 5 children in 2 rows, filled by rows, go 3 to a line.
        const bool fixesLineLength = (constraint == Constraint::FixedColumnCount) == byRows;
        perLine = fixesLineLength ? GetConstraintCount() : CountLines(GetConstraintCount());
    }
    // No line is longer than the number of children, so 2 children with room for 5 make a grid of
    // 2. The lower limit of 1 keeps the division in CountLines valid when there are no children.
    perLine = std::max(1, std::min(perLine, static_cast<int>(GetRectChildren().size())));
    return byRows ? Base::Vec2i(perLine, CountLines(perLine)) : Base::Vec2i(CountLines(perLine), perLine);
}

float GridLayoutGroup::GetSpan(Axis axis, int cells) const {
    const int i = IndexOf(axis);
    // Three cells of 100 with spacing 10 span 3 * 110 - 10 = 320. Zero cells are handled apart, as
    // the formula would give minus one spacing.
    return cells > 0 ? static_cast<float>(cells) * (cellSize[i] + spacing[i]) - spacing[i] : 0.0f;
}

}  // namespace Engine
