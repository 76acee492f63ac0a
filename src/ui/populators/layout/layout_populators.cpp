/*
 * Connects layout widgets to their nodes. Most of the code serves the resizable element, where
 * control runs both ways: the node's expanded value starts the widget growing or shrinking, and
 * the widget's events report back to the node. BindValues makes these connections and Shutdown
 * takes them down again.
 */
#include "ui/populators/layout/layout_populators.h"

#include "base/numbers.h"
#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {

void UiLayoutElementPopulator::Describe(Base::TypeBuilder<UiLayoutElementPopulator>& type) {
    type.Extends<UiPropertyPopulatorOf>().Field("layoutElement", &UiLayoutElementPopulator::widget, Base::Required);
}

void UiLayoutGroupPopulator::Describe(Base::TypeBuilder<UiLayoutGroupPopulator>& type) {
    type.Extends<UiPropertyPopulatorOf>().Field("layoutGroup", &UiLayoutGroupPopulator::widget, Base::Required);
}

void UiRadialLayoutGroupPopulator::Describe(Base::TypeBuilder<UiRadialLayoutGroupPopulator>& type) {
    type.Extends<UiWidgetPopulatorOf>().Field("radialLayoutGroup", &UiRadialLayoutGroupPopulator::widget,
                                              Base::Required);
}

void UiAspectRatioFitterPopulator::Describe(Base::TypeBuilder<UiAspectRatioFitterPopulator>& type) {
    type.Extends<UiPropertyPopulatorOf>().Field("aspectRatioFitter", &UiAspectRatioFitterPopulator::widget,
                                                Base::Required);
}

void UiResizableLayoutElementPopulator::Describe(Base::TypeBuilder<UiResizableLayoutElementPopulator>& type) {
    type.Extends<UiWidgetPopulatorOf>().Field("layoutElement", &UiResizableLayoutElementPopulator::widget,
                                              Base::Required);
}

void UiResizableLayoutElementPopulator::BindValues() {
    // The widget's present state is the default, so an element designed open is not closed for
    // want of a value.
    expanded = Bind(node->expanded, widget->IsExpanded());
    widget->ElementHasResized.Add(this, &UiResizableLayoutElementPopulator::OnElementHasResized);
    widget->ElementIsResizing.Add(this, &UiResizableLayoutElementPopulator::OnElementIsResizing);
    // The animation runs on the UI's clock.
    widget->SetDeltaTimeFunction([self = Engine::Handle<UiResizableLayoutElementPopulator>(this)] {
        // Looked up at each call, because the node can change or go while the widget keeps this
        // function. Without a manager the step is 0, so no time passes for the animation.
        const auto manager = self && self->node ? self->node->GetManager() : nullptr;
        return manager ? manager->GetDeltaTime() : 0.0f;
    });
    // Comes last, so that events raised by this first change already find their handlers and the
    // clock.
    Apply();
}

void UiResizableLayoutElementPopulator::Refresh() {
    // Acts only on a difference, so a Refresh does not start a movement that the widget has
    // already been told to make.
    if (expanded.GetValue() != widget->IsExpanded()) Apply();
}

void UiResizableLayoutElementPopulator::Apply() {
    expanded.GetValue() ? widget->Expand() : widget->Contract();
}

void UiResizableLayoutElementPopulator::OnElementHasResized(float size) {
    // The node gets a yes or no instead of the size: true only for a size strictly above
    // SmallestFloat.
    if (node) node->OnResized(size > Base::SmallestFloat);
}

void UiResizableLayoutElementPopulator::OnElementIsResizing(float) {
    if (node) node->OnResizing();
}

void UiResizableLayoutElementPopulator::Shutdown() {
    if (!widget) return;
    // Drops the function first, then removes the same two handlers that BindValues added; the
    // pairs must stay matched.
    widget->SetDeltaTimeFunction(nullptr);
    widget->ElementHasResized.Remove(this, &UiResizableLayoutElementPopulator::OnElementHasResized);
    widget->ElementIsResizing.Remove(this, &UiResizableLayoutElementPopulator::OnElementIsResizing);
}

}  // namespace Quorbit::Ui
