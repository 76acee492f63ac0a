#pragma once

#include <optional>

#include "framework/runtime/controllers/controller.h"
#include "framework/runtime/objects/base_notification_object.h"

namespace Quorbit::Pattern {

/// Makes a controller of either kind of notification object.
template <class NotificationObject>
class NotificationControllerOver : public NotificationObject, public IController {
public:
    bool IsInitialised() const override { return initialisationWrapper && initialisationWrapper->IsInitialised(); }

    void Reset() override {
        if (initialisationWrapper) initialisationWrapper->Reset();
        NotificationObject::Reset();
    }

    void Dispose() override {
        if (initialisationWrapper) initialisationWrapper->Dispose();
        onInitialisationComplete.Clear();
        NotificationObject::Dispose();
    }

protected:
    void SetInitialised(bool value) {
        if (!initialisationWrapper) throw Base::NullReferenceError("The controller has not been set up");
        initialisationWrapper->SetInitialised(value);
    }

    /// Runs just before the event is raised.
    virtual void OnInitialisationComplete() {}

    void SetupInitialisation() {
        initialisationWrapper.emplace(this->GetAsynchronousExecutors(), [this] {
            OnInitialisationComplete();
            onInitialisationComplete.Raise(*this);
        });
    }

private:
    std::optional<ControllerInitialisationWrapper> initialisationWrapper;
};

class BaseNotificationController : public NotificationControllerOver<VantleWrapper::BaseNotificationObject> {
public:
    void Setup(Engine::Handle<IInitialiser> owner) override {
        BaseNotificationObject::Setup(owner);
        SetupInitialisation();
    }
};

template <class Proxy>
class BaseNotificationControllerOf : public NotificationControllerOver<VantleWrapper::BaseNotificationObjectOf<Proxy>> {
public:
    using VantleWrapper::BaseNotificationObjectOf<Proxy>::Setup;

    void Setup(Engine::Handle<IInitialiser> owner, Proxy value) override {
        VantleWrapper::BaseNotificationObjectOf<Proxy>::Setup(owner, std::move(value));
        this->SetupInitialisation();
    }
};

}  // namespace Quorbit::Pattern
