#pragma once

#include <typeindex>
#include <unordered_set>

#include "base/ordered_map.h"
#include "framework/runtime/controllers/controller.h"
#include "framework/runtime/objects/vantle_scriptable_object.h"

namespace Quorbit::Pattern {

/// Waits for a number of controllers, one of each class, and calls back in the update pass after the last is ready.
class ControllerGroup final : public VantleScriptableObject {
public:
    static Engine::Handle<ControllerGroup> Create(std::function<void()> onAllControllersInitialised);

    bool AreAllControllersInitialised() const { return allControllersInitialised; }
    /// Only until the group is initialised.
    void RegisterController(Engine::Handle<IController> controller);
    /// Only once the group is initialised.
    void UnregisterController(Engine::Handle<IController> controller);

    /// Throws InvalidCastError for a controller that is not a T.
    template <class T>
    void ForeachController(const std::function<void(T&)>& action) const {
        for (const auto& controller : controllersByType.GetValues()) action(*controller.template Cast<T>());
    }

    /// Resets every controller and waits for them all again.
    void Reset() override;
    /// Disposes every controller too.
    void Dispose() override;

private:
    void OnControllerInitialised(IController& controller);

    Base::OrderedMap<std::type_index, Engine::Handle<IController>> controllersByType;
    std::unordered_set<Engine::Handle<IController>> initialisingControllers;
    std::function<void()> onAllControllersInitialised;
    bool allControllersInitialised = false;
};

}  // namespace Quorbit::Pattern
