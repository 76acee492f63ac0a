#pragma once

namespace Quorbit::Helper::DisposableHelper {

/// Disposes what a pointer or handle holds, if anything, and empties it.
template <class Pointer>
void DisposeAndMakeDefault(Pointer& value) {
    // The copy keeps the object alive should its disposal reach back and clear the variable.
    if (const Pointer held = value) held->Dispose();
    value = {};
}

}  // namespace Quorbit::Helper::DisposableHelper
