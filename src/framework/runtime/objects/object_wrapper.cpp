/*
 * Runs an object's per-frame hooks as executors in a collection that the object owns.
 * RegisterForUpdate binds a phase's hook into an executor, starts it there and keeps a weak
 * pointer, through which later queries and cancellation go. The collection is made on first use
 * while the wrapper is open, and closing disposes of it.
 */
#include "framework/runtime/objects/object_wrapper.h"

#include "base/errors.h"
#include "framework/runtime/execution/update_executor.h"

namespace Quorbit::VantleWrapper {
namespace {

[[noreturn]] void RefuseBaseCall() {
    throw Base::InvalidOperationError("Don't call down to this base method - it's not necessary.");
}

}  // namespace

AsyncExecutorCollection& ObjectWrapper::GetAsynchronousExecutors() {
    if (!isOpen) {
        throw Base::NullReferenceError("The object has not woken, has ended, or its Awake skips the base version");
    }
    if (!asynchronousExecutors) asynchronousExecutors = std::make_shared<AsyncExecutorCollection>();
    return *asynchronousExecutors;
}

void ObjectWrapper::RegisterForUpdate(UpdateType updateType) {
    // The order must match the indices that IndexOf gives, or a phase would call another's hook.
    // These point to virtual methods, so the calls reach the overrides.
    static constexpr std::array hooks{&ObjectWrapper::OnUpdate, &ObjectWrapper::OnLateUpdate,
                                      &ObjectWrapper::OnFixedUpdate};
    const std::size_t phase = IndexOf(updateType);
    if (IsRegisteredForUpdate(updateType)) {
        throw Base::ArgumentError("The object is already registered for {}", Base::NameOf(updateType));
    }
    // The executor holds a bare this and does not keep the object alive, so CloseWrapper has to
    // run before the object goes.
    const auto executor = Execution::UpdateExecutor::Create(std::bind_front(hooks[phase], this), updateType);
    GetAsynchronousExecutors().StartExecutor(executor);
    // Recorded only after the start, which throws on a closed wrapper and then leaves the slot as
    // it was.
    updateExecutorsByUpdateType[phase] = executor;
}

bool ObjectWrapper::IsRegisteredForUpdate(UpdateType updateType) const {
    const auto executor = updateExecutorsByUpdateType[IndexOf(updateType)].lock();
    // An expired pointer and a finished executor both count as not registered, so such a phase can
    // be registered again.
    return executor && executor->IsExecuting();
}

void ObjectWrapper::UnregisterForUpdate(UpdateType updateType) {
    if (!IsRegisteredForUpdate(updateType)) {
        throw Base::KeyNotFoundError("The object is not registered for {}", Base::NameOf(updateType));
    }
    updateExecutorsByUpdateType[IndexOf(updateType)].lock()->Cancel();
}

void ObjectWrapper::Reset() {
    // The local copy keeps the collection alive should anything run by its reset close the
    // wrapper.
    if (const auto executors = asynchronousExecutors) executors->Reset();
}

void ObjectWrapper::CloseWrapper() {
    // Closed first, so that code run by the disposal cannot bring a new collection into being. The
    // exchange empties the member beforehand, so a second close finds nothing to dispose of.
    isOpen = false;
    if (const auto executors = std::exchange(asynchronousExecutors, nullptr)) executors->Dispose();
}

UpdateState ObjectWrapper::OnUpdate() {
    RefuseBaseCall();
}

UpdateState ObjectWrapper::OnLateUpdate() {
    RefuseBaseCall();
}

UpdateState ObjectWrapper::OnFixedUpdate() {
    RefuseBaseCall();
}

}  // namespace Quorbit::VantleWrapper
