#pragma once

#include "ui/model/button_sound.h"
#include "ui/model/nodes/input/ui_data_storage_node_interactable.h"

namespace Quorbit::Ui {

class UiDataStorageNodeAudioClip;

/// Also known as UiDataStorageNodeButton::Animation.
enum class ButtonAnimation { None, LightClick };
DESCRIBE_ENUM(ButtonAnimation, None, LightClick)

class UiDataStorageNodeButtonAnimationValue : public UiDataStorageNodeValue<ButtonAnimation> {};

/// A button. A click that nobody has subscribed to goes to the event bus as a UiButtonNotification.
class UiDataStorageNodeButton : public UiDataStorageNodeInteractable {
public:
    using Animation = ButtonAnimation;
    using AnimationValue = EnumerationValue<Animation>;

    /// Whether the back key presses the button: as well as touches, or instead of them.
    enum class BackButtonMode { None, Back, BackOnly };
    friend DESCRIBE_ENUM(BackButtonMode, None, Back, BackOnly)

    enum class HapticMode {
        None,
        Selection,
        LightImpact,
        MediumImpact,
        HeavyImpact,
        SuccessNotification,
        WarningNotification,
        ErrorNotification
    };
    friend DESCRIBE_ENUM(HapticMode, None, Selection, LightImpact, MediumImpact, HeavyImpact, SuccessNotification,
                         WarningNotification, ErrorNotification)

    static void Describe(Base::TypeBuilder<UiDataStorageNodeButton>& type);

    virtual void OnPressedDown(PointerData data = nullptr);
    virtual void OnPressedUp(PointerData data = nullptr);
    virtual void OnHeld() { heldAction.Raise(); }
    /// The click. An error ends it, and is reported instead of passed on.
    virtual void OnPressed(PointerData data = nullptr);

    bool UseClickAnimation() const { return animation.GetValueOr(Animation::None) != Animation::None; }
    /// True for the first button to ask in a frame.
    bool AcquireSingleTouch();
    void TriggerHaptic() const;

    void ClearPressedActionList();
    void ClearHeldActionList() { heldAction.Clear(); }
    void ClearPressedDownActionList() { pressedDownAction.Clear(); }
    void ClearPressedUpActionList() { pressedUpAction.Clear(); }
    /// All but pressedDownActionWithData and pressedUpActionWithData.
    void ClearAllActions();

    AnimationValue animation;
    /// The seconds of holding that raise heldAction.
    FloatValue holdDuration;
    /// Drops the click when another such button has had one in this frame.
    bool singleTouch = true;
    Engine::Handle<UiDataStorageNodeAudioClip> yesAudio;
    Engine::Handle<UiDataStorageNodeAudioClip> noAudio;
    HapticMode hapticMode = HapticMode::None;
    ButtonSound pressedSound = ButtonSound::Click;
    BackButtonMode backButtonMode = BackButtonMode::None;

    Base::Event<> pressedAction;
    Base::Event<Engine::Handle<UiDataStorageNodeButton>> pressedActionShared;
    Base::Event<PointerData> pressedActionWithData;
    Base::Event<> pressedDownAction;
    Base::Event<PointerData> pressedDownActionWithData;
    Base::Event<> pressedUpAction;
    Base::Event<PointerData> pressedUpActionWithData;
    Base::Event<> heldAction;

private:
    void Click(PointerData data);
};

class UiDataStorageNodeDraggableButton : public UiDataStorageNodeButton {
public:
    virtual void OnDrag(PointerData data) { dragAction.Raise(data); }

    Base::Event<PointerData> dragAction;
};

/// Reports presses anywhere but on its widget.
class UiDataStorageNodeAntiButton : public UiDataStorageNode {
public:
    virtual void OnPressedDown() { pressedDownAction.Raise(); }
    virtual void OnPressedUp() { pressedUpAction.Raise(); }

    void ClearPressedDownActionList() { pressedDownAction.Clear(); }
    void ClearPressedUpActionList() { pressedUpAction.Clear(); }
    void ClearAllActions();

    Base::Event<> pressedDownAction;
    Base::Event<> pressedUpAction;
};

}  // namespace Quorbit::Ui
