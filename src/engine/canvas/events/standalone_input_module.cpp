/*
 * Keeps one pointer for each finger and turns its touches into events. Each frame drops the
 * pointers whose touches are gone, then updates, hovers and presses or drags the rest, releases
 * those that are lifted, and last handles the wheel. A press settles which objects take the
 * release, the click and the drag, and later steps use those handles rather than what lies under
 * the finger. Handlers may disable the module in the middle of this, so state is cleared before
 * they are called.
 */
#include "engine/canvas/events/standalone_input_module.h"

#include <algorithm>

#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/execute_events.h"
#include "engine/core/machine/input.h"

namespace Engine {

using ExecuteEvents::Execute;
using ExecuteEvents::ExecuteHierarchy;
using ExecuteEvents::GetEventHandler;

void StandaloneInputModule::Describe(Base::TypeBuilder<StandaloneInputModule>& type) {
    type.Extends<Component>().Mark(Needs<EventSystem>());
}

void StandaloneInputModule::Process() {
    const std::span<const Touch> touches = Service<Input>().GetTouches();
    // Dropping a pointer raises no event. A lifted one stays until its touch has left the list, so
    // it can still be asked about in the frame of its release.
    std::erase_if(pointers, [&](const auto& entry) {
        return std::ranges::find(touches, entry.first, &Touch::fingerId) == touches.end();
    });
    for (const Touch& touch : touches) {
        // Asked again for each touch, as a handler called for an earlier one may have disabled the
        // module.
        if (IsActiveAndEnabled()) ProcessTouch(touch);
    }
    ProcessScroll();
}

const PointerEventData* StandaloneInputModule::GetLastPointerEventData(int pointerId) const {
    const std::span<const Touch> touches = Service<Input>().GetTouches();
    // With fingers 3 and 5 down, in that order, the mouse id reads finger 3.
    if (pointerId == PointerEventData::MousePointerId && !touches.empty()) pointerId = touches.front().fingerId;
    const auto found = pointers.find(pointerId);
    return found == pointers.end() ? nullptr : &found->second.data;
}

void StandaloneInputModule::CancelPointers() {
    for (auto& [id, pointer] : pointers) {
        // Dropping the press first leaves Release no click to give, only a drag to end.
        CancelPress(pointer);
        Release(pointer);
    }
}

EventSystem& StandaloneInputModule::GetEventSystem() const {
    return *GetComponent<EventSystem>();
}

const PointerEventData& StandaloneInputModule::GetTouchPointerEventData(const Touch& touch) {
    // The first sight of a finger creates its pointer, which ProcessTouch then relies on. Fields
    // not set here, such as the press position, last from frame to frame.
    PointerEventData& data = pointers[touch.fingerId].data;
    data.pointerId = touch.fingerId;
    data.position = touch.position;
    data.delta = touch.deltaPosition;
    data.pointerCurrentRaycast = GetEventSystem().RaycastFirst(data);
    return data;
}

void StandaloneInputModule::ProcessTouch(const Touch& touch) {
    // The position and hit are refreshed even for a touch that presses no controls, so
    // IsPointerOverGameObject can answer for it.
    const Handle<GameObject> target = GetTouchPointerEventData(touch).pointerCurrentRaycast.gameObject;
    if (!touch.pressesControls) return;

    Pointer& pointer = pointers.at(touch.fingerId);
    if (touch.phase == TouchPhase::Cancelled) {
        CancelPress(pointer);
    } else {
        Hover(pointer, target);
        touch.phase == TouchPhase::Began ? Press(pointer.data) : Drag(pointer);
    }
    if (touch.IsLifted()) Release(pointer);
}

void StandaloneInputModule::ProcessScroll() {
    const std::optional<WheelTurn>& turn = Service<Input>().GetWheelTurn();
    if (!turn) return;
    PointerEventData data{.position = turn->position, .scrollDelta = turn->notches};
    data.pointerCurrentRaycast = GetEventSystem().RaycastFirst(data);
    ExecuteHierarchy(data.pointerCurrentRaycast.gameObject, &IScrollHandler::OnScroll, data);
}

void StandaloneInputModule::Press(PointerEventData& data) {
    const Handle<GameObject> target = data.pointerCurrentRaycast.gameObject;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.useDragThreshold = true;

    EventSystem& system = GetEventSystem();
    // A press anywhere but on the selected object clears the selection. This comes before
    // OnPointerDown, so that a control can select itself there without losing it again.
    if (GetEventHandler<ISelectHandler>(target) != system.GetSelectedGameObject())
        system.SetSelectedGameObject(nullptr);

    data.pointerClick = GetEventHandler<IPointerClickHandler>(target);
    data.pointerPress = ExecuteHierarchy(target, &IPointerDownHandler::OnPointerDown, data);
    // A control that handles only clicks thus still counts as pressed, and Drag can cancel it when
    // another object takes over.
    if (!data.pointerPress) data.pointerPress = data.pointerClick;
    data.pointerDrag = GetEventHandler<IDragHandler>(target);
    Execute(data.pointerDrag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, data);
}

void StandaloneInputModule::Drag(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    if (!data.pointerDrag || data.delta == Base::Vec2(0.0f)) return;

    if (!data.dragging) {
        // Pressed at (100, 100), a finger at (106, 107) has gone about 9.2 pixels and waits; at
        // (106, 108) it has gone 10 and drags. Once it is dragging, coming back does not stop it.
        if (data.useDragThreshold && Base::Distance(data.position, data.pressPosition) < DragThreshold) return;
        data.dragging = true;
        // An object that takes both the press and the drag keeps its press, and may still get a
        // click at the end.
        if (data.pointerPress && data.pointerPress != data.pointerDrag) CancelPress(pointer);
        Execute(data.pointerDrag, &IBeginDragHandler::OnBeginDrag, data);
    }
    Execute(data.pointerDrag, &IDragHandler::OnDrag, data);
}

void StandaloneInputModule::Release(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    // Compared before any handler runs, since an up handler may change the hierarchy. If neither
    // place has a click handler both sides are null, and Execute ignores the null object.
    const bool clicks =
        data.pointerClick == GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject);
    // Taken out before the calls below, so a handler that disables the module, and so comes back
    // here through CancelPointers, causes no second up or click.
    const Handle<GameObject> clicked = std::exchange(data.pointerClick, nullptr);
    const Handle<GameObject> dragged = std::exchange(data.pointerDrag, nullptr);

    Execute(std::exchange(data.pointerPress, nullptr), &IPointerUpHandler::OnPointerUp, data);
    if (clicks) Execute(clicked, &IPointerClickHandler::OnPointerClick, data);
    if (data.dragging) Execute(dragged, &IEndDragHandler::OnEndDrag, data);
    data.dragging = false;
    Hover(pointer, nullptr);
}

void StandaloneInputModule::CancelPress(Pointer& pointer) {
    // Leaving first tells a control that acts on its release that the finger is no longer its own.
    Hover(pointer, nullptr);
    pointer.data.pointerClick = nullptr;
    Execute(std::exchange(pointer.data.pointerPress, nullptr), &IPointerUpHandler::OnPointerUp, pointer.data);
}

void StandaloneInputModule::Hover(Pointer& pointer, Handle<GameObject> target) {
    // Only the innermost object is compared, so a pointer resting on the same one costs nothing
    // and raises nothing.
    if (pointer.hovered.empty() ? !target : pointer.hovered.front() == target) return;

    std::vector<Handle<GameObject>> chain;
    for (Handle<GameObject> object = target; object; object = object->GetParent()) chain.push_back(object);
    // Moving from a button's label to its icon exits the label and enters the icon; the button is
    // in both chains and hears nothing.
    const std::vector<Handle<GameObject>> before = std::exchange(pointer.hovered, chain);

    for (const Handle<GameObject>& object : before) {
        if (std::ranges::count(chain, object) == 0) Execute(object, &IPointerExitHandler::OnPointerExit, pointer.data);
    }
    for (const Handle<GameObject>& object : chain) {
        if (std::ranges::count(before, object) == 0)
            Execute(object, &IPointerEnterHandler::OnPointerEnter, pointer.data);
    }
}

}  // namespace Engine
