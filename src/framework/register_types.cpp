#include "framework/register_types.h"

#include "framework/data/register_types.h"
#include "framework/runtime/register_types.h"
#include "framework/utilities/register_types.h"

namespace Quorbit {

void RegisterTypes(Base::TypeRegistry& types) {
    RegisterRuntimeTypes(types);
    RegisterUtilityTypes(types);
    DataManagement::RegisterTypes(types);
}

}  // namespace Quorbit
