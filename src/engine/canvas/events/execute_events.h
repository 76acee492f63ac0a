#pragma once

#include "engine/canvas/events/event_handlers.h"
#include "engine/core/component.h"
#include "engine/core/errors.h"

/// Delivers events to the enabled components that handle them.
namespace Engine::ExecuteEvents {

template <class Handler>
Handler* AsHandler(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The nearest object, from this one upwards, that would handle such an event.
template <class Handler>
Handle<GameObject> GetEventHandler(Handle<GameObject> object) {
    for (; object; object = object->GetParent()) {
        for (int index = 0; index < object->GetComponentCount(); ++index) {
            if (AsHandler<Handler>(object->GetComponentAt(index))) return object;
        }
    }
    return nullptr;
}

/// Calls the object's own handlers: `Execute(object, &IPointerUpHandler::OnPointerUp, eventData)`. None is ignored.
template <class Handler, class... Parameters, class... Arguments>
void Execute(Handle<GameObject> object, void (Handler::*method)(Parameters...), Arguments&... arguments) {
    for (int index = 0; object && index < object->GetComponentCount(); ++index) {
        Component& component = object->GetComponentAt(index);
        if (Handler* handler = AsHandler<Handler>(component))
            Guard(&component, [&] { (handler->*method)(arguments...); });
    }
}

/// Calls the nearest handlers from the object upwards, and answers the object that has them.
template <class Handler, class... Parameters, class... Arguments>
Handle<GameObject> ExecuteHierarchy(Handle<GameObject> object, void (Handler::*method)(Parameters...),
                                    Arguments&... arguments) {
    const Handle<GameObject> target = GetEventHandler<Handler>(object);
    Execute(target, method, arguments...);
    return target;
}

}  // namespace Engine::ExecuteEvents
