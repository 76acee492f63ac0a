#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Quorbit::Ui {

class UiCellPopulator;
class UiSelectorPopulator;

/// Cuts listed parts out of an object template's instance as soon as it is made, after the cell and selector
/// populators that it names have let go of them.
class PrefabTrimmer : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<PrefabTrimmer>& type);

protected:
    void Awake() override;

private:
    std::vector<Engine::Handle<Engine::Object>> destroyObjectList;
    std::vector<Engine::Handle<UiCellPopulator>> cellDereferenceList;
    std::vector<Engine::Handle<UiSelectorPopulator>> selectorDereferenceList;
};

}  // namespace Quorbit::Ui
