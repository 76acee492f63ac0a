/*
 * Declares a panel-backed screen that covers the game during a load, together with the
 * notifications that carry its handle to listeners. Create makes the object and passes everything
 * on to Setup, which loads the panel. The handle can come back before that load has ended, so
 * callers wait for the operation's callback or test IsReady before they call Display or Hide.
 * Display options are bits in one value, which HasFlag takes apart.
 */
#pragma once

#include <functional>
#include <memory>

#include "framework/runtime/objects/base_notification_object.h"
#include "ui/model/nodes/ui_data_storage_node_panel.h"
#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {

class LoadingScreen;
class UiDataStorageNodeCanvas;
class UiDataStorageNodeText;

class UiDataPanelLoadingScreen : public UiDataStorageNodePanel {
public:
    static void Describe(Base::TypeBuilder<UiDataPanelLoadingScreen>& type);

    /// Forward brings the screen in, and backward takes it away.
    Engine::Handle<UiDataStorageNodeAnimate> mainLoadingTransition;
    Engine::Handle<UiDataStorageNodeCanvas> canvas;
    Engine::Handle<UiDataStorageNodeText> tipText;
};

/// A persistent panel that covers the game while something loads.
class LoadingScreen : public VantleWrapper::BaseNotificationObject {
public:
    // Each value is a separate bit, so Instant | DisposeWhenHidden gives 3, and a further flag has
    // to take the next free bit, 4.
    enum class DisplayFlags { None = 0, Instant = 1, DisposeWhenHidden = 2 };
    // A scoped enum has no built-in bitwise operators, hence the round trip through int.
    friend constexpr DisplayFlags operator|(DisplayFlags a, DisplayFlags b) {
        return static_cast<DisplayFlags>(static_cast<int>(a) | static_cast<int>(b));
    }

    using Callback = std::function<void(Engine::Handle<LoadingScreen>)>;
    using Operation = DefaultAsynchronousOperationOf<Engine::Handle<LoadingScreen>>;

    static void Describe(Base::TypeBuilder<LoadingScreen>& type);

    // The constraint lets a derived screen be created as its own type, and the caller gets that
    // type back without a cast.
    template <std::derived_from<LoadingScreen> T = LoadingScreen>
    static Engine::Handle<T> Create(Engine::Handle<IInitialiser> owner, Engine::Handle<UiManager> manager,
                                    const std::string& screenName, Operation callbacks = {},
                                    AssetLoadHandle parentHandle = {}) {
        const Engine::Handle<T> screen = Engine::Asset::Create<T>();
        screen->Setup(owner, manager, screenName, std::move(callbacks), std::move(parentHandle));
        return screen;
    }

    using BaseNotificationObject::Setup;
    /// Loads the panel of that name, hidden.
    void Setup(Engine::Handle<IInitialiser> owner, Engine::Handle<UiManager> manager, const std::string& screenName,
               Operation callbacks, AssetLoadHandle parentHandle);
    /// Whether the panel has loaded, which Display and Hide need.
    bool IsReady() const { return panel != nullptr; }

    // The default callback is an empty std::function, and calling one throws
    // std::bad_function_call, so an override has to test it first.
    virtual void Display(DisplayFlags flags, Callback onFullyVisible = {});
    virtual void Hide(Callback onFullyHidden = {});
    /// Closes the panel, or cancels its load.
    void Dispose() override;

    // Each handler runs once.
    Base::Event<Engine::Handle<LoadingScreen>> fullyVisibleEvent;
    Base::Event<Engine::Handle<LoadingScreen>> fullyHiddenEvent;

protected:
    /// Throws InvalidOperationError when the panel has no UiDataPanelLoadingScreen.
    virtual void OnMainPanelLoaded(const std::shared_ptr<UiManager::Panel>& loadingPanel);

private:
    // Holds when adding the flag changes nothing. With displayFlags at 2, asking for Instant gives
    // 2 | 1 = 3, so false; with 3 it stays 3, so true. None passes whatever is set.
    bool HasFlag(DisplayFlags flag) const { return (displayFlags | flag) == displayFlags; }
    void TransitionInComplete();
    void TransitionOutComplete();

    Engine::Handle<UiManager> uiManager;
    DisplayFlags displayFlags = DisplayFlags::None;
    // Stays null until the panel has loaded; IsReady tests nothing else.
    std::shared_ptr<UiManager::Panel> panel;
    Engine::Handle<UiDataPanelLoadingScreen> panelData;
    AssetLoadHandle panelLoadHandle;
};

// The constructor is explicit, so a bare screen handle never turns into a notification by
// accident; the same goes for the two below.
struct NotificationLoadingScreenStart : BaseNotification {
    explicit NotificationLoadingScreenStart(Engine::Handle<LoadingScreen> screen) : loadingScreen(screen) {}

    Engine::Handle<LoadingScreen> loadingScreen;
};

struct NotificationOnLoadingScreenFullyVisible : BaseNotification {
    explicit NotificationOnLoadingScreenFullyVisible(Engine::Handle<LoadingScreen> screen) : loadingScreen(screen) {}

    Engine::Handle<LoadingScreen> loadingScreen;
};

struct NotificationOnLoadingScreenFullyHidden : BaseNotification {
    explicit NotificationOnLoadingScreenFullyHidden(Engine::Handle<LoadingScreen> screen) : loadingScreen(screen) {}

    Engine::Handle<LoadingScreen> loadingScreen;
};

}  // namespace Quorbit::Ui
