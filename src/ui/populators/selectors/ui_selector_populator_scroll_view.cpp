/*
 * Selects in a scroll view the entry named by the current state string. An id the view accepts is
 * remembered, so later refreshes skip it until the state-set action clears that memory.
 */
#include "ui/populators/selectors/ui_selector_populator_scroll_view.h"

#include "ui/widgets/scroll/scroll_view_selector.h"

namespace Quorbit::Ui {

void UiSelectorPopulatorScrollView::Describe(Base::TypeBuilder<UiSelectorPopulatorScrollView>& type) {
    type.Extends<UiSelectorPopulator>().Field("scrollViewSelector", &UiSelectorPopulatorScrollView::scrollViewSelector,
                                              Base::Required);
}

bool UiSelectorPopulatorScrollView::Setup() {
    if (!UiSelectorPopulator::Setup() || !scrollViewSelector) return false;
    stateSet = selectorData->stateSetAction.Connect([self = Engine::Handle<UiSelectorPopulatorScrollView>(this)] {
        // The handle is tested first, so a call arriving after this populator has gone does
        // nothing.
        if (self) self->previousState.reset();
    });
    return true;
}

void UiSelectorPopulatorScrollView::Refresh() {
    if (!scrollViewSelector) return;
    const std::string& id = GetCurrentStateString();
    if (previousState != id && scrollViewSelector->Select(id)) previousState = id;
}

}  // namespace Quorbit::Ui
