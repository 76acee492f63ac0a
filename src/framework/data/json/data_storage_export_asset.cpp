/*
 * Describes the export settings and runs the export through a callback. The callback is not among
 * the described fields, so SetExportAction has to be called on each instance before Export.
 */
#include "framework/data/json/data_storage_export_asset.h"

namespace Quorbit::Json {

void DataStorageExportAsset::Describe(Base::TypeBuilder<DataStorageExportAsset>& type) {
    type.Extends<VantleScriptableObject>()
        .Field("tempExportPath", &DataStorageExportAsset::tempExportPath)
        .Field("indented", &DataStorageExportAsset::indented);
}

std::optional<Io::SystemPath> DataStorageExportAsset::GetExportPath() const {
    // An empty text means that no path was chosen.
    if (tempExportPath.empty()) return std::nullopt;
    return Io::SystemPath(tempExportPath);
}

void DataStorageExportAsset::Export() const {
    if (!exportAction) throw Base::InvalidOperationError("'{}' has no export action", GetName());
    exportAction(indented);
}

}  // namespace Quorbit::Json
