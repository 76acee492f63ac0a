#pragma once

#include <unordered_set>
#include <vector>

#include "base/ordered_map.h"
#include "ui/model/nodes/ui_data_storage_node_list.h"
#include "ui/model/ui_populator.h"

namespace Quorbit::Ui {

/// Puts a list's rows in the order of its order node, at the frame after that order has changed.
class UiListOrderPopulator : public UiPopulatorOf<UiDataStorageNodeListOrder> {
public:
    static void Describe(Base::TypeBuilder<UiListOrderPopulator>& type);

    void Add(Engine::Handle<UiDataStorageNode> row, Engine::Handle<UiPopulator> populator);
    void Remove(Engine::Handle<UiDataStorageNode> row);
    /// A reorder that meets a row it does not know waits for the next frame.
    void Refresh() override;

    bool IsModified() const { return modified; }

protected:
    bool Setup() override { return static_cast<bool>(node); }

private:
    Base::OrderedMap<Engine::Handle<UiDataStorageNode>, Engine::Handle<UiPopulator>> map;
    std::vector<Engine::Handle<UiPopulator>> sorted;
    bool modified = false;
};

/// Makes a row from the template row for each node of a list, destroys the rows of nodes that have left it, keeps the
/// rows in list order and switches off the rows of disabled nodes. The rows are this populator's; the template row is
/// only ever switched off.
class UiListPopulator : public UiPopulatorOf<UiDataStorageNodeList, UiLocatorContainerPopulator> {
public:
    using Row = Engine::Handle<UiDataStorageNode>;

    static void Describe(Base::TypeBuilder<UiListPopulator>& type);

    void Refresh() override;
    /// Every row that is a locator and has an id, by id; of two with one id, the later.
    Locators GetLocators() override;

    /// None for a node that has no row.
    Engine::Handle<UiPopulator> GetRow(Row node) const;
    int GetRowCount() const { return static_cast<int>(elementMap.size()); }

    static int GetSiblingIndex(const UiPopulator& populator);
    static void SetSiblingIndex(UiPopulator& populator, int index);

protected:
    bool Setup() override;

private:
    void UpdateMap(const std::vector<Row>& nodeList);
    void UpdateDisableMap();

    Engine::Handle<UiPopulator> element;
    Engine::Handle<UiListOrderPopulator> order;
    bool orderAfterElement = false;

    Base::OrderedMap<Row, Engine::Handle<UiPopulator>> elementMap;
    std::unordered_set<Row> disabledElementMap;
};

}  // namespace Quorbit::Ui
