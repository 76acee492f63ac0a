#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/services.h"
#include "engine/core/timed_call.h"

namespace Engine {

/// Marks a component class as needing another on its object, which is then added for it when missing:
/// `type.Mark(Engine::Needs<RectTransform>())`.
struct NeedsMarker : Base::Marker {
    const Base::TypeInfo& (*getType)() = nullptr;
};

template <class T>
NeedsMarker Needs() {
    NeedsMarker marker;
    marker.getType = &Base::TypeOf<T>;
    return marker;
}

/// A piece of behaviour on a scene object. An exception that leaves a hook, a routine or a timed call abandons that
/// call alone: the engine reports it and carries on.
class Component : public Object {
public:
    static void Describe(Base::TypeBuilder<Component>& type);

    GameObject& GetGameObject() const { return *gameObject; }
    Transform& GetTransform() const { return gameObject->GetTransform(); }
    const std::string& GetName() const override { return gameObject->GetName(); }
    std::string GetPath() const override;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running; }
    bool HasWoken() const { return woken; }
    bool HasStarted() const { return started; }

    template <class T>
    Handle<T> GetComponent() const {
        return gameObject->GetComponent<T>();
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return gameObject->GetComponents<T>();
    }
    template <class T>
    Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return gameObject->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return gameObject->GetComponentsInChildren<T>(inactive);
    }
    template <class T>
    Handle<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return gameObject->GetComponentInParent<T>(inactive);
    }

    /// Runs the routine's first step now. It goes on while the component is disabled, and ends when the object is
    /// switched off or the component destroyed. On an inactive object it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    /// Calls after that much scaled time, also while disabled or inactive, unless the component has been destroyed.
    TimedCall CallAfter(float delay, std::function<void()> call);
    void CancelTimedCalls();

    /// Called by the type's factory, so that a frame visits only the components that override its hooks.
    template <class Exact>
    static void NoteExactType(Exact& component) {
        component.Component::frameHooks = {!InheritsFixedUpdate<Exact>, !InheritsUpdate<Exact>,
                                           !InheritsLateUpdate<Exact>, !InheritsEndOfFrame<Exact>};
    }

protected:
    Component() = default;

    /// Once, when the object is first active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, while enabled, before the first update of any kind. To wait for something, start a routine here.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnEndOfFrame() {}
    virtual void OnDisable() {}
    /// After OnDisable, and only if the component woke. Handles to everything destroyed with it still work.
    virtual void OnDestroy() {}

    // These reach every component that has woken, enabled or not.

    /// A direct child was added, removed or reordered.
    virtual void OnTransformChildrenChanged() {}
    /// This object or one of its ancestors has a new parent.
    virtual void OnTransformParentChanged() {}
    virtual void OnApplicationPause([[maybe_unused]] bool paused) {}
    /// Before anything is destroyed.
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class HookLists;
    friend struct RoutineState;

    using Hook = void (Component::*)();
    // An override either changes the member's class or, being protected, cannot be named from here.
    template <class Exact>
    static constexpr bool InheritsFixedUpdate = requires {
        requires std::is_same_v<decltype(&Exact::FixedUpdate), Hook>;
    };
    template <class Exact>
    static constexpr bool InheritsUpdate = requires {
        requires std::is_same_v<decltype(&Exact::Update), Hook>;
    };
    template <class Exact>
    static constexpr bool InheritsLateUpdate = requires {
        requires std::is_same_v<decltype(&Exact::LateUpdate), Hook>;
    };
    template <class Exact>
    static constexpr bool InheritsEndOfFrame = requires {
        requires std::is_same_v<decltype(&Exact::OnEndOfFrame), Hook>;
    };

    /// Calls whichever of Awake, OnEnable and OnDisable the present flags call for.
    void Reconcile();
    void RunHook(void (Component::*hook)());
    void RunDestroyHook();
    void DestroyNow() override;

    GameObject* gameObject = nullptr;
    std::array<bool, 4> frameHooks{};
    unsigned routineEpoch = 0;
    bool enabled = true;
    bool woken = false;
    bool running = false;
    bool started = false;
    bool destroyHookRan = false;
};

}  // namespace Engine
