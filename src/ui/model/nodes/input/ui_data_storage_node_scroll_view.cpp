/*
 * Describes the fields of the scroll nodes and keeps the page-snap records, one per identifier. A
 * widget reports its current numbers to RegisterInstance, which adds a record if needed, passes
 * each number through Store and raises events for those that differ. The first-instance getters
 * read the same map. Handlers run between these steps and may change the map, so no pointer into
 * it is held while an event is raised.
 */
#include "ui/model/nodes/input/ui_data_storage_node_scroll_view.h"

namespace Quorbit::Ui {

void UiDataStorageNodeScrollView::Describe(Base::TypeBuilder<UiDataStorageNodeScrollView>& type) {
    using Self = UiDataStorageNodeScrollView;
    type.Extends<UiDataStorageNode>()
        .Field("resetNormalizedPosition", &Self::resetNormalizedPosition)
        .Field("normalizedVerticalPosition", &Self::normalizedVerticalPosition)
        .Field("interactable", &Self::interactable)
        .Field("horizontal", &Self::horizontal)
        .Field("vertical", &Self::vertical);
}

void UiDataStorageNodeScrollViewPagePriority::Describe(
    Base::TypeBuilder<UiDataStorageNodeScrollViewPagePriority>& type) {
    using Self = UiDataStorageNodeScrollViewPagePriority;
    type.Extends<UiDataStorageNode>().Field("priority", &Self::priority).Field("modifier", &Self::modifier);
}

void UiDataStorageNodeScrollViewPageSnap::Describe(Base::TypeBuilder<UiDataStorageNodeScrollViewPageSnap>& type) {
    using Self = UiDataStorageNodeScrollViewPageSnap;
    type.Extends<UiDataStorageNode>().Field("interactable", &Self::interactable).Field("targetPage", &Self::targetPage);
}

void UiDataStorageNodeScrollViewPageSnap::RegisterInstance(const std::string& id, int page, int pageCount,
                                                           int priorityPage) {
    if (id.empty()) return;
    // A new record starts with zeros. If the first report is page 0 of 3 with priority page 0, it
    // raises the two registration events and the page-count event, but no page event.
    if (instanceMap.TryAdd(id, {})) {
        instanceRegistered.Raise(id);
        InstanceHasRegistered.Raise(id);
    }
    // The fields are stored one at a time, so early handlers get a partly updated record: a first
    // report of page 2 of 5 sends {2, 0, 0} here, then {2, 5, 0} with the page count.
    if (const auto record = Store(id, &Instance::page, page)) {
        instancePageChanged.Raise(id);
        InstancePageHasChanged.Raise(id, *record);
    }
    if (const auto record = Store(id, &Instance::pageCount, pageCount)) InstancePageCountHasChanged.Raise(id, *record);
    if (const auto record = Store(id, &Instance::priorityPage, priorityPage))
        InstancePriorityPageHasChanged.Raise(id, *record);
}

auto UiDataStorageNodeScrollViewPageSnap::Store(const std::string& id, int Instance::*field, int value)
    -> std::optional<Instance> {
    Instance* record = instanceMap.Find(id);
    // The exchange writes the new value and yields the old one, so equality means that nothing
    // changed.
    if (!record || std::exchange(record->*field, value) == value) return std::nullopt;
    // Returns a copy, which stays valid for the second event even if a handler of the first
    // removes the record.
    return *record;
}

void UiDataStorageNodeScrollViewPageSnap::DraggedOverLimit(const std::string& id, Base::Vec2 overDrag, bool stillHeld) {
    instanceDraggedOverLimit.Raise(id, overDrag, stillHeld);
    InstanceHasDraggedOverLimit.Raise(id, overDrag, stillHeld);
}

auto UiDataStorageNodeScrollViewPageSnap::GetFirstInstance() const -> std::optional<Instance> {
    // The map's own order decides which instance is first; with several widgets, the others are
    // not consulted.
    return instanceMap.empty() ? std::nullopt : std::optional(instanceMap.begin()->second);
}

auto UiDataStorageNodeScrollViewPageSnap::RequireFirstInstance() const -> Instance {
    if (const auto first = GetFirstInstance()) return *first;
    throw Base::InvalidOperationError("The page snap '{}' has no instance", identifier);
}

}  // namespace Quorbit::Ui
