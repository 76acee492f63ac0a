#pragma once

#include "engine/canvas/ui_behaviour.h"

/// Setters that store a value and tell whether it differed, so that the caller knows when to mark itself dirty.
namespace Quorbit::Ui::SetPropertyUtility {

template <class T>
bool SetStruct(T& current, const std::type_identity_t<T>& value) {
    return Engine::Assign(current, value);
}

/// A destroyed object counts as none.
template <class T>
bool SetClass(Engine::Handle<T>& current, const std::type_identity_t<Engine::Handle<T>>& value) {
    return (current || value) && Engine::Assign(current, value);
}

}  // namespace Quorbit::Ui::SetPropertyUtility
