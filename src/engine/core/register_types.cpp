/*
 * Adds the core's scene and asset classes to the given registry, each under the text name beside
 * it.
 */
#include "engine/core/register_types.h"

#include "base/type_registry.h"
#include "engine/core/text_asset.h"
#include "engine/core/transform.h"

namespace Engine::Core {

void RegisterTypes(Base::TypeRegistry& types) {
    types.Add<GameObject>("GameObject");
    types.Add<Component>("Component");
    types.Add<Transform>("Transform");
    types.Add<Asset>("Asset");
    types.Add<TextAsset>("TextAsset");
}

}  // namespace Engine::Core
