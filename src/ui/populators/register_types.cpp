#include "ui/populators/register_types.h"

#include "base/type_registry.h"

namespace Quorbit::Ui {

void RegisterPopulatorTypes([[maybe_unused]] Base::TypeRegistry& types) {}

}  // namespace Quorbit::Ui
