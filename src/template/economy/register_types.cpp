/*
 * Adds CollectBurst to the registry it is given, under its class name.
 */
#include "template/economy/register_types.h"

#include "base/type_registry.h"
#include "template/economy/collect_burst.h"

namespace Template {

void RegisterEconomyTypes(Base::TypeRegistry& types) {
    types.Add<CollectBurst>("CollectBurst");
}

}  // namespace Template
