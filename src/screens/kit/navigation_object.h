#pragma once

#include "engine/core/component.h"

namespace Template::Navigation {

/// Marks an object for the building of navigation meshes. It does nothing while the game runs.
class NavigationObject : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<NavigationObject>& type);

    bool IsObjectActiveByDefault = false;
    bool IsObjectActiveDuringNavBake = false;
};

}  // namespace Template::Navigation
