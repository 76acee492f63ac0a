#pragma once

#include <vector>

#include "template/initialisers/base_template_initialiser.h"

namespace Testing {

/// The managers that every template initialiser acquires, in their order: from its experiment manager to the ui sound
/// manager. The game's own managers come after them.
std::vector<Engine::Handle<Quorbit::BaseManager>> GetTemplateManagersInOrder(
    const Template::BaseTemplateInitialiser& initialiser);

}  // namespace Testing
