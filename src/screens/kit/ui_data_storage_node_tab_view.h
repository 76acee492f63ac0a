#pragma once

#include <optional>
#include <string>

#include "base/ordered_map.h"
#include "ui/model/ui_data_storage_node.h"
#include "ui/model/ui_populator.h"

namespace Game {

class TabView;

struct UiDataStorageNodeTabViewInstance {
    int current = -1;
};

/// The tabs that game code selects, enables, minimises and badges, and hears chosen. Each bound view registers
/// itself under its own id with the tab it shows.
class UiDataStorageNodeTabView : public Quorbit::Ui::UiDataStorageNode {
public:
    using Instance = UiDataStorageNodeTabViewInstance;

    static void Describe(Base::TypeBuilder<UiDataStorageNodeTabView>& type);

    /// Empty ids are ignored. A change of the instance's tab is written to `current` while `trackChanges` is on.
    void RegisterInstance(const std::string& id, int value);
    void UnregisterInstance(const std::string& id);
    void SetBadgeCount(int index, int count) { badgeCountMap.Set(index, count); }
    /// 0 when none has been set.
    int GetBadgeCount(int index) const;
    std::optional<Instance> GetFirstInstance() const;
    /// -1 when there is no instance.
    int GetFirstInstanceCurrent() const;

    Base::Event<const std::string&> InstanceHasRegistered;
    Base::Event<const std::string&> InstanceCurrentHasChanged;
    bool trackChanges = true;
    IntegerValue current;
    IntegerValue count;
    BooleanValue minimised;
    Base::OrderedMap<int, int> badgeCountMap;
    Base::OrderedMap<std::string, Instance> instanceMap;
};

/// Binds a TabView to a tab-view node, every frame.
class UiTabViewPopulator : public Quorbit::Ui::UiPopulator {
public:
    static void Describe(Base::TypeBuilder<UiTabViewPopulator>& type);

    Engine::Handle<Quorbit::Ui::UiDataStorageNode> GetNode() const override { return tabViewData; }
    void Register(Engine::Handle<Quorbit::Ui::UiDataStorageNode> newNode) override {
        tabViewData = newNode.Cast<UiDataStorageNodeTabView>();
    }
    void Refresh() override;

protected:
    bool Setup() override;
    void Shutdown() override;

private:
    void OnCurrentHasChanged(int index);

    Engine::Handle<UiDataStorageNodeTabView> tabViewData;
    Engine::Handle<TabView> tabView;
    std::string id;
    IntegerValue current;
    IntegerValue count;
    BooleanValue minimised;
    int currentValue = -1;
    int countValue = -1;
};

}  // namespace Game
