#include "ui/model/nodes/text/ui_data_storage_node_application_text.h"

#include "engine/core/machine/application.h"
#include "engine/core/services.h"
#include "framework/utilities/device/application_info.h"

namespace Quorbit::Ui {

std::string UiDataStorageNodeApplicationNameText::GetAssignedText() {
    return BypassesFormatting() ? text.GetValue() : Engine::Service<Engine::Application>().GetProductName();
}

std::string UiDataStorageNodeVersionText::GetAssignedText() {
    if (BypassesFormatting()) return text.GetValue();
    const std::string version =
        Engine::Service<Engine::Application>().GetVersion() + ApplicationInfo::GetBuildNumberSuffix();
    const std::string ending = GetSuffix();
    return ending.empty() ? version : version + "." + ending;
}

}  // namespace Quorbit::Ui
