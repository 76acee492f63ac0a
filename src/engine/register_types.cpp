#include "engine/register_types.h"

#include "engine/core/register_types.h"
#include "engine/render/register_types.h"

namespace Engine {

void RegisterTypes(Base::TypeRegistry& types) {
    Core::RegisterTypes(types);
    Render::RegisterTypes(types);
}

}  // namespace Engine
