#include "platform/register_types.h"

namespace Platform {

void RegisterTypes([[maybe_unused]] Base::TypeRegistry& types) {}

}  // namespace Platform
