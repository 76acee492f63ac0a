/*
 * Enters the runtime's component, manager and notification classes in a type registry, each under
 * a text name. It keeps no state of its own: everything goes into the registry that the caller
 * passes. Searches such as TypeExtensions::GetTypesAssignableFrom can find a class only once it is
 * in the registry they read, so this has to run before they do.
 */
#include "framework/runtime/register_types.h"

#include "base/type_registry.h"
#include "framework/runtime/controllers/controller_group.h"
#include "framework/runtime/diagnostics/debug_logging_configuration.h"
#include "framework/runtime/diagnostics/debug_manager.h"
#include "framework/runtime/diagnostics/status_logging_manager.h"
#include "framework/runtime/execution/execution_manager.h"
#include "framework/runtime/execution/vantle_async_execution.h"
#include "framework/runtime/hierarchy/quorbit_root.h"
#include "framework/runtime/notifications/local_notification_events.h"
#include "framework/runtime/notifications/notification_manager.h"
#include "framework/runtime/objects/debug_object.h"
#include "framework/runtime/scenes/lightmap_merger.h"
#include "framework/runtime/scenes/scene_manager.h"
#include "framework/runtime/scenes/scene_nested_object.h"

namespace Quorbit {

// The names leave out the namespace, so Pattern::ControllerGroup is entered as "ControllerGroup",
// and two classes from different namespaces would need different names to be told apart. The
// strings are written by hand and do not follow when a class is renamed. The order of the calls
// matters too, because GetTypesAssignableFrom returns classes in the order they were registered.
void RegisterRuntimeTypes(Base::TypeRegistry& types) {
    types.Add<Pattern::ControllerGroup>("ControllerGroup")
        .Add<DebugLoggingConfiguration>("DebugLoggingConfiguration")
        .Add<DebugManager>("DebugManager")
        .Add<Game::DebugObject>("DebugObject")
        .Add<ExecutionManager>("ExecutionManager")
        .Add<Utilities::LightmapMerger>("LightmapMerger")
        .Add<NotificationManager>("NotificationManager")
        .Add<Hierarchy::QuorbitRoot>("QuorbitRoot")
        .Add<SceneManager>("SceneManager")
        .Add<SceneNestedObject>("SceneNestedObject")
        .Add<StatusManagement::StatusLoggingManager>("StatusLoggingManager")
        .Add<Execution::VantleAsyncExecution>("VantleAsyncExecution");

    // Notifications are registered for their text forms.
    types.Add<NotificationAssetSceneLoaded>("NotificationAssetSceneLoaded")
        .Add<NotificationAssetSceneUnloaded>("NotificationAssetSceneUnloaded")
        .Add<NotificationBeforeLoadSceneAssets>("NotificationBeforeLoadSceneAssets")
        .Add<NotificationLoadSceneAssets>("NotificationLoadSceneAssets")
        .Add<NotificationLoadSceneAssetsComplete>("NotificationLoadSceneAssetsComplete")
        .Add<LocalNotifications::NotificationLocalNotificationOpened>("NotificationLocalNotificationOpened")
        .Add<LocalNotifications::NotificationLocalNotificationScheduled>("NotificationLocalNotificationScheduled")
        .Add<NotificationSceneTransitionComplete>("NotificationSceneTransitionComplete");
}

}  // namespace Quorbit
