/*
 * Keeps a default loading screen and tracks the current one. Initialise creates the default with
 * the UI manager that OnRegister fetched, so registration has to come first. Display sends that
 * screen through Show, which also takes screens made elsewhere. The callbacks test a handle to the
 * manager, since a load or a fade can outlast it.
 */
#include "ui/model/loading_screen_manager.h"

namespace Quorbit::Ui {

void LoadingScreenManager::Describe(Base::TypeBuilder<LoadingScreenManager>& type) {
    type.Extends<Manager>().Mark(CategoryAttribute("LoadingScreen/LoadingScreenManager"));
}

void LoadingScreenManager::OnRegister() {
    Manager::OnRegister();
    uiManager = AcquireUiManager();
}

void LoadingScreenManager::Initialise(bool displayWhenLoaded) {
    // The handle is set as soon as Create returns, so a second call throws even while the first
    // load is running.
    if (defaultScreen) throw Base::InvalidOperationError("Loading screen is already loaded/loading");
    const auto onLoaded = [self = Engine::Handle(this), displayWhenLoaded](Engine::Handle<LoadingScreen> loaded) {
        if (self) self->OnDefaultScreenLoadComplete(loaded, displayWhenLoaded);
    };
    defaultScreen = LoadingScreen::Create(GetInitialiser(), uiManager, GetLoadingScreenSceneName(), onLoaded);
}

void LoadingScreenManager::OnDefaultScreenLoadComplete(Engine::Handle<LoadingScreen> loadingScreen,
                                                       bool displayWhenLoaded) {
    // Uses the handle it was given, because defaultScreen is still empty if the load ends inside
    // Create.
    if (displayWhenLoaded) Show(loadingScreen, DisplayFlags::None);
}

void LoadingScreenManager::Show(Engine::Handle<LoadingScreen> loadingScreen, DisplayFlags flags,
                                Callback onFullyVisible) {
    if (currentScreen) currentScreen->Hide();
    currentScreen = loadingScreen;
    loadingScreen->Display(flags, std::move(onFullyVisible));
}

void LoadingScreenManager::Display(DisplayFlags flags, Callback onFullyVisible) {
    Show(defaultScreen, flags, std::move(onFullyVisible));
}

void LoadingScreenManager::Hide(Callback onFullyHidden) {
    if (!currentScreen) {
        if (onFullyHidden) onFullyHidden(nullptr);
        return;
    }
    currentScreen->Hide([self = Engine::Handle(this), onFullyHidden](Engine::Handle<LoadingScreen> hidden) {
        // Another screen may have taken over meanwhile: if A is fading out and Show(B) runs, A's
        // callback finds B here and leaves it current.
        if (self && self->currentScreen == hidden) self->currentScreen = nullptr;
        if (onFullyHidden) onFullyHidden(hidden);
    });
}

}  // namespace Quorbit::Ui
