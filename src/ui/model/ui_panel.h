#pragma once

#include <optional>
#include <vector>

#include "framework/runtime/objects/vantle_behaviour.h"
#include "ui/model/fwd.h"

namespace Engine {
class Canvas;
class EventSystem;
class GraphicRaycaster;
}  // namespace Engine

namespace Quorbit::Ui {

class Occluder;

/// Sits on a root object of a panel's scene, and tells the UI manager what is in it.
class UiPanel : public VantleBehaviour {
public:
    using Storages = std::vector<Engine::Handle<UiDataStorage>>;
    using Raycasters = std::vector<Engine::Handle<Engine::GraphicRaycaster>>;

    static void Describe(Base::TypeBuilder<UiPanel>& type);

    Engine::Handle<UiDataStorage> GetPrimaryDataStorage() const { return dataStorage; }
    const std::optional<Storages>& GetSecondaryDataStorage() const { return secondaryDataStorageList; }
    /// The scene's own event system, whose object is destroyed when the panel loads.
    Engine::Handle<Engine::EventSystem> GetRemovableEventSystem() const { return eventSystem; }
    const std::vector<Engine::Handle<Occluder>>& GetOccluderList() const { return occluders; }
    const std::vector<Engine::Handle<Engine::Canvas>>& GetCanvasList() const { return canvases; }
    /// The framework's raycasters, which add and remove themselves.
    const Raycasters& GetRaycasterList() const { return raycasters; }
    /// The engine's plain ones, which are authored.
    const Raycasters& GetLegacyRaycasterList() const { return legacyRaycasters; }

    void OnRaycasterAdded(Engine::Handle<Engine::GraphicRaycaster> raycaster) { raycasters.push_back(raycaster); }
    void OnRaycasterRemoved(Engine::Handle<Engine::GraphicRaycaster> raycaster) { std::erase(raycasters, raycaster); }

private:
    Engine::Handle<UiDataStorage> dataStorage;
    Engine::Handle<Engine::EventSystem> eventSystem;
    std::optional<Storages> secondaryDataStorageList;
    std::vector<Engine::Handle<Occluder>> occluders;
    std::vector<Engine::Handle<Engine::Canvas>> canvases;
    Raycasters raycasters;
    Raycasters legacyRaycasters;
};

}  // namespace Quorbit::Ui
