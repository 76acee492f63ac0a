/*
 * Turns presses into events, sounds and haptics. A click enters at OnPressed, which may first have
 * to claim the frame's single touch from the UI manager, and then runs Click under a guard. Click
 * gives its feedback before it raises the pressed events in a fixed order, and falls back to a
 * notification on the event bus. Down and up presses skip all that and just raise their own
 * events.
 */
#include "ui/model/nodes/input/ui_data_storage_node_button.h"

#include "engine/core/errors.h"
#include "framework/utilities/device/haptic_feedback.h"
#include "ui/model/nodes/ui_data_storage_node_audio_clip.h"
#include "ui/model/ui_manager.h"
#include "ui/model/ui_notifications.h"

namespace Quorbit::Ui {

void UiDataStorageNodeButton::Describe(Base::TypeBuilder<UiDataStorageNodeButton>& type) {
    using Self = UiDataStorageNodeButton;
    type.Extends<UiDataStorageNodeInteractable>()
        .Field("animation", &Self::animation)
        .Field("singleTouch", &Self::singleTouch)
        .Field("yesAudio", &Self::yesAudio)
        .Field("noAudio", &Self::noAudio)
        .Field("hapticMode", &Self::hapticMode)
        .Field("pressedSound", &Self::pressedSound)
        .Field("backButtonMode", &Self::backButtonMode)
        .Field("holdDuration", &Self::holdDuration);
}

void UiDataStorageNodeButton::OnPressedDown(PointerData data) {
    pressedDownAction.Raise();
    // A back-key press has no pointer to hand on, so the handlers that want one hear nothing then.
    if (data) pressedDownActionWithData.Raise(data);
}

void UiDataStorageNodeButton::OnPressedUp(PointerData data) {
    pressedUpAction.Raise();
    if (data) pressedUpActionWithData.Raise(data);
}

void UiDataStorageNodeButton::OnPressed(PointerData data) {
    // The flag is tested first, so a button with singleTouch off neither asks for the frame's
    // touch nor uses it up.
    if (singleTouch && !AcquireSingleTouch()) return;
    Engine::Guard(this, [&] { Click(data); });
}

void UiDataStorageNodeButton::Click(PointerData data) {
    const Engine::Handle<UiManager> manager = GetManager();
    if (yesAudio) yesAudio->Play(*manager);
    TriggerHaptic();
    manager->TriggerSound(pressedSound, identifier);

    // A handler may close the panel, and this node with it.
    const Engine::Handle<UiDataStorageNodeButton> self = this;
    // Read before raising, as a handler that unsubscribes itself while it runs would otherwise
    // make a handled click look unhandled.
    bool handled = pressedAction.HasHandlers();
    pressedAction.Raise();
    if (!self) return;
    handled |= pressedActionShared.HasHandlers();
    pressedActionShared.Raise(self);

    if (pressedActionWithData.HasHandlers()) {
        // Unlike the down and up events, this one is raised with null data too, so its handlers
        // have to test the pointer.
        pressedActionWithData.Raise(data);
    } else if (!handled) {
        // A handler on pressedAction alone makes handled true, and nothing is sent here. The bus
        // gets the click when none of the three events had a handler.
        manager->Trigger(UiButtonNotification(self));
    }
}

bool UiDataStorageNodeButton::AcquireSingleTouch() {
    return GetManager()->AcquireSingleTouch();
}

void UiDataStorageNodeButton::TriggerHaptic() const {
    using namespace HapticFeedback;
    switch (hapticMode) {
        case HapticMode::None: return;
        case HapticMode::Selection: return SelectionVibrate();
        case HapticMode::LightImpact: return ImpactVibrate(ImpactStyle::Light);
        case HapticMode::MediumImpact: return ImpactVibrate(ImpactStyle::Medium);
        case HapticMode::HeavyImpact: return ImpactVibrate(ImpactStyle::Heavy);
        case HapticMode::SuccessNotification: return NotificationVibrate(NotificationType::Success);
        case HapticMode::WarningNotification: return NotificationVibrate(NotificationType::Warning);
        case HapticMode::ErrorNotification: return NotificationVibrate(NotificationType::Error);
    }
}

// After this, clicks go to the event bus until somebody subscribes again.
void UiDataStorageNodeButton::ClearPressedActionList() {
    pressedAction.Clear();
    pressedActionShared.Clear();
    pressedActionWithData.Clear();
}

void UiDataStorageNodeButton::ClearAllActions() {
    ClearPressedActionList();
    ClearPressedDownActionList();
    ClearPressedUpActionList();
    ClearHeldActionList();
}

void UiDataStorageNodeAntiButton::ClearAllActions() {
    ClearPressedDownActionList();
    ClearPressedUpActionList();
}

}  // namespace Quorbit::Ui
