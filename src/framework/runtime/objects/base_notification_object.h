/*
 * Makes assets that join the event bus in two steps: the static Create makes the asset, then calls
 * the virtual Setup, which records the initialiser and its bus. The templated variant also stores
 * a proxy, after the base set-up, and clears it on disposal. Its forms without a proxy throw, so
 * that set-up cannot skip it.
 */
#pragma once

#include "framework/runtime/hierarchy/initialiser.h"
#include "framework/runtime/notifications/listen_and_notify.h"
#include "framework/runtime/objects/vantle_scriptable_object.h"

namespace Quorbit::VantleWrapper {

/// An asset that takes part in the event bus, once it has been set up.
class BaseNotificationObject : public VantleScriptableObject, public IListenAndNotify {
public:
    static void Describe(Base::TypeBuilder<BaseNotificationObject>& type);

    template <std::derived_from<BaseNotificationObject> T>
    static Engine::Handle<T> Create(Engine::Handle<IInitialiser> owner) {
        const Engine::Handle<T> object = Engine::Asset::Create<T>();
        // The cast finds Setup by the base class's declaration even if T hides it, and the virtual
        // call still runs T's override.
        static_cast<BaseNotificationObject&>(*object).Setup(owner);
        return object;
    }

    virtual void Setup(Engine::Handle<IInitialiser> owner);
    Engine::Handle<IInitialiser> GetInitialiser() const { return initialiser; }

    // Both also stop it listening.
    void Reset() override;
    void Dispose() override;

private:
    Engine::Handle<NotificationManager> GetBus() const final { return notificationManager; }

    // Reset leaves both handles in place, so the asset can listen again without another Setup.
    Engine::Handle<IInitialiser> initialiser;
    Engine::Handle<NotificationManager> notificationManager;
};

/// The same, set up together with a proxy: the value through which it reaches its user.
template <class Proxy>
class BaseNotificationObjectOf : public BaseNotificationObject {
public:
    // Hides the inherited Create, which would make the asset first and fail only in Setup.
    template <class T>
    static Engine::Handle<T> Create(Engine::Handle<IInitialiser>) {
        throw Base::InvalidOperationError("Call Create(initialiser, proxy) instead.");
    }

    template <class T>
    static Engine::Handle<T> Create(Engine::Handle<IInitialiser> owner, Proxy value) {
        const Engine::Handle<T> object = Engine::Asset::Create<T>();
        static_cast<BaseNotificationObjectOf&>(*object).Setup(owner, std::move(value));
        return object;
    }

    void Setup(Engine::Handle<IInitialiser>) override {
        throw Base::InvalidOperationError("Incorrect version of Setup() called.");
    }

    virtual void Setup(Engine::Handle<IInitialiser> owner, Proxy value) {
        // An override can rely on GetProxy only once this version has returned.
        BaseNotificationObject::Setup(owner);
        proxy = std::move(value);
    }

    const Proxy& GetProxy() const { return proxy; }

    void Dispose() override {
        proxy = {};
        BaseNotificationObject::Dispose();
    }

private:
    // Proxy must be default-constructible; a pointer, for example, reads as null before set-up and
    // after disposal.
    Proxy proxy{};
};

}  // namespace Quorbit::VantleWrapper
