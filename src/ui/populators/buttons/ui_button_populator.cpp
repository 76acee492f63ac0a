/*
 * Turns raw pointer events and the Back key into calls on a button node. The pointer methods only
 * filter and queue; Feedback later decides whether the Back key or the queue is served, and
 * FeedQueue calls the node in the order of arrival and times holds. Handlers may disable or
 * destroy things while they run, so handles are checked again after such calls. The draggable
 * variant keeps the last drag of a frame and reports it from Refresh.
 */
#include "ui/populators/buttons/ui_button_populator.h"

#include "base/errors.h"
#include "base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/execute_events.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/machine/input.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "ui/widgets/rect_transform_extensions.h"

namespace Quorbit::Ui {

void UiButtonPopulator::Describe(Base::TypeBuilder<UiButtonPopulator>& type) {
    using Self = UiButtonPopulator;
    type.Extends<UiInteractablePopulator>()
        .Field("node", &Self::buttonData)
        .Field("multiTouchCancelsButtonInteraction", &Self::multiTouchCancelsButtonInteraction)
        .Field("preventAccidentalSwipeTouch", &Self::preventAccidentalSwipeTouch)
        .Field("accidentalSwipeMaxTime", &Self::accidentalSwipeMaxTime)
        .Field("accidentalSwipeMinDistance", &Self::accidentalSwipeMinDistance)
        .Field("holdDownDuration", &Self::holdDownDuration)
        .Field("animationBehaviour", &Self::animationBehaviour);
}

void UiButtonPopulator::Initialise() {
    UiInteractablePopulator::Initialise();
    // The duration set on the populator is handed over for a node that brings none of its own.
    holdDuration = Bind(buttonData->holdDuration, holdDownDuration);
    backButtonPointerData = {};
    // A plain tap queues three entries, down, up and click, so four places hold it without
    // growing.
    clickStates.reserve(4);
    checkClickStates.reserve(4);
}

bool UiButtonPopulator::Setup() {
    const bool result = UiInteractablePopulator::Setup();
    // Only after a successful base setup, which guarantees a button and a node.
    if (result) PrepareClickAnimations();
    return result;
}

// A new press lifts an earlier cancellation. If it is a second finger, Feedback still counts more
// than one touch and cancels again in its next run.
void UiButtonPopulator::OnPointerDown(const Engine::PointerEventData& eventData) {
    clickStates.push_back(ClickState::PressedDown);
    pointerData = eventData;
    hasBeenTouchedDown = true;
    cancelButtonInteractionsAfterTouchedDown = false;
    timeOnTouchDown = Engine::Time::GetTime();
}

void UiButtonPopulator::OnPointerUp(const Engine::PointerEventData& eventData) {
    if (cancelButtonInteractionsAfterTouchedDown) {
        // The press has ended all the same, so it is no longer timed for a hold.
        pressedTime = 0;
        return;
    }
    // One event is kept for the whole queue, so the entries of one frame are all reported with the
    // latest event's data.
    pointerData = eventData;
    clickStates.push_back(ClickState::PressedUp);
}

void UiButtonPopulator::OnPointerClick(const Engine::PointerEventData& eventData) {
    if (cancelButtonInteractionsAfterTouchedDown) return;
    // With the default limits of 0.25 seconds and 10 units, a click 0.1 seconds after the press
    // and 40 units away is dropped, while one after 0.4 seconds counts at any distance. Only the
    // click is lost; the release was queued separately.
    if (preventAccidentalSwipeTouch && Engine::Time::GetTime() - timeOnTouchDown < accidentalSwipeMaxTime &&
        Base::Distance(eventData.position, eventData.pressPosition) > accidentalSwipeMinDistance) {
        return;
    }
    pointerData = eventData;
    clickStates.push_back(ClickState::Clicked);
}

void UiButtonPopulator::Feedback() {
    // A handler that switches the button off and on again brings it back here: the running feedback goes on alone.
    if (feeding) return;
    const Engine::Handle<UiButtonPopulator> self = this;
    bool fed = false;
    if (IsButtonInteractable() && buttonData) {
        // The Back key goes first, and when it is handled the touches queued for this frame are
        // discarded below. The node is tested again because a Back handler may have removed it.
        fed = !FeedBackKey() && buttonData &&
              buttonData->backButtonMode != UiDataStorageNodeButton::BackButtonMode::BackOnly;
        if (fed) FeedQueue();
        if (!self) return;
    }
    // A release that is thrown away still ends the press, which is then no longer timed for a hold.
    if (!fed && std::ranges::find(clickStates, ClickState::PressedUp) != clickStates.end()) pressedTime = 0;
    pointerData.reset();
    clickStates.clear();
    checkClickStates.clear();

    const int touches = Engine::Service<Engine::Input>().GetTouchCount();
    // This runs after the queue was fed, so a second finger does not take back a press already
    // reported; it suppresses the release and click that follow. The cancellation lasts until no
    // touch is left or a new press begins.
    if (multiTouchCancelsButtonInteraction && hasBeenTouchedDown && !cancelButtonInteractionsAfterTouchedDown &&
        touches > 1) {
        cancelButtonInteractionsAfterTouchedDown = true;
    }
    if (hasBeenTouchedDown && touches == 0) {
        hasBeenTouchedDown = false;
        cancelButtonInteractionsAfterTouchedDown = false;
    }
}

// Returns false when the button is covered, so that the touch queue is still served. Press and
// release can fall in the same frame, and then both are reported.
bool UiButtonPopulator::FeedBackKey() {
    if (buttonData->backButtonMode == UiDataStorageNodeButton::BackButtonMode::None) return false;
    const Engine::Input& input = Engine::Service<Engine::Input>();
    const bool down = input.WasKeyPressed(Engine::Key::Escape);
    const bool up = input.WasKeyReleased(Engine::Key::Escape);
    if (!down && !up) return false;

    const Engine::Handle<UiDataStorageNodeButton> node = buttonData;
    // Asked once, before any handler runs, so that a handler that moves or covers the button does
    // not change the answer for the release.
    const bool accessible = IsAccessible();
    bool called = false;
    if (down && accessible) {
        node->OnPressedDown(nullptr);
        called = true;
    }
    if (up && accessible && node) {
        // The node gets no event data here, because no pointer was involved.
        node->OnPressedUp(nullptr);
        if (node) node->OnPressed(nullptr);
        called = true;
    }
    return called;
}

void UiButtonPopulator::FeedQueue() {
    // Taken over whole, so that a handler that throws leaves nothing to be fed again.
    checkClickStates.assign(clickStates.begin(), clickStates.end());
    clickStates.clear();
    // A handler may end the node, or disable this populator, in the middle.
    const Engine::Handle<UiButtonPopulator> self = this;
    // A copy, so that the data stays valid if a handler causes the member to be cleared.
    const std::optional<Engine::PointerEventData> event = pointerData;
    const Engine::PointerEventData* data = event ? &*event : nullptr;
    // Cleared however the loop ends; this object outlasts the frame even when a handler destroys it.
    struct Feeding {
        explicit Feeding(bool& flag) : flag(flag) { flag = true; }
        ~Feeding() { flag = false; }
        bool& flag;
    } const feedingNow(feeding);
    for (const ClickState state : checkClickStates) {
        const Engine::Handle<UiDataStorageNodeButton> node = buttonData;
        if (!self || !node) return;
        switch (state) {
            case ClickState::PressedUp:
                node->OnPressedUp(data);
                pressedTime = 0;
                break;
            case ClickState::PressedDown:
                node->OnPressedDown(data);
                if (node && node->UseClickAnimation()) StartClickAnimation();
                // The hold is timed from when the press is fed, not from when the touch arrived. A
                // release in the same batch sets it back to zero, so a quick tap is never held.
                pressedTime = Engine::Time::GetTime();
                wasHeld = false;
                break;
            case ClickState::Clicked:
                // The click that ends a hold is swallowed; the mark stays until the next press.
                if (!wasHeld) node->OnPressed(data);
                pressedTime = 0;
                break;
            default:
                throw Base::ArgumentOutOfRangeError("We do not know how to handle the passed element: {}",
                                                    Base::NameOf(state));
        }
    }
    if (!self || !buttonData) return;
    const float hold = holdDuration.GetValue();
    // A press fed at 10.0 with a hold of 0.5 is reported in the first run at 10.5 or later.
    // Clearing the time makes that happen once per press, and a duration of zero turns holds off.
    if (pressedTime > 0 && hold > 0 && Engine::Time::GetTime() - pressedTime >= hold) {
        pressedTime = 0;
        wasHeld = true;
        buttonData->OnHeld();
    }
}

// Casts a ray at the centre of the button's screen rectangle and looks at the first hit only. It
// answers no when there is no rectangle, no event system or no hit.
bool UiButtonPopulator::IsAccessible() {
    const Engine::RectTransform* rectangle = Engine::RectTransform::Of(GetGameObject());
    const Engine::Handle<Engine::EventSystem> eventSystem = Engine::EventSystem::GetCurrent();
    if (!rectangle || !eventSystem) return false;
    const Engine::Canvas* canvas = Engine::Canvas::FindFor(GetGameObject());
    backButtonPointerData = {};
    backButtonPointerData.position = RectTransformExtensions::GetScreenRectangle(*rectangle, canvas).GetCenter();
    eventSystem->RaycastAll(backButtonPointerData, raycastResults);
    if (raycastResults.empty()) return false;
    // Asks which object would take a press there, without pressing it: a real press would reach a widget covering
    // the button and never be released.
    const Engine::Handle<Engine::GameObject> handler =
        Engine::ExecuteEvents::GetEventHandler<Engine::IPointerDownHandler>(raycastResults.front().gameObject);
    return handler == &GetGameObject();
}

// Loads a clip for each named animation ahead of time, and adds a player if none was assigned. A
// node that does not use click animations at setup leaves the map empty.
void UiButtonPopulator::PrepareClickAnimations() {
    if (!buttonData || !buttonData->UseClickAnimation()) return;
    if (!animationBehaviour) {
        animationBehaviour = GetGameObject().AddComponent<Engine::ClipPlayer>();
        animationBehaviour->SetPlayAutomatically(false);
    }
    Engine::Resources& resources = Engine::Shared<Engine::Resources>();
    for (const auto& entry : Base::EnumInfoOf<ButtonAnimation>().GetEntries()) {
        const auto clip =
            resources.Load<Engine::AnimationClip>("Animation/animation_button_" + Base::ToLower(entry.name));
        if (clip) animationBehaviour->SetClip(clip);
        // A clip that failed to load is stored as null, and PlayClip then merely stops what is
        // running.
        animationMap[static_cast<ButtonAnimation>(entry.value)] = clip;
    }
}

// With no animation assigned, a clip still running from an earlier press is stopped.
void UiButtonPopulator::StartClickAnimation() {
    if (!buttonData->animation.IsAssigned()) {
        currentAnimation.reset();
        return StopClip();
    }
    currentAnimation = buttonData->animation.GetValue();
    const auto found = animationMap.find(*currentAnimation);
    PlayClip(found != animationMap.end() ? found->second : nullptr);
}

void UiButtonPopulator::PlayClip(Engine::Handle<Engine::AnimationClip> clip) {
    // Stopping first returns the object to the old clip's first frame, so that its pose does not
    // carry over into the new one.
    StopClip();
    if (!clip || !animationBehaviour) return;
    animationBehaviour->AddClip(clip, clip->GetName());
    animationBehaviour->SetClip(clip);
    animationBehaviour->Play();
}

void UiButtonPopulator::StopClip() {
    if (!animationBehaviour || !animationBehaviour->IsPlaying()) return;
    // Shows the clip's first frame before it stops.
    animationBehaviour->Rewind();
    animationBehaviour->Sample();
    animationBehaviour->Stop();
}

// Forgets a drag recorded before setup, so that the new node is not told of it.
bool UiButtonDraggablePopulator::Setup() {
    const bool result = UiButtonPopulator::Setup();
    if (result) wasDragged = false;
    return result;
}

void UiButtonDraggablePopulator::OnDrag(const Engine::PointerEventData& eventData) {
    dragData = eventData;
    wasDragged = true;
}

// Several drags in one frame become one call with the last event. A drag made while the button is
// not interactable is cleared too, not saved for later.
void UiButtonDraggablePopulator::Refresh() {
    UiButtonPopulator::Refresh();
    if (IsButtonInteractable() && wasDragged) {
        if (const auto node = GetDraggableButtonData()) node->OnDrag(dragData ? &*dragData : nullptr);
    }
    dragData.reset();
    wasDragged = false;
}

}  // namespace Quorbit::Ui
