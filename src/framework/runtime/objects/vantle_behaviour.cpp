/*
 * Ignores requests to stop an update while the application quits, when the wrapper's version would
 * throw for a registration already gone.
 */
#include "framework/runtime/objects/vantle_behaviour.h"

namespace Quorbit {

void VantleBehaviour::Describe(Base::TypeBuilder<VantleBehaviour>& type) {
    type.Extends<Engine::Component>();
}

void VantleBehaviour::UnregisterForUpdate(UpdateType updateType) {
    if (!isQuittingApplication) ObjectWrapper::UnregisterForUpdate(updateType);
}

}  // namespace Quorbit
