/*
 * Declares the call that registers the data classes by name.
 */
#pragma once

#include "engine/core/fwd.h"

namespace Quorbit::DataManagement {

void RegisterTypes(Base::TypeRegistry& types);

}  // namespace Quorbit::DataManagement
