/*
 * Supplies the parts of the selectors that need no template: the sorted state names of an
 * enumeration, the platform as a state, and a number as a state.
 */
#include "ui/model/nodes/selectors/ui_data_storage_node_selector.h"

#include <algorithm>

#include "framework/utilities/device/device_helper.h"

namespace Quorbit::Ui {

void UiDataStorageNodeSelector::Describe(Base::TypeBuilder<UiDataStorageNodeSelector>& type) {
    type.Extends<UiDataStorageNode>().Field("referenceList", &UiDataStorageNodeSelector::referenceList);
}

std::vector<std::string> UiDataStorageNodeSelector::GetNames(const Base::EnumInfo& enumeration) {
    auto entries = enumeration.GetEntries();
    // Stable, so names that share a value keep their given order.
    std::ranges::stable_sort(entries, {}, &Base::EnumInfo::Entry::value);
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const auto& entry : entries) names.emplace_back(entry.name);
    return names;
}

const std::string& UiDataStorageNodeSelectorDevice::GetCurrentStateString() const {
    // Asked once per process and then kept, so the returned reference stays valid and the text
    // never changes.
    static const std::string platform = Helper::DeviceHelper::GetPlatform();
    return platform;
}

void UiDataStorageNodeSelectorIndex::Describe(Base::TypeBuilder<UiDataStorageNodeSelectorIndex>& type) {
    type.Extends<UiDataStorageNodeSelector>().Field("index", &UiDataStorageNodeSelectorIndex::index);
}

std::vector<std::string> UiDataStorageNodeSelectorIndex::GetEditorIndexList() {
    // Gives "0" to "31".
    constexpr int offeredCount = 32;
    std::vector<std::string> states;
    states.reserve(offeredCount);
    for (int state = 0; state < offeredCount; ++state) states.push_back(std::to_string(state));
    return states;
}

const std::string& UiDataStorageNodeSelectorIndex::GetCurrentStateString() const {
    // An unset index reads as "0". Each call rewrites indexText, so a reference from an earlier
    // call shows the new text too.
    return indexText = std::to_string(index.GetValueOr(0));
}

void UiDataStorageNodeSelectorIndex::SetCurrentStateString(const std::string&) {
    throw Base::InvalidOperationError("Set the index with index.Value");
}

}  // namespace Quorbit::Ui
