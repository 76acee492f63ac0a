#include "framework/data/sheets/data_storage_node.h"

#include "framework/runtime/hierarchy/hierarchy_helper.h"

namespace Quorbit::DataManagement {

std::string DataStorageNode::GetStorageIdentifier() const {
    return HierarchyHelper::GetSimpleName(GetType());
}

std::string DataStorageNode::GetDisplayName(int index, const List&) const {
    return GetName().empty() ? fmt::format("{} {}", GetStorageIdentifier(), index) : GetName();
}

}  // namespace Quorbit::DataManagement
