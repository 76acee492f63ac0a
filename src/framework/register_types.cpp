#include "framework/register_types.h"

namespace Quorbit {

void RegisterTypes([[maybe_unused]] Base::TypeRegistry& types) {}

}  // namespace Quorbit
