#include "screens/register_types.h"

#include "base/type_registry.h"

// The tutorial
#include "screens/tutorial/register_types.h"

namespace Game {

void RegisterScreenTypes(Base::TypeRegistry& types) {
    // The tutorial
    Tutorial::RegisterTutorialTypes(types);
}

}  // namespace Game
