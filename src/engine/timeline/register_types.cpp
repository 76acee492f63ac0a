/*
 * Adds the timeline's two asset classes and its director component to a type registry under their
 * class names.
 */
#include "engine/timeline/register_types.h"

#include "base/type_registry.h"
#include "engine/timeline/timeline.h"

namespace Engine {

void RegisterTimelineTypes(Base::TypeRegistry& types) {
    types.Add<PlayableAsset>("PlayableAsset")
        .Add<TimelineAsset>("TimelineAsset")
        .Add<PlayableDirector>("PlayableDirector");
}

}  // namespace Engine
