/*
 * Keeps one spawned object matched to the template of the current state. Setup readies the
 * template and parent values of each valid record and makes the controller. Refresh compares the
 * template now named with the one last used, replaces the instance when they differ, and refreshes
 * the controller whether or not anything changed.
 */
#include "ui/populators/selectors/prefab_selector.h"

#include "engine/canvas/rect_transform.h"
#include "engine/core/instantiate.h"

namespace Quorbit::Ui {

void UiSelectorPopulatorPrefab::State::Describe(Base::TypeBuilder<State>& type) {
    type.Field("state", &State::state).Field("prefabData", &State::prefabData).Field("progress", &State::progress);
}

void UiSelectorPopulatorPrefab::Describe(Base::TypeBuilder<UiSelectorPopulatorPrefab>& type) {
    type.Extends<UiSelectorPopulator>().Field("stateList", &UiSelectorPopulatorPrefab::stateList);
}

bool UiSelectorPopulatorPrefab::Setup() {
    if (!UiSelectorPopulator::Setup()) return false;
    const RectTransformChild ownTransform(GetComponent<Engine::RectTransform>());
    for (State& record : stateList) {
        // Refresh tests IsValid again before it reads these two values, so those of a record
        // skipped here are not used.
        if (!record.IsValid()) continue;
        record.prefab = {record.prefabData, record.prefabData->prefab, nullptr};
        record.parent = {record.prefabData, record.prefabData->parent, ownTransform};
    }
    prefabController = std::make_unique<UiPrefabController>();
    return true;
}

void UiSelectorPopulatorPrefab::Refresh() {
    const State* found = FindState(stateList, GetCurrentStateString());
    if (found && found->IsValid()) {
        const Engine::Handle<Engine::GameObject> prefab = found->prefab.GetValue();
        // The template is compared and not the state, so two states naming the same one share the
        // standing instance. An empty template removes the old instance and spawns nothing.
        if (prefab != prefabReference) {
            prefabReference = prefab;
            RemoveInstance();
            if (prefab) {
                const auto parent = found->parent.GetValue().GetRectTransform();
                prefabInstance = Engine::Instantiate(prefab, parent ? &parent->GetGameObject() : nullptr);
                instanceData = found->prefabData;
                prefabController->SetupInstance(instanceData, prefabInstance, found->progress);
            }
        }
    } else {
        prefabReference = nullptr;
        RemoveInstance();
    }
    if (prefabController) prefabController->Refresh();
}

void UiSelectorPopulatorPrefab::RemoveInstance() {
    if (!prefabInstance) return;
    // instanceData belongs to the instance being removed, not to the state now current. It is told
    // before Destroy, while the script is still there to pass.
    if (const auto script = prefabInstance->GetComponent<UiPrefabInstance>(); script && instanceData) {
        instanceData->OnInstanceRemoved(script);
    }
    Engine::Destroy(prefabInstance);
    prefabInstance = nullptr;
    instanceData = nullptr;
}

}  // namespace Quorbit::Ui
