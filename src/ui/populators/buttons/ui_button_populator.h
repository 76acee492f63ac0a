#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/animation/clip_player.h"
#include "ui/model/nodes/input/ui_data_storage_node_button.h"
#include "ui/populators/buttons/ui_interactable_populator.h"

namespace Quorbit::Ui {

/// Queues what the engine reports of touches on a button, and hands it to the node once in each late update as
/// presses down and up, clicks and holds. It also maps the Back key onto the button, drops clicks that end a swipe
/// and presses that a second finger joins, and plays a short click animation.
class UiButtonPopulator : public UiInteractablePopulator,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler {
public:
    enum class ClickState { PressedUp, PressedDown, Clicked };
    friend DESCRIBE_ENUM(ClickState, PressedUp, PressedDown, Clicked)

    static void Describe(Base::TypeBuilder<UiButtonPopulator>& type);

    Engine::Handle<UiDataStorageNode> GetNode() const override { return buttonData; }
    /// Throws InvalidCastError for a node that is no button.
    void Register(Engine::Handle<UiDataStorageNode> newNode) override {
        buttonData = newNode.Cast<UiDataStorageNodeButton>();
    }
    Engine::Handle<UiDataStorageNodeInteractable> GetInteractableData() const override { return buttonData; }
    bool HasButtonData() const { return static_cast<bool>(buttonData); }

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;
    void OnPointerClick(const Engine::PointerEventData& eventData) override;

    /// Whether a touch at the button's centre would reach it, which the Back key asks. It runs no handler.
    bool IsAccessible();
    std::optional<ButtonAnimation> GetCurrentAnimation() const { return currentAnimation; }
    /// Whether a press is being timed for a hold.
    bool IsTimingPress() const { return pressedTime > 0; }

    FloatValue holdDuration;

protected:
    bool Setup() override;
    void Initialise() override;
    void Feedback() override;

    Engine::Handle<UiDataStorageNodeButton> buttonData;

private:
    /// True when the Back key was handled, and the queue waits.
    bool FeedBackKey();
    void FeedQueue();
    void PrepareClickAnimations();
    void StartClickAnimation();
    void PlayClip(Engine::Handle<Engine::AnimationClip> clip);
    void StopClip();

    std::optional<ButtonAnimation> currentAnimation;
    std::map<ButtonAnimation, Engine::Handle<Engine::AnimationClip>> animationMap;
    std::vector<ClickState> clickStates;
    std::vector<ClickState> checkClickStates;
    Engine::PointerEventData backButtonPointerData;
    std::vector<Engine::RaycastResult> raycastResults;
    bool multiTouchCancelsButtonInteraction = false;
    bool hasBeenTouchedDown = false;
    bool cancelButtonInteractionsAfterTouchedDown = false;
    bool preventAccidentalSwipeTouch = false;
    float accidentalSwipeMaxTime = 0.25f;
    float accidentalSwipeMinDistance = 10.0f;
    double timeOnTouchDown = 0.0;
    float holdDownDuration = 0.0f;
    double pressedTime = 0.0;
    bool wasHeld = false;
    Engine::Handle<Engine::ClipPlayer> animationBehaviour;
    bool feeding = false;
};

/// A button that also reports the last drag over it in each frame.
class UiButtonDraggablePopulator : public UiButtonPopulator, public Engine::IDragHandler {
public:
    /// None unless the node is a draggable button.
    Engine::Handle<UiDataStorageNodeDraggableButton> GetDraggableButtonData() const {
        return buttonData.As<UiDataStorageNodeDraggableButton>();
    }

    void OnDrag(const Engine::PointerEventData& eventData) override;
    void Refresh() override;

protected:
    bool Setup() override;

private:
    std::optional<Engine::PointerEventData> dragData;
    bool wasDragged = false;
};

}  // namespace Quorbit::Ui
