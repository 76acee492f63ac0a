#pragma once

#include <unordered_set>

#include "ui/model/ui_populator.h"

namespace Quorbit::Ui {

/// The base of the populators that show the record of their selector node's state.
class UiSelectorPopulator : public UiPopulator {
public:
    using ObjectSet = std::unordered_set<Engine::Handle<Engine::GameObject>>;
    using ComponentSet = std::unordered_set<Engine::Handle<Engine::Component>>;

    static void Describe(Base::TypeBuilder<UiSelectorPopulator>& type) { type.Extends<UiPopulator>(); }

    /// Forgets these objects before they are removed from the widget.
    virtual void Dereference(const ObjectSet& objects, const ComponentSet& components) = 0;
};

}  // namespace Quorbit::Ui
