/*
 * Ties a selector widget to its node: Register stores the node, and the other methods read the
 * state and the clock through it or pass progress reports to it. Without a node the state is
 * empty, the frame time is 0 and reports are dropped.
 */
#include "ui/populators/selectors/ui_selector_populator.h"

#include "base/errors.h"
#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {

void UiSelectorPopulator::Describe(Base::TypeBuilder<UiSelectorPopulator>& type) {
    type.Extends<UiPopulator>().Field("selectorData", &UiSelectorPopulator::selectorData);
}

void UiSelectorPopulator::Register(Engine::Handle<UiDataStorageNode> newNode) {
    selectorData = newNode.Cast<UiDataStorageNodeSelector>();
}

const std::string& UiSelectorPopulator::GetCurrentStateString() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return selectorData ? selectorData->GetCurrentStateString() : none;
}

float UiSelectorPopulator::GetDeltaTime() const {
    const Engine::Handle<UiManager> manager = selectorData ? selectorData->GetManager() : nullptr;
    // At 0, a fade or slide with a positive duration stands still.
    return manager ? manager->GetDeltaTime() : 0.0f;
}

void UiSelectorPopulator::OnStateStarted(const std::string& state) const {
    if (selectorData) selectorData->OnStateStarted(state);
}

void UiSelectorPopulator::OnStateComplete(const std::string& state) const {
    if (selectorData) selectorData->OnStateComplete(state);
}

void UiSelectorPopulator::OnStateChangeStarted(const std::string& state) const {
    if (selectorData) selectorData->OnStateChangeStarted(state);
}

void UiSelectorPopulator::OnStateChangeEnded(const std::string& state) const {
    if (selectorData) selectorData->OnStateChangeEnded(state);
}

void UiSelectorPopulator::ThrowDereferenceNotImplemented() {
    // Throwing tells the caller that the references are still held.
    throw Base::NotImplementedError("This selector cannot forget objects");
}

}  // namespace Quorbit::Ui
