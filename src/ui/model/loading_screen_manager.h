#pragma once

#include "ui/model/loading_screen.h"

namespace Quorbit::Ui {

/// Owns a default loading screen, and keeps track of the one that is showing.
class LoadingScreenManager : public Manager {
public:
    using DisplayFlags = LoadingScreen::DisplayFlags;
    using Callback = LoadingScreen::Callback;

    static void Describe(Base::TypeBuilder<LoadingScreenManager>& type);

    /// Loads the default screen. Throws InvalidOperationError the second time.
    virtual void Initialise(bool displayWhenLoaded);
    bool IsReady() const { return defaultScreen && defaultScreen->IsReady(); }

    /// Starts to hide whichever screen was showing.
    virtual void Show(Engine::Handle<LoadingScreen> loadingScreen, DisplayFlags flags, Callback onFullyVisible = {});
    /// Shows the default screen.
    virtual void Display(DisplayFlags flags, Callback onFullyVisible = {});
    /// When nothing is showing, the callback runs at once, with no screen.
    virtual void Hide(Callback onFullyHidden = {});

    Engine::Handle<UiManager> GetUiManager() const { return uiManager; }

protected:
    virtual std::string GetLoadingScreenSceneName() const = 0;
    virtual Engine::Handle<UiManager> AcquireUiManager() = 0;

    void OnRegister() override;

private:
    void OnDefaultScreenLoadComplete(Engine::Handle<LoadingScreen> loadingScreen, bool displayWhenLoaded);

    Engine::Handle<UiManager> uiManager;
    Engine::Handle<LoadingScreen> defaultScreen;
    Engine::Handle<LoadingScreen> currentScreen;
};

}  // namespace Quorbit::Ui
