#pragma once

namespace Base {
class TypeRegistry;
}

namespace Game::UI {

/// The game's own menus, their controller and their rows.
void RegisterMenuTypes(Base::TypeRegistry& types);

}  // namespace Game::UI
