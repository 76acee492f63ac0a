#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/model/nodes/ui_data_storage_node_prefab.h"
#include "ui/populators/prefabs/ui_prefab_controller.h"
#include "ui/populators/selectors/ui_selector_populator.h"

namespace Quorbit::Ui {

/// Spawns the object template of the node's state under that state's parent, and binds the instance to the state's
/// template node. The same template in the next state keeps its instance, still bound to the node it was spawned for.
/// The instance goes when the template changes or no state matches, not when the selector goes.
class UiSelectorPopulatorPrefab : public UiSelectorPopulator {
public:
    struct State {
        static void Describe(Base::TypeBuilder<State>& type);

        bool IsValid() const { return static_cast<bool>(prefabData); }

        std::string state;
        PrefabValue prefab;
        RectTransformChildValue parent;
        Engine::Handle<UiDataStorageNodePrefab> prefabData;
        UiPrefabController::Progress progress;
    };

    static void Describe(Base::TypeBuilder<UiSelectorPopulatorPrefab>& type);

    void Refresh() override;
    void Dereference(const ObjectSet&, const ComponentSet&) override { ThrowDereferenceNotImplemented(); }
    std::vector<std::string> GetStateNameList() const { return GetStateNames(stateList); }
    Engine::Handle<Engine::GameObject> GetPrefabInstance() const { return prefabInstance; }

    std::vector<State> stateList;

protected:
    bool Setup() override;

private:
    void RemoveInstance();

    Engine::Handle<Engine::GameObject> prefabReference;
    Engine::Handle<Engine::GameObject> prefabInstance;
    std::unique_ptr<UiPrefabController> prefabController;
    /// The node that the instance was spawned for.
    Engine::Handle<UiDataStorageNodePrefab> instanceData;
};

}  // namespace Quorbit::Ui
