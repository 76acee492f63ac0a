/*
 * Collects controllers and reports when the last of them has completed. Registration enters a
 * controller into the type map and into a waiting set, and its completion event takes it out of
 * the set again. When the set runs empty, a deferred call raises the flag and runs the callback.
 * Reset refills the set from the map and starts the wait over.
 */
#include "framework/runtime/controllers/controller_group.h"

namespace Quorbit::Pattern {

Engine::Handle<ControllerGroup> ControllerGroup::Create(std::function<void()> onAllControllersInitialised) {
    const auto group = Engine::Asset::Create<ControllerGroup>();
    group->onAllControllersInitialised = std::move(onAllControllersInitialised);
    return group;
}

void ControllerGroup::RegisterController(Engine::Handle<IController> controller) {
    if (allControllersInitialised) {
        throw Base::InvalidOperationError("Cannot add any controllers to a group once it's fully initialised.");
    }
    // typeid of the dereferenced handle gives the dynamic class, so the key is the concrete
    // controller class and not IController.
    controllersByType.Add(typeid(*controller), controller);
    initialisingControllers.insert(controller);
    controller->onInitialisationComplete.Add(this, &ControllerGroup::OnControllerInitialised);
}

void ControllerGroup::UnregisterController(Engine::Handle<IController> controller) {
    if (!allControllersInitialised) {
        throw Base::InvalidOperationError("Cannot unregister controllers during initialisation.");
    }
    controller->onInitialisationComplete.Remove(this, &ControllerGroup::OnControllerInitialised);
    controllersByType.Remove(typeid(*controller));
}

void ControllerGroup::OnControllerInitialised(IController& controller) {
    initialisingControllers.erase(&controller);
    // With three controllers waiting, the first two events return here and the third one schedules
    // the callback.
    if (!initialisingControllers.empty()) return;
    GetAsynchronousExecutors().DeferExecution([this] {
        allControllersInitialised = true;
        // A copy, since the callback may dispose the group.
        if (const auto callback = onAllControllersInitialised) callback();
    });
}

void ControllerGroup::Reset() {
    VantleScriptableObject::Reset();
    // Lowering the flag also reopens RegisterController and closes UnregisterController until the
    // next completion.
    allControllersInitialised = false;
    initialisingControllers.clear();
    for (const auto& controller : controllersByType.GetValues()) {
        controller->Reset();
        initialisingControllers.insert(controller);
    }
}

void ControllerGroup::Dispose() {
    for (const auto& controller : controllersByType.GetValues()) {
        if (controller) controller->Dispose();
    }
    controllersByType.Clear();
    initialisingControllers.clear();
    onAllControllersInitialised = nullptr;
    VantleScriptableObject::Dispose();
}

}  // namespace Quorbit::Pattern
