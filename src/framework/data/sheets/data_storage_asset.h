#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "base/ordered_map.h"
#include "framework/data/sheets/data_storage_node.h"

namespace Quorbit::DataManagement {

/// A data sheet: rows grouped by the name of their class. Every row written in its file belongs to it, whether as a
/// named part or in `"rows": { "RowClass": [ {...}, {...} ] }`.
class DataStorageAsset : public VantleScriptableObject {
public:
    using NodeMap = Base::OrderedMap<std::string, DataStorageNode::List>;

    static void Describe(Base::TypeBuilder<DataStorageAsset>& type);

    /// What every row of this kind of sheet derives from.
    virtual const Base::TypeInfo& GetBaseNodeType() const { return Base::TypeOf<DataStorageNode>(); }
    /// What tools leave out when they show the name of a row class.
    virtual std::vector<std::string> GetNamePrefixList() const { return {"DataStorage"}; }

    /// Every row, group by group.
    DataStorageNode::List GetDataStorage() const;

    /// Every row as a T. Throws InvalidCastError when one is not.
    template <class T>
    std::vector<Engine::Handle<T>> GetDataStorageList() const {
        return CastRows<T>(GetDataStorage());
    }

    /// The rows of exactly that class.
    template <class T>
    std::vector<Engine::Handle<T>> GetSpecificDataStorage() const {
        return CastRows<T>(GetGroup(Base::TypeOf<T>()));
    }

    /// Destroys the sheet and its rows. The next load reads it afresh.
    void Unload();

    /// The row classes that the import tool wrote down with the sheet.
    const std::vector<std::string>& GetDataStorageTypes() const { return dataStorageTypeList; }

    /// For editing tools, which hear of each row that is edited.
    void OnEditorNodeChanged(Engine::Handle<DataStorageNode> node) { editorNodeChanged.Raise(node); }
    Base::Event<Engine::Handle<DataStorageNode>> editorNodeChanged;

protected:
    void OnAfterDeserialise() override;
    void OnDestroy() override;

    NodeMap nodeMap;

private:
    DataStorageNode::List GetGroup(const Base::TypeInfo& rowType) const;

    std::vector<std::string> dataStorageTypeList;

    template <class T>
    static std::vector<Engine::Handle<T>> CastRows(const DataStorageNode::List& rows) {
        std::vector<Engine::Handle<T>> typed;
        typed.reserve(rows.size());
        for (const auto& row : rows) typed.push_back(row.Cast<T>());
        return typed;
    }
};

/// A kind of sheet whose rows all derive from Row.
template <class Row, class Parent = DataStorageAsset>
class DataStorageAssetOf : public Parent {
public:
    const Base::TypeInfo& GetBaseNodeType() const override { return Base::TypeOf<Row>(); }
};

}  // namespace Quorbit::DataManagement
