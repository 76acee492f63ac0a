#include "engine/register_types.h"

namespace Engine {

void RegisterTypes([[maybe_unused]] Base::TypeRegistry& types) {}

}  // namespace Engine
