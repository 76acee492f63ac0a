#pragma once

#include <array>
#include <vector>

#include "engine/core/live_list.h"

namespace Engine {

/// In the order of Component::frameHooks.
enum class FrameHook { FixedUpdate, Update, LateUpdate, EndOfFrame };

/// The running components that wait for Start, and those that override each of the frame's hooks.
class HookLists {
public:
    void Add(Component& component);
    void Remove(const Component& component);

    void RunStarts();
    void Run(FrameHook hook);

    static void BroadcastPause(bool paused);
    static void BroadcastQuit();

    /// Room for activation to list components in without allocating. Nested activations stack their entries.
    std::vector<Component*> activating;

private:
    std::vector<Handle<Component>> unstarted;
    std::array<LiveList<Component>, 4> lists;
};

}  // namespace Engine
