#pragma once

#include "framework/runtime/notifications/listen_and_notify.h"
#include "framework/runtime/operations/disposable.h"

namespace Quorbit {

/// Something that a manager owns, and disposes when it is deactivated or shut down. It reaches the event bus through
/// that manager. Derive from ManagedObject, ManagedBehaviour or ManagedScriptableObject.
class IManaged : public virtual IDisposable, public IListenAndNotify {
public:
    /// Throws NullReferenceError while it has no manager.
    Engine::Handle<Initialiser> GetInitialiser() const;

protected:
    BaseManager* GetOwner() const { return owningManager.Get(); }
    /// Throws InvalidOperationError when it already has a manager.
    void Join(BaseManager& owner);
    /// Stops listening and forgets the manager.
    void Leave();

private:
    friend class BaseManager;

    Engine::Handle<NotificationManager> GetBus() const final;

    Engine::Handle<BaseManager> owningManager;
};

template <class TManager>
class IManagedOf : public IManaged {
public:
    using ManagerType = TManager;

    /// None before OnInitialise and after OnShutdown.
    Engine::Handle<TManager> GetManager() const { return static_cast<TManager*>(GetOwner()); }

    /// It has been registered with its manager. Overrides call the base version first.
    virtual void OnInitialise(TManager& owner) { Join(owner); }
    /// It is being disposed. Overrides call the base version once they no longer need the manager.
    virtual void OnShutdown() { Leave(); }
};

}  // namespace Quorbit
