#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/data/files/path.h"
#include "framework/runtime/objects/vantle_scriptable_object.h"

namespace Quorbit::Json {

/// The settings of a tool that exports a sheet as JSON. The tool supplies the export itself.
class DataStorageExportAsset : public VantleScriptableObject {
public:
    using ExportAction = std::function<void(bool indented)>;

    static void Describe(Base::TypeBuilder<DataStorageExportAsset>& type);

    std::optional<Io::SystemPath> GetExportPath() const;
    void SetExportAction(ExportAction action) { exportAction = std::move(action); }
    /// Throws InvalidOperationError until there is an action.
    void Export() const;

private:
    std::string tempExportPath;
    bool indented = false;
    ExportAction exportAction;
};

}  // namespace Quorbit::Json
