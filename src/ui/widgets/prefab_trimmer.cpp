#include "ui/widgets/prefab_trimmer.h"

#include "engine/core/transform.h"
#include "ui/populators/lists/ui_cell_populator.h"
#include "ui/populators/selectors/ui_selector_populator.h"

namespace Quorbit::Ui {

void PrefabTrimmer::Describe(Base::TypeBuilder<PrefabTrimmer>& type) {
    type.Extends<Engine::Component>()
        .Field("destroyObjectList", &PrefabTrimmer::destroyObjectList)
        .Field("cellDereferenceList", &PrefabTrimmer::cellDereferenceList)
        .Field("selectorDereferenceList", &PrefabTrimmer::selectorDereferenceList);
}

void PrefabTrimmer::Awake() {
    UiSelectorPopulator::ObjectSet objects;
    UiSelectorPopulator::ComponentSet components;
    UiCellPopulator::Populators populators;
    for (const auto& entry : destroyObjectList) {
        const auto root = Engine::Handle<Engine::GameObject>(dynamic_cast<Engine::GameObject*>(entry.Get()));
        if (!root || objects.contains(root)) continue;
        for (const auto& transform : root->GetComponentsInChildren<Engine::Transform>(Engine::Inactive::Include)) {
            Engine::GameObject& object = transform->GetGameObject();
            objects.insert(&object);
            for (int i = 0; i < object.GetComponentCount(); ++i) {
                Engine::Component& component = object.GetComponentAt(i);
                components.insert(&component);
                if (auto* populator = dynamic_cast<UiPopulator*>(&component)) populators.insert(populator);
            }
        }
    }
    for (const auto& cell : cellDereferenceList) {
        if (cell) cell->Dereference(populators);
    }
    for (const auto& selector : selectorDereferenceList) {
        if (selector) selector->Dereference(objects, components);
    }
    for (const auto& entry : destroyObjectList) Engine::Destroy(entry);
}

}  // namespace Quorbit::Ui
