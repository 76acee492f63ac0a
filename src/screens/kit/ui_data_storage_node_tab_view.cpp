/*
 * Keeps a tab-view node and the TabViews bound to it in step, in both directions. On each Refresh
 * the populator pushes the selected tab, enabled count, minimised state and badges from node to
 * view. A tab chosen in the view comes back through CurrentHasChanged into RegisterInstance, which
 * stores it under the view's id, may write it to the node's `current`, and raises the events.
 */
#include "screens/kit/ui_data_storage_node_tab_view.h"

#include "screens/kit/tab_view.h"

namespace Game {

void UiDataStorageNodeTabView::Describe(Base::TypeBuilder<UiDataStorageNodeTabView>& type) {
    using Self = UiDataStorageNodeTabView;
    type.Extends<Quorbit::Ui::UiDataStorageNode>()
        .Field("trackChanges", &Self::trackChanges)
        .Field("current", &Self::current)
        .Field("count", &Self::count)
        .Field("minimised", &Self::minimised);
}

// Adds the instance on first sight, with tab -1, and then applies the value. Registering a new id
// with tab 2 therefore raises InstanceHasRegistered while the instance still holds -1, writes 2 to
// `current` if changes are tracked, and lastly raises InstanceCurrentHasChanged. Registering a new
// id with -1 raises the first event only.
void UiDataStorageNodeTabView::RegisterInstance(const std::string& id, int value) {
    if (id.empty()) return;
    Instance* instance = instanceMap.Find(id);
    if (!instance) {
        instanceMap.Add(id, {});
        InstanceHasRegistered.Raise(id);
        // A handler may have unregistered it.
        instance = instanceMap.Find(id);
        if (!instance) return;
    }
    if (instance->current == value) return;
    // Stored before anything is announced, so a handler reads the new tab, and a nested call with
    // the same value returns at once.
    instance->current = value;
    if (trackChanges) current.SetValue(value);
    InstanceCurrentHasChanged.Raise(id);
}

void UiDataStorageNodeTabView::UnregisterInstance(const std::string& id) {
    if (!id.empty()) instanceMap.Remove(id);
}

int UiDataStorageNodeTabView::GetBadgeCount(int index) const {
    const int* found = badgeCountMap.Find(index);
    return found ? *found : 0;
}

// Gives a copy of the map's first entry, so later changes to the instance do not show in it.
std::optional<UiDataStorageNodeTabView::Instance> UiDataStorageNodeTabView::GetFirstInstance() const {
    if (instanceMap.empty()) return std::nullopt;
    return instanceMap.begin()->second;
}

int UiDataStorageNodeTabView::GetFirstInstanceCurrent() const {
    const auto first = GetFirstInstance();
    return first ? first->current : -1;
}

void UiTabViewPopulator::Describe(Base::TypeBuilder<UiTabViewPopulator>& type) {
    using Self = UiTabViewPopulator;
    type.Extends<Quorbit::Ui::UiPopulator>()
        .Field("tabViewData", &Self::tabViewData)
        .Field("tabView", &Self::tabView)
        .Field("id", &Self::id);
}

// Reports failure until both node and view are there, and binds or subscribes to nothing before
// that.
bool UiTabViewPopulator::Setup() {
    if (!tabViewData || !tabView) return false;
    current = Bind(tabViewData->current, tabView->GetCurrent());
    count = Bind(tabViewData->count, tabView->GetEnabledCount());
    minimised = Bind(tabViewData->minimised, tabView->GetMinimised());
    tabView->CurrentHasChanged.Add(this, &UiTabViewPopulator::OnCurrentHasChanged);
    return true;
}

void UiTabViewPopulator::Shutdown() {
    if (tabView) tabView->CurrentHasChanged.RemoveAll(this);
}

void UiTabViewPopulator::OnCurrentHasChanged(int index) {
    if (tabViewData) tabViewData->RegisterInstance(id, index);
}

void UiTabViewPopulator::Refresh() {
    // With no tabs yet, the remembered values stay untouched, so the selection and count are still
    // applied once tabs exist.
    if (!tabView || !tabViewData || tabView->GetCount() == 0) return;
    if (const int value = current.GetValue(); value != currentValue) {
        // Remembered before the view is told, so the next Refresh does not set the same tab again.
        // The start value of -1 means that a node at -1 leaves the view's selection alone.
        currentValue = value;
        tabView->SetCurrent(value);
    }
    if (const int value = count.GetValue(); value != countValue) {
        countValue = value;
        tabView->SetEnabledCount(value);
    }
    tabView->SetMinimised(minimised.GetValue());
    // Costs little when nothing has changed, as an equal value returns early. It also brings back
    // an instance that was unregistered while its view is still refreshed.
    tabViewData->RegisterInstance(id, currentValue);
    for (int index = 0; index < tabView->GetCount(); ++index) {
        tabView->SetBadgeCount(index, tabViewData->GetBadgeCount(index));
    }
}

}  // namespace Game
