#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "ui/populators/prefabs/ui_prefab_controller.h"

namespace Engine {
class ParticleSystem;
}

namespace Quorbit::Ui {

/// Spawns the object template that its node names, under the parent that the node names, and spawns it again when
/// either changes. The object placed in `prefabInstance` is what shows until the node names another, and what the
/// node falls back to: a hidden copy of it is kept, as the design was, to spawn from. Its source file instantiates it
/// for the template and particle nodes.
template <class Node>
class UiPrefabPopulatorOf : public UiPopulatorOf<Node> {
public:
    static void Describe(Base::TypeBuilder<UiPrefabPopulatorOf>& type) {
        using Self = UiPrefabPopulatorOf;
        type.template Extends<UiPopulatorOf<Node>>()
            .Field("id", &Self::id)
            .Field("firstSibling", &Self::firstSibling)
            .Field("prefabInstance", &Self::prefabInstance);
    }

    void Refresh() override;

    /// The current instance; none while the node names no template.
    Engine::Handle<Engine::GameObject> GetPrefabInstance() const { return prefabInstance; }
    Engine::Handle<Engine::RectTransform> GetParentTransform() const { return parentTransform; }

    UiPopulator::PrefabValue prefab;
    UiPopulator::RectTransformChildValue parent;

protected:
    bool Setup() override;
    virtual void Initialise();
    /// Destroys the current instance.
    virtual void Destroy();
    /// Makes an instance of the current template, and puts it in its place.
    virtual void Spawn();
    /// Gives the instance the template's local pose under the current parent.
    virtual void Attach();

    Engine::Handle<Engine::GameObject> prefabReference;
    RectTransformChild parentReference;
    Engine::Handle<Engine::RectTransform> parentTransform;
    std::string id;
    bool firstSibling = false;
    Engine::Handle<Engine::GameObject> prefabInstance;

private:
    /// The designed instance as it was at set-up, switched off.
    Engine::Handle<Engine::GameObject> designedTemplate;
    bool designedActive = true;
};

/// Spawns a template and binds its parts through a UiPrefabController.
class UiPrefabPopulator : public UiPrefabPopulatorOf<UiDataStorageNodePrefab> {
public:
    static void Describe(Base::TypeBuilder<UiPrefabPopulator>& type);

    void Refresh() override;
    const UiPrefabController* GetController() const { return controller.get(); }

protected:
    void Initialise() override;
    void Destroy() override;
    void Spawn() override;

private:
    std::unique_ptr<UiPrefabController> controller;
    std::optional<UiPrefabController::Progress> progress;
    Base::Connection animationEvents;
    Base::Connection events;
};

/// Spawns a particle effect, and plays it each time the node's `active` turns true. With `reattachTransform` the
/// effect moves there, keeping where it is in the world, so that it outlives the panel's layout.
class UiParticlePrefabPopulator : public UiPrefabPopulatorOf<UiDataStorageNodeParticlePrefab> {
public:
    static void Describe(Base::TypeBuilder<UiParticlePrefabPopulator>& type);

    void Refresh() override;
    bool IsActive() const { return isActive; }

    BooleanValue activeValue;

protected:
    void OnDisable() override;
    void Shutdown() override;
    void Initialise() override;
    void Spawn() override;
    void Attach() override;

private:
    void StopAll();

    Engine::Handle<Engine::Transform> reattachTransform;
    bool isActive = false;
    std::vector<Engine::Handle<Engine::ParticleSystem>> particleSystemList;
};

}  // namespace Quorbit::Ui
