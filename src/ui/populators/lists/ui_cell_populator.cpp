/*
 * Binds a row's populators to the parts of the cell that the row stands for, and lets the row be
 * found as a locator. Register does the binding, matching by identifier.
 */
#include "ui/populators/lists/ui_cell_populator.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace Quorbit::Ui {

void UiCellPopulator::Describe(Base::TypeBuilder<UiCellPopulator>& type) {
    type.Extends<UiPopulatorOf>().Field("cellElementList", &UiCellPopulator::cellElementList);
}

void UiCellPopulator::Register(Engine::Handle<UiDataStorageNode> newNode) {
    // Comes first, because it sets the node whose components are searched below.
    UiPopulatorOf::Register(newNode);
    if (!node) return;
    for (const auto& populator : cellElementList) {
        if (!populator) continue;
        const Engine::Handle<UiDataStorageNode> current = populator->GetNode();
        // One with no counterpart in the cell keeps its node: on a new row, the template's.
        if (!current) continue;
        const auto found = std::ranges::find_if(node->components, [&](const Engine::Handle<UiDataStorageNode>& part) {
            // Compares identifiers and not handles, so a row can be bound again to another cell:
            // what its populators then hold comes from the former cell but has the same
            // identifiers. The first match wins.
            return part && part->identifier == current->identifier;
        });
        if (found != node->components.end()) populator->Register(*found);
    }
}

void UiCellPopulator::Dereference(const Populators& populators) {
    const auto removed = [&](const Engine::Handle<UiPopulator>& populator) { return populators.contains(populator); };
    if (std::ranges::none_of(cellElementList, removed)) return;
    std::erase_if(cellElementList, removed);
}

std::string UiCellPopulator::GetLocatorId() const {
    // Without a node the id is empty, and UiListPopulator::GetLocators leaves such a row out.
    return node ? node->customIdentifier : std::string();
}

Base::Vec2 UiCellPopulator::GetPosition() const {
    // Relative to the parent transform, with the depth dropped.
    const Base::Vec3 position = GetTransform().GetLocalPosition();
    return {position.x, position.y};
}

bool UiCellPopulator::IsActive() const {
    return IsEnabled() && GetGameObject().IsActiveInHierarchy();
}

}  // namespace Quorbit::Ui
