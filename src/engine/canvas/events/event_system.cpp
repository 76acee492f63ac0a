/*
 * Keeps the enabled event systems in one shared list, in the order they were enabled, and each UI
 * phase runs the input module of the front one. A cast gathers the hits of the enabled raycasters
 * and sorts them, so that the front one is the topmost. The selection is a single handle, and a
 * change is told to the old object before the new one.
 */
#include "engine/canvas/events/event_system.h"

#include <algorithm>

#include "engine/canvas/events/execute_events.h"
#include "engine/canvas/events/graphic_raycaster.h"
#include "engine/canvas/events/standalone_input_module.h"

namespace Engine {
namespace {

class EventSystems : public System {
public:
    EventSystems() : System({Phase::UiEvents}) {}

    void Step(Phase) override {
        if (enabled.empty()) return;
        // A front system whose module is missing or disabled leaves the phase idle; the next in
        // the list does not step in.
        if (const auto module = enabled.front()->GetInputModule()) Guard(module.Get(), [&] { module->Process(); });
    }

    std::vector<Handle<EventSystem>> enabled;
};

}  // namespace

Handle<EventSystem> EventSystem::GetCurrent() {
    const auto& enabled = Shared<EventSystems>().enabled;
    return enabled.empty() ? nullptr : enabled.front();
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    GraphicRaycaster::GetEnabled().ForEach([&](GraphicRaycaster& raycaster) { raycaster.Raycast(eventData, results); });
    // The sort is not stable, so hits of equal order may come out either way round.
    std::ranges::sort(results, std::greater(), &RaycastResult::order);
}

RaycastResult EventSystem::RaycastFirst(const PointerEventData& eventData) {
    RaycastAll(eventData, hits);
    return hits.empty() ? RaycastResult() : hits.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const Handle<StandaloneInputModule> module = GetInputModule();
    const PointerEventData* pointer = module ? module->GetLastPointerEventData(pointerId) : nullptr;
    // The object may since have been destroyed by the very touch that is being asked about.
    return pointer && pointer->pointerCurrentRaycast.gameObject.GetLifetime().IsSet();
}

void EventSystem::SetSelectedGameObject(Handle<GameObject> object) {
    if (object == selected) return;
    // The new selection is stored before the old object hears of it. If its handler selects
    // something else, the check below fails and `object` is not told of a selection it has already
    // lost.
    ExecuteEvents::Execute(std::exchange(selected, object), &IDeselectHandler::OnDeselect);
    if (object == selected) ExecuteEvents::Execute(object, &ISelectHandler::OnSelect);
}

Handle<StandaloneInputModule> EventSystem::GetInputModule() const {
    const auto module = GetComponent<StandaloneInputModule>();
    return module && module->IsActiveAndEnabled() ? module : nullptr;
}

void EventSystem::OnEnable() {
    Shared<EventSystems>().enabled.emplace_back(this);
}

void EventSystem::OnDisable() {
    // Leaving the list first means that handlers called while the pointers are cancelled no longer
    // find this system as the current one.
    std::erase(Shared<EventSystems>().enabled, Handle(this));
    if (const auto module = GetInputModule()) module->CancelPointers();
}

}  // namespace Engine
