/*
 * Adds the event system, the graphic raycaster and the input module to a type registry, each under
 * the name of its class.
 */
#include "engine/canvas/events/register_types.h"

#include "base/type_registry.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/graphic_raycaster.h"
#include "engine/canvas/events/standalone_input_module.h"

namespace Engine {

void RegisterEventTypes(Base::TypeRegistry& types) {
    types.Add<EventSystem>("EventSystem")
        .Add<GraphicRaycaster>("GraphicRaycaster")
        .Add<StandaloneInputModule>("StandaloneInputModule");
}

}  // namespace Engine
