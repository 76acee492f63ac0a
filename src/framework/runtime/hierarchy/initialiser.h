#pragma once

#include <exception>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "framework/runtime/notifications/notification.h"
#include "framework/runtime/objects/vantle_behaviour.h"

namespace Quorbit {

class ManagerActivation;

namespace Hierarchy {

/// An initialiser as those see it who only look managers up. A manager is found under exactly the class that it was
/// acquired as, never under a base class.
class IInitialiser {
public:
    virtual ~IInitialiser() = default;

    /// None when there is no such manager.
    template <class T>
    Engine::Handle<T> GetManager() const {
        return static_cast<T*>(FindManager(typeid(T)));
    }

    template <class T>
    bool TryGetManager(Engine::Handle<T>& manager) const {
        manager = GetManager<T>();
        return static_cast<bool>(manager);
    }

protected:
    virtual BaseManager* FindManager(std::type_index managerType) const = 0;
};

/// Owns the managers of a scene, from a root object. It makes and activates them on its first frame; if an earlier
/// initialiser is still loaded, it takes over those of its managers that it asks for and shuts the others down.
class Initialiser : public VantleBehaviour, public IInitialiser, public virtual INotificationListener {
public:
    static void Describe(Base::TypeBuilder<Initialiser>& type);

    /// The manager of that class: already registered, taken over, copied from its template under "Managers", or new.
    /// Only during OnInitialise, which includes the managers' own OnInitialise and OnRegister.
    template <class T>
    Engine::Handle<T> AcquireManager() {
        return static_cast<T*>(&Acquire(Base::TypeOf<T>()));
    }

    /// Every manager that is a T, in registry order. The first call for a T fixes the answer for good.
    template <class T>
    std::vector<Engine::Handle<T>> GetManagerImplementerList() {
        const auto isMatch = [](const Engine::Component& manager) { return !!dynamic_cast<const T*>(&manager); };
        std::vector<Engine::Handle<T>> list;
        for (const auto& manager : GetImplementers(typeid(T), isMatch)) list.push_back(manager.template As<T>());
        return list;
    }

    /// In registry order: a manager follows those it acquires in OnInitialise and precedes those from OnRegister.
    std::vector<Engine::Handle<BaseManager>> GetAcquiredManagers() const { return managerMap.GetValues(); }
    Engine::Handle<ExecutionManager> GetExecutionManager() const { return executionManager; }
    Engine::Handle<NotificationManager> GetNotificationManager() const { return notificationManager; }

    bool IsActivated() const { return activated; }
    bool IsInInitialise() const { return inInitialise; }

    /// How far start-up has come, for the report of a failure.
    const std::string& GetInitialisationMarker() const { return initialisationMarker; }
    void SetInitialisationMarker(std::string marker) { initialisationMarker = std::move(marker); }
    void InitialisationException(const std::exception_ptr& exception, bool forceHalt);

    /// Runs a step of start-up. Its exception is reported through InitialisationException, and then passes on.
    template <class Step>
    void RunReported(Step&& step) {
        try {
            step();
        } catch (...) {
            InitialisationException(std::current_exception(), false);
            throw;
        }
    }

    static Base::DateTime GetEpoch() { return Base::DateTime::Epoch(); }
    virtual double GetRealEpochSeconds() const;

    // A handler's exception ends the raise and is dropped.
    Base::Event<> InitialiserHasActivated;
    Base::Event<> InitialiserHasDeactivated;

protected:
    Initialiser() = default;

    void Awake() override;
    void Start() final { StartRoutine(StartUp()); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// Sets the managers up and activates. An override may wait first, and then does `co_await Initialiser::StartUp()`.
    virtual Engine::Routine StartUp();
    /// Acquires the managers.
    virtual void OnInitialise();
    virtual void OnActivate();
    // Only a handover deactivates and shuts down; quitting does neither.
    virtual void OnDeactivate();
    virtual void OnShutdown();
    virtual void OnPause([[maybe_unused]] bool paused) {}
    virtual void OnInitialisationException([[maybe_unused]] const std::exception_ptr& exception,
                                           [[maybe_unused]] const std::string& marker,
                                           [[maybe_unused]] bool forceHalt) {}

private:
    using Components = std::vector<Engine::Handle<Engine::Component>>;

    BaseManager* FindManager(std::type_index managerType) const final;
    BaseManager& Acquire(const Base::TypeInfo& managerType);
    const Components& GetImplementers(std::type_index kind, bool (*isMatch)(const Engine::Component&));

    void SetupManagers();
    Engine::Handle<Initialiser> FindEarlierInitialiser() const;
    void DeactivateEarlierInitialiser();
    Engine::Handle<BaseManager> TakeBack(std::type_index managerType);
    ManagerActivation& OpenActivation(Engine::Handle<BaseManager> manager);

    Base::OrderedMap<std::type_index, Engine::Handle<BaseManager>> managerMap;
    std::unordered_map<std::type_index, Components> implementerManagerMap;
    Engine::Handle<ExecutionManager> executionManager;
    Engine::Handle<NotificationManager> notificationManager;

    // These three are in use during start-up only.
    Engine::Handle<Initialiser> earlierInitialiser;
    Base::OrderedMap<Engine::Handle<BaseManager>, std::shared_ptr<ManagerActivation>> activationMap;
    std::unordered_set<Engine::Handle<BaseManager>> transferredManagerSet;

    std::string initialisationMarker;
    bool activated = false;
    bool inInitialise = false;
    bool previousePauseState = false;
};

}  // namespace Hierarchy
}  // namespace Quorbit
