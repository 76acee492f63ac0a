#pragma once

#include <string>
#include <vector>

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

protected:
    void OnAfterDeserialise() override;
    void OnDestroy() override;

    NodeMap nodeMap;

private:
    DataStorageNode::List GetGroup(const Base::TypeInfo& rowType) const;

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
