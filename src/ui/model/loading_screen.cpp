/*
 * Runs a loading screen from loading its panel, through showing and hiding it, to disposal. Setup
 * starts the load and hands the screen to the callbacks once the panel's data is bound; Display
 * and Hide use that data, so they must wait until then. One transition drives both directions, and
 * its playback events raise the one-time callbacks and the notifications.
 */
#include "ui/model/loading_screen.h"

#include "framework/utilities/helpers/handle_helper.h"
#include "ui/model/nodes/media/drawing_nodes.h"
#include "ui/model/nodes/text/ui_data_storage_node_text.h"
#include "ui/model/nodes/ui_data_storage_node_animate.h"
#include "ui/model/ui_manager_panel.h"

namespace Quorbit::Ui {

using TransitionState = UiDataStorageNodeAnimate::State;

void UiDataPanelLoadingScreen::Describe(Base::TypeBuilder<UiDataPanelLoadingScreen>& type) {
    using Self = UiDataPanelLoadingScreen;
    type.Extends<UiDataStorageNodePanel>()
        .Field("mainLoadingTransition", &Self::mainLoadingTransition, Engine::DefaultPart)
        .Field("canvas", &Self::canvas, Engine::DefaultPart)
        .Field("tipText", &Self::tipText, Engine::DefaultPart);
}

void LoadingScreen::Describe(Base::TypeBuilder<LoadingScreen>& type) {
    type.Extends<BaseNotificationObject>().Mark(CategoryAttribute("LoadingScreen/LoadingScreen"));
}

void LoadingScreen::Setup(Engine::Handle<IInitialiser> owner, Engine::Handle<UiManager> manager,
                          const std::string& screenName, Operation callbacks, AssetLoadHandle parentHandle) {
    Setup(owner);
    uiManager = manager;
    SetName(screenName);

    const auto onLoaded = [self = Engine::Handle(this), callbacks](const std::shared_ptr<UiManager::Panel>& loaded) {
        // Binds the panel before the callbacks run, so a callback may call Display at once.
        self->OnMainPanelLoaded(loaded);
        self->panelLoadHandle.reset();
        callbacks.OnComplete(self);
    };
    constexpr bool persistLoadedScene = true;
    panelLoadHandle = uiManager->Load<UiManager::Panel>(screenName, {onLoaded, callbacks}, std::move(parentHandle), {},
                                                        persistLoadedScene);
}

void LoadingScreen::OnMainPanelLoaded(const std::shared_ptr<UiManager::Panel>& loadingPanel) {
    panelData = loadingPanel->GetPanelData<UiDataPanelLoadingScreen>();
    if (!panelData) throw Base::InvalidOperationError("The panel '{}' has no UiDataPanelLoadingScreen", GetName());
    panel = loadingPanel;
    panelData->mainLoadingTransition->reachedEndOfPlaybackEvent.Add(this, &LoadingScreen::TransitionInComplete);
    // Hide plays the same transition backwards, so reaching its start means that the screen is
    // fully hidden.
    panelData->mainLoadingTransition->reachedStartOfPlaybackEvent.Add(this, &LoadingScreen::TransitionOutComplete);
    // Keeps the canvas off until Display turns it on.
    panelData->canvas->disabled.SetValue(true);
}

void LoadingScreen::Display(DisplayFlags flags, Callback onFullyVisible) {
    displayFlags = flags;
    fullyVisibleEvent.Add(this, std::move(onFullyVisible));
    panelData->canvas->disabled.SetValue(false);
    Trigger(NotificationLoadingScreenStart(this));

    const bool instant = HasFlag(DisplayFlags::Instant);
    panelData->mainLoadingTransition->SetAnimateState(instant ? TransitionState::End : TransitionState::Forward);
    // An instant display jumps to the end state, so completion is run here directly instead of
    // waiting for playback.
    if (instant) TransitionInComplete();
}

void LoadingScreen::Hide(Callback onFullyHidden) {
    fullyHiddenEvent.Add(this, std::move(onFullyHidden));
    panelData->mainLoadingTransition->SetAnimateState(TransitionState::Backward);
}

void LoadingScreen::TransitionInComplete() {
    // The event is emptied before it is raised, so each callback runs once, and one added by a
    // handler is kept for the next display.
    std::exchange(fullyVisibleEvent, {}).Raise(this);
    Trigger(NotificationOnLoadingScreenFullyVisible(this));
}

void LoadingScreen::TransitionOutComplete() {
    std::exchange(fullyHiddenEvent, {}).Raise(this);
    Trigger(NotificationOnLoadingScreenFullyHidden(this));
    // A handler may have disposed the screen, or displayed it again.
    if (!panelData || panelData->mainLoadingTransition->GetAnimateState() != TransitionState::Start) return;

    if (HasFlag(DisplayFlags::DisposeWhenHidden)) {
        Dispose();
    } else {
        panelData->canvas->disabled.SetValue(true);
    }
}

void LoadingScreen::Dispose() {
    // Stops a load that is still pending, so that it does not deliver a panel to a disposed
    // screen.
    Helper::HandleHelper::CancelAndMakeDefault(panelLoadHandle);
    // The member is cleared before Close runs, so a nested Dispose finds no panel to close again.
    const auto closing = std::exchange(panel, nullptr);
    if (closing && closing->GetManager()) uiManager->Close(*closing);
    // TransitionOutComplete tests this pointer after its handlers, so clearing it makes that
    // method return early if one of them disposed the screen.
    panelData = nullptr;
    BaseNotificationObject::Dispose();
}

}  // namespace Quorbit::Ui
