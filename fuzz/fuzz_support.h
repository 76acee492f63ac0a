#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/register_types.h"
#include "base/type_registry.h"
#include "engine/core/runtime.h"

namespace Fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A run of the engine for the whole process, with every class that content or a save may name.
inline void StartRun() {
    static Engine::Runtime runtime;
    App::RegisterTypes(Base::GetTypes());
}

}  // namespace Fuzz
