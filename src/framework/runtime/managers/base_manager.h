#pragma once

#include "framework/runtime/hierarchy/initialiser.h"
#include "framework/runtime/managers/managed.h"
#include "framework/runtime/scenes/scene.h"

namespace Quorbit {

/// A component of which an initialiser has one for each class. Overrides of its hooks call the base version first.
///
///     new:          OnInitialise, OnRegister, OnActivate(true), then the three asset hooks
///     handed over:  OnDeactivate, OnRegister, OnActivate(false), then the three asset hooks
///     left behind:  OnDeactivate, OnShutdown
class BaseManager : public VantleBehaviour, public virtual INotificationListener {
public:
    using Activation = ManagerActivation;
    using AssetLoadHandle = Quorbit::AssetLoadHandle;
    using IScene = Quorbit::IScene;

    /// Decides what a manager does about a failure that it cannot mend itself. `recovery` lets the manager try again.
    class IErrorHandler {
    public:
        virtual ~IErrorHandler() = default;

        virtual void OnError(BaseManager& manager, const std::string& message, std::function<void()> recovery) = 0;
    };

    static void Describe(Base::TypeBuilder<BaseManager>& type);

    /// None before it is acquired and after it has been shut down.
    Engine::Handle<Initialiser> GetInitialiser() const { return owningInitialiser; }
    /// Throws InvalidOperationError once it has been shut down.
    void ValidateManager() const;

    /// The class's name in lower case.
    std::string GetAssetFilename() const;
    static Base::DateTime GetEpoch() { return Initialiser::GetEpoch(); }
    double GetRealEpochSeconds() const { return owningInitialiser->GetRealEpochSeconds(); }
    int GetEpochSeconds() const;

    // Managed objects are disposed at deactivation, or at shut-down if they were persisted. Registering none is
    // ignored.

    template <class T, class... Arguments>
    std::shared_ptr<T> CreateManagedObject(Arguments&&... arguments) {
        auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        RegisterManagedObject(object);
        return object;
    }
    template <class T>
    void RegisterManagedObject(const std::shared_ptr<T>& object) {
        if (object) RegisterManaged(*object, object);
    }
    template <class T>
    void RegisterManagedBehaviour(Engine::Handle<T> behaviour) {
        if (behaviour) RegisterManaged(*behaviour, nullptr);
    }
    template <class T>
    void RegisterManagedScriptableObject(Engine::Handle<T> object) {
        if (object) RegisterManaged(*object, nullptr);
    }

    void PersistManagedObject(IManaged& object);
    /// Disposes the object, and then throws InvalidOperationError if it was not this manager's.
    void ReleaseManagedObject(IManaged& object);

    /// Those that are a T, the persistent ones last.
    template <class T>
    std::vector<Engine::Handle<T>> GetManagedObjects() const {
        std::vector<Engine::Handle<T>> found;
        ForEachManaged([&](IManaged& object) {
            if (T* match = dynamic_cast<T*>(&object)) found.push_back(match);
        });
        return found;
    }
    void ForEachManaged(const std::function<void(IManaged&)>& action) const;
    int GetManagedCount() const;

protected:
    BaseManager() = default;

    void OnApplicationPause(bool paused) override { ChangePauseState(paused); }
    void OnApplicationQuit() override;

    /// Once. Managers acquired here are registered before this one.
    virtual void OnInitialise() {}
    /// It can now be found through its initialiser. Managers acquired here are registered after it.
    virtual void OnRegister() {}
    virtual void OnActivate(bool firstActivation);
    virtual void OnDeactivate();
    /// At a handover only: quitting is heard as a last OnPause(true), and nothing else.
    virtual void OnShutdown();

    /// The asset phase waits for every load that is started under `parentHandle`.
    virtual void OnLoadSceneAssets([[maybe_unused]] const AssetLoadHandle& parentHandle) {}
    virtual void OnAssetSceneLoaded([[maybe_unused]] const std::shared_ptr<IScene>& scene,
                                    [[maybe_unused]] const AssetLoadHandle& parentHandle) {}
    virtual void OnAssetLoadingComplete([[maybe_unused]] const std::shared_ptr<IScene>& scene) {}

    /// On a change only. Being deactivated counts as paused, and so does quitting.
    virtual void OnPause([[maybe_unused]] bool paused) {}

private:
    friend class ManagerActivation;
    friend class Hierarchy::SceneInitialiser;

    /// The value keeps a plain object alive; components and assets belong to the engine.
    using ManagedSet = Base::OrderedMap<Engine::Handle<IManaged>, std::shared_ptr<void>>;

    template <class TManager>
    void RegisterManaged(IManagedOf<TManager>& object, std::shared_ptr<void> ownership) {
        TManager& owner = *Engine::Handle<BaseManager>(this).Cast<TManager>();
        Adopt(object, std::move(ownership), [&] { object.OnInitialise(owner); });
    }
    void Adopt(IManaged& object, std::shared_ptr<void> ownership, const std::function<void()>& initialise);
    static bool Drop(ManagedSet& set, Engine::Handle<IManaged> object);
    static void DisposeAll(ManagedSet& set);
    void ChangePauseState(bool paused);

    Engine::Handle<Initialiser> owningInitialiser;
    ManagedSet managedObjectMap;
    ManagedSet persistentManagedObjectMap;
    bool hasActivation = false;
    bool previousePauseState = false;
};

/// An initialiser's hold on one manager during start-up, through which it calls the manager's hooks.
class ManagerActivation {
public:
    /// Throws InvalidOperationError while another one holds the manager.
    explicit ManagerActivation(Engine::Handle<BaseManager> target);

    void InitialiseInitialiser(Initialiser& initialiser, bool initial);
    void RegisterInitialiser() { manager->OnRegister(); }
    void ActivateInitialiser(bool firstActivation) { manager->OnActivate(firstActivation); }
    void DeactivateInitialiser() { manager->OnDeactivate(); }
    void ShutdownInitialiser();
    void Complete();

private:
    Engine::Handle<BaseManager> manager;
};

}  // namespace Quorbit
