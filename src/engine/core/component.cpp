/*
 * Turns changes in a component's state into its life-cycle hooks. Methods that change a flag call
 * Reconcile, which compares what should be running with what is. Hooks go through RunHook, whose
 * Guard keeps an exception from stopping the steps that follow.
 */
#include "engine/core/component.h"

#include "engine/core/errors.h"
#include "engine/core/internal/hook_lists.h"
#include "engine/core/internal/scheduler.h"
#include "engine/core/transform.h"

namespace Engine {

void Component::Describe(Base::TypeBuilder<Component>& type) {
    type.Extends<Object>()
        .Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .Method("SetEnabled", &Component::SetEnabled);
}

std::string Component::GetPath() const {
    const std::string& typeName = GetType().GetName();
    return typeName.empty() ? gameObject->GetPath() : fmt::format("{}:{}", gameObject->GetPath(), typeName);
}

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value) Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject->IsActiveInHierarchy() || beingDestroyed) return {};
    return Service<Scheduler>().Start(*this, std::move(routine));
}

TimedCall Component::CallAfter(float delay, std::function<void()> call) {
    return Service<Scheduler>().CallAfter(*this, delay, std::move(call));
}

void Component::CancelTimedCalls() {
    Service<Scheduler>().CancelCallsOf(*this);
}

void Component::Reconcile() {
    // Asked again after Awake, because that hook may switch the object off or destroy the
    // component, and OnEnable must then not run.
    const auto isPresent = [this] { return gameObject->IsActiveInHierarchy() && !beingDestroyed; };
    if (isPresent() && !std::exchange(woken, true)) RunHook(&Component::Awake);

    const bool shouldRun = isPresent() && enabled;
    // `running` changes before the hook is called. If OnEnable disables the component, the nested
    // call sees it as running and calls OnDisable, instead of enabling it twice.
    if (std::exchange(running, shouldRun) == shouldRun) return;
    if (shouldRun) {
        Service<HookLists>().Add(*this);
        RunHook(&Component::OnEnable);
    } else {
        Service<HookLists>().Remove(*this);
        RunHook(&Component::OnDisable);
    }
}

void Component::RunHook(void (Component::*hook)()) {
    Guard(this, [&] { (this->*hook)(); });
}

void Component::RunDestroyHook() {
    if (woken && !std::exchange(destroyHookRan, true)) RunHook(&Component::OnDestroy);
}

void Component::DestroyNow() {
    if (this == &GetTransform()) throw Base::InvalidOperationError("A transform cannot be destroyed on its own");
    // Set first, so that Reconcile sees the component as gone and runs OnDisable if it was
    // running, and so that the hooks cannot start new routines.
    beingDestroyed = true;
    StopAllRoutines();
    Reconcile();
    RunDestroyHook();

    auto& siblings = gameObject->components;
    // Looked up only after the hooks, which may have added or removed components and so moved this
    // one's place.
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    Bury(std::move(*place));
    siblings.erase(place);
}

}  // namespace Engine
