/*
 * Adds the font asset and the text components to the caller's registry under their string names,
 * in one chain.
 */
#include "engine/text/register_types.h"

#include "base/type_registry.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/text/text.h"
#include "engine/text/world_text.h"

namespace Engine {

void RegisterTextTypes(Base::TypeRegistry& types) {
    types.Add<Font>("Font").Add<Text>("Text").Add<RichText>("RichText").Add<WorldText>("WorldText");
}

}  // namespace Engine
