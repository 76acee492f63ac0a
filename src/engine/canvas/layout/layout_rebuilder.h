#pragma once

#include <vector>

#include "engine/canvas/layout/layout_interfaces.h"
#include "engine/canvas/rect_transform.h"

namespace Engine {

/// What an object asks for along one axis.
struct LayoutSizes {
    float min = 0.0f;
    /// Never below `min`.
    float preferred = 0.0f;
    float flexible = 0.0f;
};

/// Combines the enabled layout elements of the rectangle's object. A size that none of them sets is 0.
LayoutSizes GetLayoutSizes(const RectTransform& rect, Axis axis);

/// Has the layout that the rectangle takes part in worked out again before the frame is drawn.
void MarkLayoutForRebuild(RectTransform& rect);
/// Lays out the rectangle and the groups below it now.
void ForceRebuildLayoutImmediate(RectTransform& rect);

/// The layouts that are waiting to be rebuilt.
class LayoutQueue {
public:
    void Add(RectTransform& root);
    /// Outermost first, and then those that this has disturbed.
    void RebuildAll();
    void Rebuild(RectTransform& root);

private:
    struct Entry {
        Handle<RectTransform> root;
        int depth = 0;
    };

    bool Remove(const RectTransform& root);

    std::vector<Entry> waiting;
};

}  // namespace Engine
