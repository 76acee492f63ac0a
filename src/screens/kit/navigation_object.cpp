/*
 * Describes the component's two flags under their member names; it holds these settings and adds
 * no behaviour of its own.
 */
#include "screens/kit/navigation_object.h"

namespace Template::Navigation {

void NavigationObject::Describe(Base::TypeBuilder<NavigationObject>& type) {
    type.Extends<Engine::Component>()
        .Field("IsObjectActiveByDefault", &NavigationObject::IsObjectActiveByDefault)
        .Field("IsObjectActiveDuringNavBake", &NavigationObject::IsObjectActiveDuringNavBake);
}

}  // namespace Template::Navigation
