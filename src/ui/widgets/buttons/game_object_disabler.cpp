/*
 * Counts the open requests to keep an object off, and switches it on again when the last one is
 * disposed.
 */
#include "ui/widgets/buttons/game_object_disabler.h"

#include "base/errors.h"

namespace Quorbit::Ui {

void GameObjectDisablerHandle::Dispose() {
    // Does nothing once the disabler is gone.
    if (owner) owner->OnHandleDisposed(serial);
}

void GameObjectDisabler::Describe(Base::TypeBuilder<GameObjectDisabler>& type) {
    type.Extends<Engine::Component>().Field("id", &GameObjectDisabler::id);
}

std::shared_ptr<GameObjectDisabler::Handle> GameObjectDisabler::Disable() {
    // Serials start at 1 and are not reused, so a disposed handle cannot end another's request.
    auto handle = std::make_shared<Handle>(this, ++handlesMade);
    handles.insert(handlesMade);
    GetGameObject().SetActive(false);
    return handle;
}

void GameObjectDisabler::OnHandleDisposed(std::uint64_t serial) {
    if (handles.erase(serial) == 0) throw Base::InvalidOperationError("Handle disposed twice");
    if (handles.empty()) GetGameObject().SetActive(true);
}

}  // namespace Quorbit::Ui
