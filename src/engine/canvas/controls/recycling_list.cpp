#include "engine/canvas/controls/recycling_list.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/core/errors.h"
#include "engine/core/instantiate.h"

namespace Engine {
namespace {

template <class Call>
void TellCell(const RectTransform& cell, Call call) {
    for (const Handle<IRecycledCell>& listener : cell.GetComponents<IRecycledCell>())
        Guard(&cell, [&] { call(*listener); });
}

}  // namespace

void RecyclingList::Describe(Base::TypeBuilder<RecyclingList>& type) {
    type.Extends<ScrollView>()
        .Field("cellTemplate", &RecyclingList::cellTemplate, Base::Required)
        .Field("totalCount", &RecyclingList::totalCount)
        .Field("spacing", &RecyclingList::spacing)
        .Field("padding", &RecyclingList::padding);
}

void RecyclingList::RefillCells() {
    for (std::size_t index = 0; index < cells.size(); ++index) TakeBack(index);
}

void RecyclingList::LateUpdate() {
    if (!GetContent() || !cellTemplate) return;
    SizeContent();
    ScrollView::LateUpdate();
    ShowRowsInView();
}

void RecyclingList::OnDisable() {
    RefillCells();
    ScrollView::OnDisable();
}

float RecyclingList::GetRowHeight() const {
    return cellTemplate->GetSizeDelta().y;
}

void RecyclingList::SizeContent() {
    const float rows = totalCount > 0 ? static_cast<float>(totalCount) * (GetRowHeight() + spacing) - spacing : 0.0f;
    GetContent()->SetSizeWithCurrentAnchors(Axis::Vertical, rows + 2 * padding);
}

void RecyclingList::ShowRowsInView() {
    const float pitch = std::max(GetRowHeight() + spacing, 1.0f);
    const Base::Rect& view = GetViewport().GetRect();
    const float hiddenAbove = GetContentBounds().GetMax().y - view.GetMax().y - padding;
    const int first = std::max(Base::FloorToInt(hiddenAbove / pitch), 0);
    const int end = std::min(Base::CeilToInt((hiddenAbove + view.height) / pitch), totalCount);

    std::erase_if(cells, [](const Cell& cell) { return !cell.rect; });
    for (std::size_t index = 0; index < cells.size(); ++index) {
        if (cells[index].row < first || cells[index].row >= end) TakeBack(index);
    }
    for (int row = first; row < end && IsActiveAndEnabled(); ++row) {
        if (std::ranges::find(cells, row, &Cell::row) == cells.end()) Show(row);
    }
    for (const Cell& cell : cells) {
        if (cell.rect && cell.row == NoRow) cell.rect->GetGameObject().SetActive(false);
    }
}

void RecyclingList::Show(int row) {
    auto spare = std::ranges::find(cells, NoRow, &Cell::row);
    if (spare == cells.end()) spare = cells.insert(spare, {Instantiate(cellTemplate, &GetContent()->GetGameObject())});
    spare->row = row;

    RectTransform& rect = *spare->rect;
    const float top = -padding - static_cast<float>(row) * (GetRowHeight() + spacing);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, top - GetRowHeight()});
    rect.SetOffsetMax({0.0f, top});
    rect.GetGameObject().SetActive(true);
    TellCell(rect, [&](IRecycledCell& cell) { cell.ScrollCellIndex(row); });
}

void RecyclingList::TakeBack(std::size_t cellIndex) {
    Cell& cell = cells[cellIndex];
    if (std::exchange(cell.row, NoRow) != NoRow && cell.rect)
        TellCell(*cell.rect, [](IRecycledCell& listener) { listener.CellCleared(); });
}

}  // namespace Engine
