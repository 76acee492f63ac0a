/*
 * Carries values between data nodes and scroll widgets in both directions. BindValues ties each
 * value to its node field and hooks the widget's signals; Refresh then writes values to the
 * widget. What the widget signals is only noted in members at first, and the next Refresh hands it
 * to the node and clears it. Scroll positions and target pages also take a shorter way, from a
 * value's callback straight to the widget.
 */
#include "ui/populators/scroll/scroll_view_populators.h"

#include <cmath>

namespace Quorbit::Ui {
namespace {

float SignOf(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

/// Fast enough along that axis, and away from the side that it went beyond: flung back towards the range.
bool IsFlungBack(float limit, float velocity, float threshold) {
    // With a threshold of 1 and a limit of 20, a velocity of -3 passes, while -0.5 is too slow and
    // 3 heads further out. A speed equal to the threshold does not pass.
    return std::abs(velocity) > threshold && SignOf(velocity) != SignOf(limit);
}

}  // namespace

void UiScrollViewPopulator::Describe(Base::TypeBuilder<UiScrollViewPopulator>& type) {
    type.Extends<UiWidgetPopulatorOf>().Field("scrollRect", &UiScrollViewPopulator::widget, Base::Required);
}

void UiScrollViewPopulator::BindValues() {
    startedScrollingConnection = widget->startedScrolling.Connect([this] { hasStartedScrolling = true; });
    interactable = Bind(node->interactable, widget->IsInteractable());
    horizontal = Bind(node->horizontal, widget->GetHorizontal());
    vertical = Bind(node->vertical, widget->GetVertical());
    normalizedVerticalPosition = Bind(node->normalizedVerticalPosition, widget->GetVerticalNormalizedPosition());
    // Refresh does not write this value to the widget, so an unchanged one does not pull the view
    // back after the user has scrolled.
    positionConnection = normalizedVerticalPosition.OnDataValueChanged([this](float, float position) {
        if (widget) widget->SetVerticalNormalizedPosition(position);
    });
}

void UiScrollViewPopulator::Refresh() {
    widget->SetInteractable(interactable.GetValue());
    widget->SetHorizontal(horizontal.GetValue());
    widget->SetVertical(vertical.GetValue());
    // Several starts between two refreshes reach the node as one call.
    if (std::exchange(hasStartedScrolling, false)) node->OnStartedScrolling();
    if (node->resetNormalizedPosition) widget->SetNormalizedPosition({0.0f, 0.0f});
}

void UiScrollViewPopulator::Shutdown() {
    startedScrollingConnection.Disconnect();
    positionConnection.Disconnect();
}

void UiScrollViewPageSnapPopulator::Describe(Base::TypeBuilder<UiScrollViewPageSnapPopulator>& type) {
    type.Extends<UiWidgetPopulatorOf>()
        .Field("scrollViewPageSnap", &UiScrollViewPageSnapPopulator::widget, Base::Required)
        .Field("id", &UiScrollViewPageSnapPopulator::id)
        .Field("scrollLimitVelocity", &UiScrollViewPageSnapPopulator::scrollLimitVelocity);
}

void UiScrollViewPageSnapPopulator::BindValues() {
    interactable = Bind(node->interactable, widget->IsInteractable());
    targetPage = Bind(node->targetPage, widget->GetActivePage());
    targetPageConnection = targetPage.OnDataValueAssigned([this](int, int page) {
        if (widget) widget->SetActivePage(page);
    });
    overLimitConnection = widget->draggingOverLimit.Connect(
        [this](Base::Vec2 limit, Base::Vec2 velocity, bool held) { OnDraggingOverLimit(limit, velocity, held); });
}

void UiScrollViewPageSnapPopulator::OnDraggingOverLimit(Base::Vec2 limit, Base::Vec2 velocity, bool held) {
    if (IsFlungBack(limit.x, velocity.x, scrollLimitVelocity.x) ||
        IsFlungBack(limit.y, velocity.y, scrollLimitVelocity.y)) {
        draggedOverLimit = DragLimit{limit, {velocity.x, velocity.y, 0.0f}, held};
    } else {
        // The latest event decides: one that is not flung back wipes a record still waiting for
        // Refresh.
        draggedOverLimit.reset();
    }
}

void UiScrollViewPageSnapPopulator::Refresh() {
    widget->SetInteractable(interactable.GetValue());
    if (widget->GetPageCount() > 0) {
        // The snap may have no pages yet when the target is bound, so the first Refresh that finds
        // some applies it, once. Later targets come through the callback made in BindValues;
        // setting the page at each Refresh would undo the user's own paging.
        if (!std::exchange(activePageSet, true)) widget->SetActivePage(targetPage.GetValue());
        node->RegisterInstance(id, widget->GetActivePage(), widget->GetPageCount(), widget->GetPriorityPage());
    }
    if (const auto limit = std::exchange(draggedOverLimit, std::nullopt))
        node->DraggedOverLimit(id, limit->Limit, limit->Held);
}

void UiScrollViewPageSnapPopulator::Shutdown() {
    targetPageConnection.Disconnect();
    overLimitConnection.Disconnect();
}

void UiScrollViewPagePriorityPopulator::Describe(Base::TypeBuilder<UiScrollViewPagePriorityPopulator>& type) {
    type.Extends<UiWidgetPopulatorOf>().Field("scrollViewPagePriority", &UiScrollViewPagePriorityPopulator::widget,
                                              Base::Required);
}

void UiScrollViewPagePriorityPopulator::BindValues() {
    priority = Bind(node->priority, widget->priority);
    modifier = Bind(node->modifier, 0);
}

void UiScrollViewPagePriorityPopulator::Refresh() {
    // Worked out from the two bound values and not from the widget's present priority, so repeats
    // do not add up: 5 with a modifier of 2 gives 7 each time.
    widget->priority = priority.GetValue() + modifier.GetValue();
}

}  // namespace Quorbit::Ui
