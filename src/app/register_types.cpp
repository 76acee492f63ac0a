#include "app/register_types.h"

namespace App {

void RegisterTypes([[maybe_unused]] Base::TypeRegistry& types) {}

}  // namespace App
