#pragma once

#include <optional>
#include <string>

#include "ui/model/nodes/input/ui_data_storage_node_scroll_view.h"
#include "ui/populators/ui_widget_populator.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "ui/widgets/scroll/scroll_view_page_snap.h"

namespace Quorbit::Ui {

/// Makes a scroll view interactable and sets its axes from its node, tells the node when a drag begins, and moves the
/// view to the top or bottom when the node asks.
class UiScrollViewPopulator : public UiWidgetPopulatorOf<UiDataStorageNodeScrollView, ScrollRect> {
public:
    static void Describe(Base::TypeBuilder<UiScrollViewPopulator>& type);

    void Refresh() override;

    BooleanValue interactable;
    BooleanValue horizontal;
    BooleanValue vertical;
    FloatValue normalizedVerticalPosition;

protected:
    void BindValues() override;
    void Shutdown() override;

private:
    bool hasStartedScrolling = false;
    Base::Connection startedScrollingConnection;
    Base::Connection positionConnection;
};

/// Shows a page-snap node on a page snap: the page asked for, whether it takes drags, and which pages it has, reported
/// under `id`. A drag flung back from beyond the ends is reported too.
class UiScrollViewPageSnapPopulator
    : public UiWidgetPopulatorOf<UiDataStorageNodeScrollViewPageSnap, ScrollViewPageSnap> {
public:
    struct DragLimit {
        Base::Vec2 Limit;
        Base::Vec3 Velocity;
        bool Held = false;
    };

    static void Describe(Base::TypeBuilder<UiScrollViewPageSnapPopulator>& type);

    void Refresh() override;

    BooleanValue interactable;
    IntegerValue targetPage;

protected:
    void BindValues() override;
    void Shutdown() override;

private:
    void OnDraggingOverLimit(Base::Vec2 limit, Base::Vec2 velocity, bool held);

    bool activePageSet = false;
    std::optional<DragLimit> draggedOverLimit;
    std::string id;
    /// Per axis, in content units a second.
    Base::Vec2 scrollLimitVelocity{1.0f, 1.0f};
    Base::Connection targetPageConnection;
    Base::Connection overLimitConnection;
};

/// Gives a page its node's priority plus the node's modifier.
class UiScrollViewPagePriorityPopulator
    : public UiWidgetPopulatorOf<UiDataStorageNodeScrollViewPagePriority, ScrollViewPagePriority> {
public:
    static void Describe(Base::TypeBuilder<UiScrollViewPagePriorityPopulator>& type);

    void Refresh() override;

    IntegerValue priority;
    IntegerValue modifier;

protected:
    void BindValues() override;
    bool UseObservers() const override { return true; }
    void RegisterObservers() override { RegisterForObservation(priority, modifier); }
    void UnregisterObservers() override { UnregisterForObservation(modifier, priority); }
};

}  // namespace Quorbit::Ui
