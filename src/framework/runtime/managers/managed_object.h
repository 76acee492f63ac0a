#pragma once

#include "framework/runtime/managers/manager.h"

namespace Quorbit {

/// A plain object that a manager owns by shared_ptr. Once released it is kept to the end of the frame at least, so it
/// may release itself from its own callbacks. Like any Tracked, it must be destroyed on the main thread.
template <class TManager>
class ManagedObject : public Base::Tracked,
                      public VantleWrapper::ObjectWrapper,
                      public IManagedOf<TManager>,
                      public std::enable_shared_from_this<ManagedObject<TManager>> {
public:
    void OnInitialise(TManager& owner) override {
        IManagedOf<TManager>::OnInitialise(owner);
        OpenWrapper();
    }

    void OnShutdown() override {
        CloseWrapper();
        IManagedOf<TManager>::OnShutdown();
    }

    void Dispose() override { this->OnShutdown(); }

protected:
    /// `SharedFrom(this)` is a shared_ptr of the derived class, for callbacks that must keep it.
    template <class Self>
    static std::shared_ptr<Self> SharedFrom(Self* self) {
        return {self->ManagedObject::shared_from_this(), self};
    }
};

}  // namespace Quorbit
