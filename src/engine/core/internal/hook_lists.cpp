/*
 * Keeps running components in two stages and calls their hooks. A component first waits in
 * unstarted; RunStarts marks it started and adds it again, which this time enters it into the list
 * of each frame hook it overrides, and Run then calls one such list. The broadcasts bypass the
 * lists and go to the woken components, inactive ones too.
 */
#include "engine/core/internal/hook_lists.h"

#include "engine/core/component.h"
#include "engine/core/errors.h"
#include "engine/core/scene.h"

namespace Engine {
namespace {

void ForEachWoken(const std::function<void(Component&)>& call) {
    for (const Handle<Component>& component : GetScenes().FindComponents<Component>(Inactive::Include)) {
        if (component && component->HasWoken()) Guard(component.Get(), [&] { call(*component); });
    }
}

}  // namespace

void HookLists::Add(Component& component) {
    if (!component.started) {
        unstarted.emplace_back(&component);
        return;
    }
    for (std::size_t hook = 0; hook < lists.size(); ++hook) {
        if (component.frameHooks[hook]) lists[hook].Add(component);
    }
}

void HookLists::Remove(const Component& component) {
    if (!component.started) return;
    for (std::size_t hook = 0; hook < lists.size(); ++hook) {
        if (component.frameHooks[hook]) lists[hook].Remove(component);
    }
}

void HookLists::RunStarts() {
    // By index: a Start may make more components, which start in this same pass.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = unstarted[i].Get();
        // Remove leaves the queue alone, so an entry may have stopped running, and one that was
        // switched off and on again may be queued twice; the started check skips the second.
        if (!component || !component->running || component->started) continue;
        // Set before Add, which would otherwise queue the component again.
        component->started = true;
        Add(*component);
        component->RunHook(&Component::Start);
    }
    unstarted.clear();
}

void HookLists::Run(FrameHook hook) {
    static constexpr std::array hooks{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate,
                                      &Component::OnEndOfFrame};
    const auto index = static_cast<std::size_t>(hook);
    lists[index].ForEach([call = hooks[index]](Component& component) { component.RunHook(call); });
}

void HookLists::BroadcastPause(bool paused) {
    ForEachWoken([paused](Component& component) { component.OnApplicationPause(paused); });
}

void HookLists::BroadcastQuit() {
    ForEachWoken([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace Engine
