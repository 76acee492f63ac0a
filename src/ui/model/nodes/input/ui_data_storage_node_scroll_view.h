#pragma once

#include <optional>

#include "base/ordered_map.h"
#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

class UiDataStorageNodeScrollView : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeScrollView>& type);

    void OnStartedScrolling() { startedScrolling.Raise(); }

    bool resetNormalizedPosition = false;
    FloatValue normalizedVerticalPosition;
    BooleanValue interactable;
    BooleanValue horizontal;
    BooleanValue vertical;

    Base::Event<> startedScrolling;
};

/// A page's priority is the sum of the two.
class UiDataStorageNodeScrollViewPagePriority : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeScrollViewPagePriority>& type);

    IntegerValue priority;
    IntegerValue modifier;
};

/// A scroll view that snaps to pages. Each widget that shows it reports its pages under an identifier.
class UiDataStorageNodeScrollViewPageSnap : public UiDataStorageNode {
public:
    struct Instance {
        int page = 0;
        int pageCount = 0;
        int priorityPage = 0;
    };

    static void Describe(Base::TypeBuilder<UiDataStorageNodeScrollViewPageSnap>& type);

    /// Raises an event for each thing that is new. An empty identifier is ignored.
    void RegisterInstance(const std::string& id, int page, int pageCount, int priorityPage);
    void UnregisterInstance(const std::string& id) { instanceMap.Remove(id); }
    void DraggedOverLimit(const std::string& id, Base::Vec2 overDrag, bool stillHeld);

    int GetInstanceCount() const { return static_cast<int>(instanceMap.size()); }
    std::optional<Instance> GetFirstInstance() const;
    // These throw InvalidOperationError when there is none.
    int GetFirstInstancePage() const { return RequireFirstInstance().page; }
    int GetFirstInstancePageCount() const { return RequireFirstInstance().pageCount; }
    int GetFirstInstancePriorityPage() const { return RequireFirstInstance().priorityPage; }

    BooleanValue interactable;
    IntegerValue targetPage;

    Base::Event<const std::string&> instanceRegistered;
    Base::Event<const std::string&> InstanceHasRegistered;
    Base::Event<const std::string&> instancePageChanged;
    Base::Event<const std::string&, Instance> InstancePageHasChanged;
    Base::Event<const std::string&, Instance> InstancePageCountHasChanged;
    Base::Event<const std::string&, Instance> InstancePriorityPageHasChanged;
    Base::Event<const std::string&, Base::Vec2, bool> instanceDraggedOverLimit;
    Base::Event<const std::string&, Base::Vec2, bool> InstanceHasDraggedOverLimit;

private:
    Instance RequireFirstInstance() const;
    /// The record, if that changed it. There is none when a handler has unregistered it.
    std::optional<Instance> Store(const std::string& id, int Instance::*field, int value);

    Base::OrderedMap<std::string, Instance> instanceMap;
};

}  // namespace Quorbit::Ui
