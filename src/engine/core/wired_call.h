#pragma once

#include <string>

#include "engine/core/object.h"

namespace Engine {

/// A call written in content: `{ "target": "../Menu", "method": "Open", "argument": 2 }`. The target is an asset, a
/// component, or a scene object, which stands for itself and all its components.
struct WiredCall {
    static void Describe(Base::TypeBuilder<WiredCall>& type);

    /// Does nothing once the target has been destroyed.
    void Invoke() const;

    Handle<Object> target;
    std::string method;
    Base::Json argument;
};

}  // namespace Engine
