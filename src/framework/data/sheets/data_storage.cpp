/*
 * Checks on reading that a storage holds the right class of sheet, and passes unloading on to that
 * sheet.
 */
#include "framework/data/sheets/data_storage.h"

#include "framework/runtime/hierarchy/hierarchy_helper.h"

namespace Quorbit::DataManagement {

void ThrowNotSingleRow(const Base::TypeInfo& rowType, std::size_t count) {
    throw Base::InvalidOperationError("There must be exactly 1: {} data entry (currently {})",
                                      HierarchyHelper::GetSimpleName(rowType), count);
}

void DataStorage::Describe(Base::TypeBuilder<DataStorage>& type) {
    type.Extends<VantleBehaviour>().Field("asset", &DataStorage::asset, Base::Required);
}

void DataStorage::OnAfterDeserialise() {
    VantleBehaviour::OnAfterDeserialise();
    // GetAssetType is virtual, so a DataStorageOf<Sheet> demands a Sheet here, which the cast in
    // its GetAsset relies on.
    if (asset && !asset->GetType().IsA(GetAssetType())) {
        throw Base::FormatError("field 'asset': expected a {}", GetAssetType().GetName());
    }
}

void DataStorage::Unload() {
    if (asset) asset->Unload();
}

}  // namespace Quorbit::DataManagement
