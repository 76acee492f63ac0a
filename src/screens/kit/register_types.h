#pragma once

namespace Base {
class TypeRegistry;
}

namespace Game {

/// The template's small UI pieces: tabs, badges, bounces, the web view, and the panel data of its minor panels.
void RegisterKitTypes(Base::TypeRegistry& types);

}  // namespace Game
