/*
 * Counts the blocks held on one manager, so input stops with the first blocker and resumes when
 * the last is released.
 */
#include "ui/model/input_blocker.h"

#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {

InputBlocker::InputBlocker(UiManager& blockedManager) : manager(&blockedManager) {
    if (manager->blockInputReferenceCount++ == 0) manager->BlockInput(true);
}

void InputBlocker::Dispose() {
    if (disposed) throw Base::InvalidOperationError("DisableHandle has already been disposed");
    Release();
}

void InputBlocker::Release() {
    // Marking it disposed first keeps repeated releases from lowering the count twice.
    if (std::exchange(disposed, true) || !manager) return;
    if (--manager->blockInputReferenceCount == 0) manager->BlockInput(false);
}

}  // namespace Quorbit::Ui
