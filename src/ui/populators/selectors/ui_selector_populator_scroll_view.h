#pragma once

#include <optional>
#include <string>

#include "ui/populators/selectors/ui_selector_populator.h"

namespace Quorbit::Ui {

class ScrollViewSelector;

/// Scrolls a scroll view to the widget named by its node's state, each time the state is set, even to the same one.
class UiSelectorPopulatorScrollView : public UiSelectorPopulator {
public:
    static void Describe(Base::TypeBuilder<UiSelectorPopulatorScrollView>& type);

    /// Tries again each frame until the scroll view takes the id.
    void Refresh() override;
    void Dereference(const ObjectSet&, const ComponentSet&) override { ThrowDereferenceNotImplemented(); }

protected:
    bool Setup() override;
    void Shutdown() override { stateSet = {}; }

private:
    Engine::Handle<ScrollViewSelector> scrollViewSelector;
    /// The state last scrolled to, forgotten whenever the state is set.
    std::optional<std::string> previousState;
    Base::Connection stateSet;
};

}  // namespace Quorbit::Ui
