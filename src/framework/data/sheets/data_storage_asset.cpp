/*
 * Reads and writes the rows of a sheet and keeps them grouped for queries. Reading takes two
 * steps: the codec resolves each written row into a part of the sheet, then OnAfterDeserialise
 * files the parts in nodeMap. Writing starts from nodeMap, which is copied into WrittenRows. The
 * two reading steps are linked only through the parts, so the WrittenRows that the codec reads
 * into stays empty.
 */
#include "framework/data/sheets/data_storage_asset.h"

#include "base/type_registry.h"
#include "engine/core/resources.h"
#include "framework/runtime/hierarchy/hierarchy_helper.h"

namespace Quorbit::DataManagement {
namespace {

/// The written form of a sheet's rows. Reading makes them parts of the sheet, which is all that it takes.
struct WrittenRows {
    DataStorageAsset::NodeMap groups;
};

}  // namespace
}  // namespace Quorbit::DataManagement

template <>
struct Base::Codec<Quorbit::DataManagement::WrittenRows> : ValueCodec<Quorbit::DataManagement::WrittenRows> {
    using Rows = Quorbit::DataManagement::WrittenRows;
    using Row = Quorbit::DataManagement::DataStorageNode;

    static void Read(Rows&, const Json& json, ReadContext& context) {
        for (const auto& group : json.AsObject()) {
            // The name of a group must be that of a registered class derived from DataStorageNode,
            // so a misspelt one stops the read instead of losing its rows.
            const TypeInfo* type = GetTypes().Find(group.first);
            if (!type || !type->IsA(TypeOf<Row>())) throw FormatError("'{}' is not a class of row", group.first);
            const ReferenceKind kind{*type, [](const Tracked& row) { return !!dynamic_cast<const Row*>(&row); }};

            int index = 0;
            for (const Json& row : group.second.AsArray()) {
                // The label counts from 0, so a failure in the second row of a group is reported
                // with index 1.
                ReadAt(fmt::format("{} {}", group.first, index++), [&] { context.Resolve(row, kind); });
            }
        }
    }

    static Json Write(const Rows& rows, WriteContext& context) {
        Json::Object groups;
        for (const auto& [name, list] : rows.groups) {
            Json::Array written;
            for (const auto& row : list) written.push_back(context.WriteObject(row->GetInstance(), row->GetType()));
            if (!written.empty()) groups.Set(name, std::move(written));
        }
        return groups;
    }
};

namespace Quorbit::DataManagement {

// The setter of rows has nothing to do, because nodeMap is filled later from the parts.
void DataStorageAsset::Describe(Base::TypeBuilder<DataStorageAsset>& type) {
    type.Extends<VantleScriptableObject>()
        .Field("dataStorageTypeList", &DataStorageAsset::dataStorageTypeList)
        .Property(
            "rows", [](const DataStorageAsset& sheet) { return WrittenRows{sheet.nodeMap}; },
            [](DataStorageAsset&, const WrittenRows&) {});
}

void DataStorageAsset::OnAfterDeserialise() {
    VantleScriptableObject::OnAfterDeserialise();
    // Without this, a second read would leave the earlier rows in their groups.
    nodeMap.Clear();
    for (const auto& part : GetParts()) {
        const auto row = part.As<DataStorageNode>();
        // A part need not be a row, and other parts are passed over.
        if (!row) continue;
        if (!row->GetType().IsA(GetBaseNodeType())) {
            throw Base::FormatError("a '{}' does not belong in this sheet", row->GetType().GetName());
        }
        row->asset = this;
        // GetGroup looks a group up by the simple class name, so GetStorageIdentifier has to give
        // that same name.
        nodeMap.GetOrAdd(row->GetStorageIdentifier()).push_back(row);
    }
}

// Walks the list that GetDataStorage builds, so nodeMap itself is not being iterated while rows
// are destroyed.
void DataStorageAsset::OnDestroy() {
    // Rows that were added at run time are no parts, and would otherwise stay for good.
    for (const auto& row : GetDataStorage()) Engine::DestroyImmediate(row);
    VantleScriptableObject::OnDestroy();
}

DataStorageNode::List DataStorageAsset::GetDataStorage() const {
    DataStorageNode::List rows;
    for (const auto& [name, group] : nodeMap) rows.insert(rows.end(), group.begin(), group.end());
    return rows;
}

// A row of a derived class is filed under its own name and is not returned for its base class. A
// class without a group gives an empty list.
DataStorageNode::List DataStorageAsset::GetGroup(const Base::TypeInfo& rowType) const {
    const DataStorageNode::List* group = nodeMap.Find(HierarchyHelper::GetSimpleName(rowType));
    return group ? *group : DataStorageNode::List();
}

void DataStorageAsset::Unload() {
    Engine::GetResources().Unload(this);
}

}  // namespace Quorbit::DataManagement
