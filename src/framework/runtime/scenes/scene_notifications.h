#pragma once

#include "framework/runtime/notifications/notification.h"
#include "framework/runtime/scenes/scene.h"

namespace Quorbit {
namespace SceneManagement {

/// A scene that was requested from the scene manager has loaded.
struct SceneLoadedNotification : INotification {
    explicit SceneLoadedNotification(std::shared_ptr<IScene> loaded) : scene(std::move(loaded)) {}
    std::shared_ptr<IScene> scene;
};

}  // namespace SceneManagement

// The asset phase, in order.

struct NotificationBeforeLoadSceneAssets : BaseNotification {};

struct NotificationLoadSceneAssets : BaseNotification {
    explicit NotificationLoadSceneAssets(AssetLoadHandle handle) : parentHandle(std::move(handle)) {}
    AssetLoadHandle parentHandle;
};

/// Raised again when the initialiser is deactivated.
struct NotificationAssetSceneLoaded : BaseNotification {
    explicit NotificationAssetSceneLoaded(std::shared_ptr<IScene> scene) : loadedScene(std::move(scene)) {}
    std::shared_ptr<IScene> loadedScene;
};

struct NotificationLoadSceneAssetsComplete : BaseNotification {};

/// A change of the main scene has finished, with or without an asset phase.
struct NotificationSceneTransitionComplete : BaseNotification {
    NotificationSceneTransitionComplete(std::string previous, std::string loaded)
        : previousScene(std::move(previous)), loadedScene(std::move(loaded)) {}
    std::string previousScene;
    std::string loadedScene;
};

struct NotificationAssetSceneUnloaded : BaseNotification {
    explicit NotificationAssetSceneUnloaded(std::shared_ptr<IScene> scene) : unloadedScene(std::move(scene)) {}
    std::shared_ptr<IScene> unloadedScene;
};

}  // namespace Quorbit
