/*
 * Loads a panel's scene, turns it into a registered panel and takes it off the books again when it
 * closes. LoadPanel starts the load with input blocked; on completion OpenPanel checks and
 * prepares the scene, creates the panel and enters it in `namePanelDictionary`. The caller's
 * OnComplete gets the panel next, and only then is it announced to everyone else. Closing leads
 * through the panel's own shutdown back to PanelClosed, which frees the name.
 */
#include "engine/canvas/events/event_system.h"
#include "ui/model/ui_manager_panel.h"
#include "ui/model/ui_notifications.h"
#include "ui/model/ui_panel.h"

namespace Quorbit::Ui {
namespace {

// Looks at root objects only, so a UiPanel deeper in the hierarchy is not found. The first one
// wins.
Engine::Handle<UiPanel> FindUiPanel(const IScene& scene) {
    for (const auto& root : scene.GetRootGameObjectList()) {
        if (const auto uiPanel = root->GetComponent<UiPanel>()) return uiPanel;
    }
    return nullptr;
}

}  // namespace

// The input block is shared by the four callbacks, since whichever way the load ends must also end
// the block. On cancel, exception or failure it is released around the caller's own callback; on
// success it is held a frame longer.
AssetLoadHandle UiManager::LoadPanel(PanelRequest request, AssetManagement::LoadOptions options, bool enable) {
    SceneOperation operation = CreateUiLoadingOperation(enable);
    const auto block = BlockInput();

    operation.completionAction.Add([self = Engine::Handle(this), request, block](const std::shared_ptr<IScene>& scene) {
        std::shared_ptr<Panel> panel;
        block->ReleaseOnError([&] {
            panel = self->OpenPanel(request, scene);
            request.operation.OnComplete(panel);
        });
        // Started before the announcement, but it disposes of the block only on the next frame, so
        // handlers of the Opened notification still run with that block in place.
        self->StartRoutine(DelayedDispose(block));
        self->AnnouncePanel(panel);
    });
    operation.cancelAction.Add(
        [caller = request.operation, block] { block->ReleaseAfter([&] { caller.OnCancel(); }); });
    operation.exceptionAction.Add([caller = request.operation, block](const std::exception_ptr& exception) {
        block->ReleaseAfter([&] { caller.OnException(exception); });
    });
    operation.failedAction.Add([caller = request.operation, block](const IError& error) {
        block->ReleaseAfter([&] { caller.OnFailed(error); });
    });

    AssetLoadHandle handle;
    // Covers a load that throws while being started, when no callback can be relied on to release
    // the block.
    block->ReleaseOnError([&] {
        handle = assetManager->LoadAssetScene(request.name + GetPanelSuffix(), std::move(operation), false,
                                              std::move(options));
    });
    return handle;
}

std::shared_ptr<UiManager::Panel> UiManager::OpenPanel(const PanelRequest& request,
                                                       const std::shared_ptr<IScene>& scene) {
    // Refused before anything is touched: both scenes share one node asset, which the open panel is using.
    if (namePanelDictionary.Contains(request.name)) {
        scene->Unload(true);
        throw Base::ArgumentError("A panel is already loaded under the name: {}", request.name);
    }
    const auto uiPanel = PrepareScene(request.name, *scene);

    // The dereference relies on PrepareScene having checked the secondary list. `uiPanel` is set
    // only after creation, so within a panel's constructor BlockInput does nothing and there is no
    // occlusion area.
    auto panel = request.create(scene, uiPanel->GetPrimaryDataStorage(), *uiPanel->GetSecondaryDataStorage());
    panel->uiPanel = uiPanel;
    panel->loadedName = request.name;
    panel->persistent = request.persistent;
    RegisterManagedObject(panel);
    namePanelDictionary.Add(request.name, panel);
    // BlockInput(bool) reaches only panels in the dictionary, so one added during LoadPanel's
    // block has to be brought in line here. Being registered now, it is reached when input is
    // unblocked.
    panel->BlockInput(true);
    return panel;
}

// Throws InvalidOperationError naming the panel when the scene lacks a required part. The primary
// storage is initialised here, before the panel is created, because a panel's constructor may
// already fetch nodes.
Engine::Handle<UiPanel> UiManager::PrepareScene(const std::string& panelName, const IScene& scene) {
    const auto require = [&](const auto& present, std::string_view complaint) {
        if (!present) throw Base::InvalidOperationError("{}: {}", complaint, panelName);
    };

    const auto uiPanel = FindUiPanel(scene);
    require(uiPanel, "Could not find the UiPanel object in the scene");
    require(uiPanel->GetPrimaryDataStorage(), "Panel's dataStorage field is null in the scene");
    uiPanel->GetPrimaryDataStorage()->Initialise(this);

    require(uiPanel->GetRemovableEventSystem(), "Panel's eventSystem field is null in scene");
    Engine::Destroy(&uiPanel->GetRemovableEventSystem()->GetGameObject());

    // Tests only that the list is present; an empty one passes.
    require(uiPanel->GetSecondaryDataStorage(), "Panel's secondard data storage node list is null in scene");
    for (const auto& storage : *uiPanel->GetSecondaryDataStorage()) {
        // Panels can share a secondary asset, so it is initialised only when it is new to the map.
        if (sharedAssetMap.Add(storage->GetUiAsset())) storage->Initialise(this);
    }
    return uiPanel;
}

// Runs after the caller's OnComplete, which may have closed the panel. A persistent panel is made
// so before the notification, so handlers already find it in that state.
void UiManager::AnnouncePanel(const std::shared_ptr<Panel>& panel) {
    if (!panel->GetManager()) return;  // The caller has closed it already.
    if (panel->persistent) {
        PersistManagedObject(*panel);
        panel->GetScene()->Persist();
    }
    Trigger(NotificationUiPanel(panel, NotificationUiPanel::State::Opened));
}

void UiManager::Close(Panel& panel) {
    ReleaseManagedObject(panel);
    panel.UnloadScene();
}

void UiManager::PanelClosed(const std::shared_ptr<Panel>& panel) {
    // Removed under the name it was loaded with, and before the notification, so a handler that
    // looks the name up no longer finds the closing panel.
    namePanelDictionary.Remove(panel->loadedName);
    Trigger(NotificationUiPanel(panel, NotificationUiPanel::State::Closed));
}

void UiManager::SetActive(Panel& panel, bool active) {
    panel.SceneSetActive(active);
}

std::shared_ptr<UiManager::Panel> UiManager::GetPanelByName(const std::string& panelName) const {
    return namePanelDictionary.At(panelName);
}

// Null for a name that is not loaded.
std::shared_ptr<UiManager::Panel> UiManager::FindPanelByName(const std::string& panelName) const {
    const auto* panel = namePanelDictionary.Find(panelName);
    return panel ? *panel : nullptr;
}

bool UiManager::HasCameraCanvas() const {
    for (const auto& [name, panel] : namePanelDictionary) {
        if (panel->HasCameraCanvas()) return true;
    }
    return false;
}

}  // namespace Quorbit::Ui
