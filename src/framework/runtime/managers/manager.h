#pragma once

#include "framework/runtime/managers/base_manager.h"

namespace Quorbit {

/// A manager that listens and notifies on its initialiser's event bus: the usual base of a manager.
class Manager : public BaseManager, public IListenAndNotify {
public:
    static void Describe(Base::TypeBuilder<Manager>& type);

protected:
    Manager() = default;

    /// Also stops it listening.
    void OnShutdown() override;

private:
    Engine::Handle<NotificationManager> GetBus() const final;
};

}  // namespace Quorbit
