#pragma once

#include <memory>

#include "framework/runtime/operations/handle.h"

namespace Quorbit::Helper::HandleHelper {

/// By value, which keeps the handle alive should its callbacks clear the caller's variable.
inline void Cancel(std::shared_ptr<IHandle> handle) {
    if (handle) handle->Cancel();
}

template <class T>
void CancelAndMakeDefault(std::shared_ptr<T>& handle) {
    Cancel(handle);
    handle.reset();
}

}  // namespace Quorbit::Helper::HandleHelper
