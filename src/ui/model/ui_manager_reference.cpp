/*
 * Looks up the initialiser on waking and takes the first manager that implements IUiManager, at
 * once if activation has already happened, otherwise when it is signalled.
 */
#include "ui/model/ui_manager_reference.h"

#include "engine/core/scene.h"
#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {

Engine::Handle<Initialiser> UiManagerReference::FindInitialiser() {
    for (const auto& root : Engine::GetScenes().GetAllRoots()) {
        if (const auto found = root->GetComponent<Initialiser>()) return found;
    }
    return nullptr;
}

void UiManagerReference::Awake() {
    initialiser = FindInitialiser();
    if (!initialiser) return;
    if (initialiser->IsActivated()) return OnInitialiserActivated();
    initialiser->InitialiserHasActivated.Add(this, &UiManagerReference::OnInitialiserActivated);
}

void UiManagerReference::OnInitialiserActivated() {
    // Ends the subscription after one signal. When Awake calls this directly there is none to
    // remove.
    initialiser->InitialiserHasActivated.RemoveAll(this);
    const auto managers = initialiser->GetManagerImplementerList<IUiManager>();
    if (!managers.empty()) uiManager = managers.front();
}

}  // namespace Quorbit::Ui
