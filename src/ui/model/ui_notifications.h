/*
 * Defines the messages the UI sends to the rest of the program: panels opening and closing, the
 * screen becoming covered or free, and input from widgets. They only carry data; the panel and
 * occlusion ones are sent by UiManager.
 */
#pragma once

#include <memory>
#include <utility>

#include "framework/runtime/notifications/notification.h"
#include "ui/model/fwd.h"

namespace Quorbit::Ui {

class UiDataStorageNodeButton;
class UiDataStorageNodeInput;
class UiDataStorageNodeToggle;

struct NotificationUiPanel : INotification {
    enum class State { Opened, Closed };

    NotificationUiPanel(std::shared_ptr<UiManagerPanel> uiPanel, State state)
        : panel(std::move(uiPanel)), panelState(state) {}

    // Shared, so a closed panel outlives its removal from the manager's dictionary while handlers
    // look at it.
    std::shared_ptr<UiManagerPanel> panel;
    State panelState;
};

// Sent from the manager's late update when the state flips, not on every frame.
struct ScreenHasBecomeOccludedByUiNotification : INotification {};
struct ScreenHasStoppedBeingOccludedByUiNotification : INotification {};

/// A button was pressed that nobody has subscribed to.
struct UiButtonNotification : BaseNotification {
    explicit UiButtonNotification(Engine::Handle<UiDataStorageNodeButton> button) : data(button) {}

    Engine::Handle<UiDataStorageNodeButton> data;
};

/// A toggle changed that nobody has subscribed to.
struct UiToggleNotification : BaseNotification {
    UiToggleNotification(Engine::Handle<UiDataStorageNodeToggle> toggle, bool isTicked)
        : data(toggle), ticked(isTicked) {}

    Engine::Handle<UiDataStorageNodeToggle> data;
    bool ticked;
};

// Carries the node alone, with no copy of a value as the toggle's has.
struct UiInputNotification : BaseNotification {
    explicit UiInputNotification(Engine::Handle<UiDataStorageNodeInput> input) : data(input) {}

    Engine::Handle<UiDataStorageNodeInput> data;
};

}  // namespace Quorbit::Ui
