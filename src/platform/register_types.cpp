/*
 * Adds the video clip and the video player to the type registry by name.
 */
#include "platform/register_types.h"

#include "base/type_registry.h"
#include "platform/video/video_player.h"

namespace Platform {

void RegisterTypes(Base::TypeRegistry& types) {
    types.Add<VideoClip>("VideoClip");
    types.Add<VideoPlayer>("VideoPlayer");
}

}  // namespace Platform
