/*
 * Keeps the rows on screen in step with a list node. UiListPopulator clones a template for each
 * new node, destroys rows whose nodes have left, and then switches rows on or off. If it has an
 * order populator, it tells that one of each row added or removed, and UiListOrderPopulator later
 * arranges them by its own node.
 */
#include "ui/populators/lists/ui_list_populators.h"

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"

namespace Quorbit::Ui {

void UiListOrderPopulator::Describe(Base::TypeBuilder<UiListOrderPopulator>& type) {
    type.Extends<UiPopulatorOf>();
}

void UiListOrderPopulator::Add(Engine::Handle<UiDataStorageNode> row, Engine::Handle<UiPopulator> populator) {
    map.Set(row, populator);
}

void UiListOrderPopulator::Remove(Engine::Handle<UiDataStorageNode> row) {
    map.Remove(row);
}

void UiListOrderPopulator::Refresh() {
    // Kept in a member, so a reorder that is given up below is tried again at the next Refresh,
    // even if the node then reports no new change.
    if (node && node->AcquireModified()) modified = true;
    if (!modified || !node) return;
    sorted.assign(map.size(), nullptr);
    for (const auto& [row, populator] : map) {
        const int index = node->GetIndex(row);
        // Leaves before any sibling has been moved, so the rows are never half sorted. With 3
        // rows, an index of -1 or 3 ends the attempt, and modified stays true.
        if (index < 0 || index >= static_cast<int>(sorted.size())) return;
        sorted[index] = populator;
    }
    for (int index = 0; index < static_cast<int>(sorted.size()); ++index) {
        if (sorted[index]) sorted[index]->GetGameObject().SetSiblingIndex(index);
    }
    modified = false;
}

void UiListPopulator::Describe(Base::TypeBuilder<UiListPopulator>& type) {
    using Self = UiListPopulator;
    type.Extends<UiPopulatorOf>()
        .Field("element", &Self::element, Base::Required)
        .Field("order", &Self::order)
        .Field("orderAfterElement", &Self::orderAfterElement);
}

bool UiListPopulator::Setup() {
    if (!node || !element) return false;
    elementMap.Clear();
    disabledElementMap.clear();
    // Clones copy this state, which lets UpdateMap bind a row before it becomes active.
    element->GetGameObject().SetActive(false);
    return true;
}

void UiListPopulator::Refresh() {
    if (!node || !element) return;
    // The list goes first: UpdateMap records new rows as switched off, and UpdateDisableMap then
    // has them to switch on.
    if (node->AcquireModifiedList()) UpdateMap(node->GetNodeList());
    if (node->AcquireModifiedDisableMap()) UpdateDisableMap();
}

void UiListPopulator::UpdateMap(const std::vector<Row>& nodeList) {
    std::unordered_set<Row> removals;
    // Starts with every known row and strikes out those still listed. With rows A, B, C and a list
    // of B, D, C, this leaves A to be destroyed, while D gets a clone.
    for (const auto& [row, populator] : elementMap) removals.insert(row);

    for (const Row& row : nodeList) {
        if (removals.erase(row) > 0) continue;
        // The clone starts inactive, as the template is, so its populators see their row's nodes when they start.
        const Engine::Handle<UiPopulator> populator =
            Engine::Instantiate(element, element->GetGameObject().GetParent());
        populator->Register(row);
        // The set holds the rows that are switched off at present, whatever the reason, so a fresh
        // clone belongs in it.
        disabledElementMap.insert(row);
        elementMap.Set(row, populator);
        if (order) order->Add(row, populator);
    }

    for (const Row& row : removals) {
        if (const Engine::Handle<UiPopulator> populator = elementMap.At(row))
            Engine::Destroy(&populator->GetGameObject());
        elementMap.Remove(row);
        disabledElementMap.erase(row);
        if (order) order->Remove(row);
    }

    // With the template at place 2, three rows go to 3, 4 and 5; otherwise they start at 0. The
    // index advances only for a row that has a populator.
    int index = orderAfterElement ? GetSiblingIndex(*element) + 1 : 0;
    for (const Row& row : nodeList) {
        if (const auto* populator = elementMap.Find(row); populator && *populator)
            SetSiblingIndex(**populator, index++);
    }
}

void UiListPopulator::UpdateDisableMap() {
    // Changes are gathered first, since erasing from the set while walking it would break the
    // loop. If A and B are off and the node now disables B and C, A is switched on, C is switched
    // off, and the set ends as B and C.
    std::vector<Row> enable;
    std::vector<Row> disable;
    for (const Row& row : disabledElementMap) {
        if (!node->IsDisabled(row)) enable.push_back(row);
    }
    for (const Row& row : node->GetNodeList()) {
        if (node->IsDisabled(row) && !disabledElementMap.contains(row)) disable.push_back(row);
    }

    const auto activate = [&](const std::vector<Row>& rows, bool active) {
        for (const Row& row : rows) {
            const auto* populator = elementMap.Find(row);
            if (populator && *populator) (*populator)->GetGameObject().SetActive(active);
        }
    };
    activate(disable, false);
    activate(enable, true);
    for (const Row& row : enable) disabledElementMap.erase(row);
    disabledElementMap.insert(disable.begin(), disable.end());
}

UiLocatorContainerPopulator::Locators UiListPopulator::GetLocators() {
    Locators locators;
    // Rows that are switched off are included; a caller can ask the locator's IsActive.
    for (const auto& [row, populator] : elementMap) {
        const Engine::Handle<IUiLocator> locator = populator.As<IUiLocator>();
        if (!locator) continue;
        const std::string id = locator->GetLocatorId();
        if (!id.empty()) locators.Set(id, locator);
    }
    return locators;
}

Engine::Handle<UiPopulator> UiListPopulator::GetRow(Row node) const {
    const auto* populator = elementMap.Find(node);
    return populator ? *populator : nullptr;
}

int UiListPopulator::GetSiblingIndex(const UiPopulator& populator) {
    return populator.GetGameObject().GetSiblingIndex();
}

void UiListPopulator::SetSiblingIndex(UiPopulator& populator, int index) {
    populator.GetGameObject().SetSiblingIndex(index);
}

}  // namespace Quorbit::Ui
