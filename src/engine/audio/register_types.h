/*
 * Declares the call that adds the sound types to a registry.
 */
#pragma once

namespace Base {
class TypeRegistry;
}

namespace Engine {

void RegisterAudioTypes(Base::TypeRegistry& types);

}  // namespace Engine
