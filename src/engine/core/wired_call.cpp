/*
 * Carries out a call described in content by trying the target itself first and, if that is a
 * GameObject without the method, its components.
 */
#include "engine/core/wired_call.h"

#include "engine/core/game_object.h"

namespace Engine {

void WiredCall::Describe(Base::TypeBuilder<WiredCall>& type) {
    type.Field("target", &WiredCall::target, Base::Required)
        .Field("method", &WiredCall::method, Base::Required)
        .Field("argument", &WiredCall::argument);
}

void WiredCall::Invoke() const {
    Object* receiver = target.Get();
    if (!receiver || receiver->CallMethod(method, argument)) return;
    auto* object = dynamic_cast<GameObject*>(receiver);
    if (object && object->CallComponents(method, argument)) return;
    // Reached only with a living target, so a misspelt method is reported.
    throw Base::InvalidOperationError("'{}' has no method '{}'", receiver->GetPath(), method);
}

}  // namespace Engine
