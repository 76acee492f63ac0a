#pragma once

#include <memory>

#include "engine/core/fwd.h"

/// For headers that only refer to the runtime's classes. The everyday ones are also known directly in Quorbit.
namespace Quorbit {

class BaseManager;
class DebugManager;
class IAssetLoadHandle;
class IError;
class IHandle;
class IScene;
class Manager;
class SceneManager;

/// A load that further loads can be hung under.
using AssetLoadHandle = std::shared_ptr<IAssetLoadHandle>;

namespace Execution {
class AsyncExecutorCollection;
class ExecutionManager;
class ExecutionQueue;
class IAsyncExecutor;
class VantleAsyncExecution;
}  // namespace Execution

namespace Hierarchy {
class IInitialiser;
class Initialiser;
class SceneInitialiser;
}  // namespace Hierarchy

namespace NotificationManagement {
class BaseNotification;
class IListenAndNotify;
class INotification;
class INotificationListener;
class NotificationManager;
}  // namespace NotificationManagement

using Execution::AsyncExecutorCollection;
using Execution::ExecutionManager;
using Execution::IAsyncExecutor;
using Hierarchy::IInitialiser;
using Hierarchy::Initialiser;
using Hierarchy::SceneInitialiser;
using NotificationManagement::BaseNotification;
using NotificationManagement::IListenAndNotify;
using NotificationManagement::INotification;
using NotificationManagement::INotificationListener;
using NotificationManagement::NotificationManager;

}  // namespace Quorbit
