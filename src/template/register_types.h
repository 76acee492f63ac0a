#pragma once

namespace Base {
class TypeRegistry;
}

namespace Template {

/// The initialisers, the splash, the experiment managers and the UI manager. The game's own initialiser and game
/// manager are registered by the game, and the economy's types on their own.
void RegisterTemplateTypes(Base::TypeRegistry& types);

/// The rewarded power-ups and the piggy bank, registered after the services' monetisation classes.
void RegisterMonetisationTypes(Base::TypeRegistry& types);

}  // namespace Template
