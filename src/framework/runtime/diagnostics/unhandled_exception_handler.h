#pragma once

#include <string_view>

#include "base/event.h"
#include "framework/runtime/operations/disposable.h"

namespace Quorbit {

/// Hears every exception that reaches the engine, and leaves the reporting to it.
class UnhandledExceptionHandler final : public IDisposable {
public:
    static constexpr std::string_view logCategory = "Unhandled Exception Handler";

    UnhandledExceptionHandler();

    void Dispose() override { subscription.Disconnect(); }

private:
    Base::Connection subscription;
};

}  // namespace Quorbit
