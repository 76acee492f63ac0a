#pragma once

#include <vector>

#include "engine/canvas/controls/scroll_view.h"

namespace Engine {

/// A component on the root of a recycling list's cell.
class IRecycledCell {
public:
    /// The cell now shows that row. It is active, and below the list's content.
    virtual void ScrollCellIndex(int index) = 0;
    /// The list has taken the cell back.
    virtual void CellCleared() = 0;

protected:
    ~IRecycledCell() = default;
};

/// A vertical scroll view of equally tall rows, with cells for only those in view. It sizes its content and fills the
/// cells in its late update, and takes them all back when it is disabled.
class RecyclingList : public ScrollView {
public:
    static void Describe(Base::TypeBuilder<RecyclingList>& type);

    int GetTotalCount() const { return totalCount; }
    void SetTotalCount(int value) { totalCount = value; }
    /// Takes every cell back, so that each row in view is filled afresh.
    void RefillCells();

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    static constexpr int NoRow = -1;

    struct Cell {
        Handle<RectTransform> rect;
        int row = NoRow;
    };

    float GetRowHeight() const;
    void SizeContent();
    void ShowRowsInView();
    void Show(int row);
    void TakeBack(std::size_t cellIndex);

    /// Its height is that of a row; cells are as wide as the content.
    Handle<RectTransform> cellTemplate;
    int totalCount = 0;
    float spacing = 0.0f;
    /// Above the first row and below the last.
    float padding = 0.0f;

    std::vector<Cell> cells;
};

}  // namespace Engine
