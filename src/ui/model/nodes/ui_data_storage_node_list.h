#pragma once

#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

/// The order in which a list's rows are shown.
class UiDataStorageNodeListOrder : public UiDataStorageNode {
public:
    using Row = Engine::Handle<UiDataStorageNode>;
    /// Below 0 when the first row comes first.
    using Comparer = std::function<int(Row, Row)>;

    void AddNode(Row node);
    void RemoveNode(Row node);
    /// -1 for a row that is not there.
    int GetIndex(Row node) const;
    void Sort(const Comparer& compare);
    /// True once after each change.
    bool AcquireModified() { return std::exchange(modified, false); }

private:
    std::vector<Row> nodeList;
    bool modified = false;
};

/// The rows of a dynamic list. UiManager::CloneListElement and RemoveListElement make and destroy them.
class UiDataStorageNodeList : public UiDataStorageNode {
public:
    using Row = Engine::Handle<UiDataStorageNode>;

    static void Describe(Base::TypeBuilder<UiDataStorageNodeList>& type);

    int GetCount() const { return static_cast<int>(nodeList.size()); }
    /// In the order they were added.
    const std::vector<Row>& GetNodeList() const { return nodeList; }
    bool IsDisabled(Row node) const { return disabledNodeMap.contains(node); }

    void AddNode(Row node, bool disabled = false);
    // Both leave the rows in their asset.
    void RemoveNode(Row node);
    void RemoveAll();

    // Both answer whether anything changed.
    bool DisableNode(Row node);
    bool EnableNode(Row node);

    // Each is true once after a change: of the rows, or of which are disabled.
    bool AcquireModifiedList() { return std::exchange(dirty, false); }
    bool AcquireModifiedDisableMap() { return std::exchange(disabledDirty, false); }

    /// The template of a row, which is never shown itself.
    Row element;
    /// May be none.
    Engine::Handle<UiDataStorageNodeListOrder> order;

private:
    std::vector<Row> nodeList;
    std::unordered_set<Row> disabledNodeMap;
    bool dirty = false;
    bool disabledDirty = false;
};

}  // namespace Quorbit::Ui
