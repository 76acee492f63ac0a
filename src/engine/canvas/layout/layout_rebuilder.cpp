/*
 * Queues layouts that have changed and works them out again. A mark climbs to the outermost
 * connected group, so that one rebuild covers everything depending on the change. A rebuild
 * settles the horizontal axis before the vertical; for each, Measure collects sizes from the
 * children up and Place hands out room from the parents down. Marks made meanwhile go into the
 * same queue, which is how a layout that disturbs itself is noticed and run again.
 */
#include "engine/canvas/layout/layout_rebuilder.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/ui_behaviour.h"
#include "engine/core/errors.h"

namespace Engine {

namespace {

/// A layout is run again while it changes its own inputs, as when a fitted child sits in a group. Components that
/// fight over a size are stopped here.
constexpr int MaxPasses = 3;
/// Layouts that keep marking each other carry on in the next frame.
constexpr int MaxRebuildsPerFrame = 2000;

/// The largest value among those of the highest priority.
class SizeVote {
public:
    void Cast(float size, int sizePriority) {
        // Written as a negation so that NaN is turned away along with UnsetSize. A rejected size
        // leaves the priority alone: with 50 at priority 0 and an unset size at priority 1, 50
        // still wins.
        if (!(size >= 0.0f) || sizePriority < priority) return;
        winner = sizePriority > priority ? size : std::max(winner, size);
        priority = sizePriority;
    }
    float GetWinner() const { return winner; }

private:
    float winner = 0.0f;
    int priority = std::numeric_limits<int>::min();
};

void Measure(const GameObject& object, Axis axis) {
    // An object with no enabled element or group ends the descent, so layouts beneath it are not
    // measured with this one.
    if (!FindEnabled<ILayoutElement>(object) && !FindEnabled<ILayoutGroup>(object)) return;
    // Children come first because a group adds up their sizes when it calculates its own.
    for (int i = 0; i < object.GetChildCount(); ++i) Measure(object.GetChild(i), axis);
    ForEachEnabled<ILayoutElement>(object, [axis](ILayoutElement& element) {
        axis == Axis::Horizontal ? element.CalculateLayoutInputHorizontal() : element.CalculateLayoutInputVertical();
    });
}

void Place(const GameObject& object, Axis axis) {
    if (!FindEnabled<ILayoutController>(object)) return;
    // Two rounds: controllers of the own rectangle first, so that a group on the same object
    // divides up the final size and not the old one.
    for (const bool ownRectangle : {true, false}) {
        ForEachEnabled<ILayoutController>(object, [&](ILayoutController& controller) {
            if ((dynamic_cast<ILayoutSelfController*>(&controller) != nullptr) != ownRectangle) return;
            axis == Axis::Horizontal ? controller.SetLayoutHorizontal() : controller.SetLayoutVertical();
        });
    }
    // Children follow once this object has sized them, since their own groups share out that size.
    for (int i = 0; i < object.GetChildCount(); ++i) Place(object.GetChild(i), axis);
}

int GetDepth(const GameObject& object) {
    const Handle<GameObject> parent = object.GetParent();
    return parent ? GetDepth(*parent) + 1 : 0;
}

}  // namespace

LayoutSizes GetLayoutSizes(const RectTransform& rect, Axis axis) {
    const bool horizontal = axis == Axis::Horizontal;
    SizeVote min;
    SizeVote preferred;
    SizeVote flexible;
    ForEachEnabled<ILayoutElement>(rect.GetGameObject(), [&](ILayoutElement& element) {
        const int priority = element.GetLayoutPriority();
        min.Cast(horizontal ? element.GetMinWidth() : element.GetMinHeight(), priority);
        preferred.Cast(horizontal ? element.GetPreferredWidth() : element.GetPreferredHeight(), priority);
        flexible.Cast(horizontal ? element.GetFlexibleWidth() : element.GetFlexibleHeight(), priority);
    });
    // A minimum of 80 with a preferred size of 50 gives 80 for both, so room can be interpolated
    // between them.
    return {min.GetWinner(), std::max(min.GetWinner(), preferred.GetWinner()), flexible.GetWinner()};
}

void MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    // The climb stops at the first parent without an enabled group, as sizes do not spread beyond
    // it.
    for (RectTransform* above = rect.GetParentRect(); above && FindEnabled<ILayoutGroup>(above->GetGameObject());
         above = above->GetParentRect())
        root = above;
    // With no group above and no controller of its own, the rectangle has nothing to lay out and
    // is not queued.
    if (root != &rect || FindEnabled<ILayoutController>(rect.GetGameObject())) Shared<LayoutQueue>().Add(*root);
}

void ForceRebuildLayoutImmediate(RectTransform& rect) {
    Shared<LayoutQueue>().Rebuild(rect);
}

void LayoutQueue::Add(RectTransform& root) {
    // Many changes to one layout in a frame cost a single rebuild.
    if (std::ranges::any_of(waiting, [&](const Entry& entry) { return entry.root == &root; })) return;
    waiting.push_back({&root, GetDepth(root.GetGameObject())});
    Shared<CanvasSystem>();
}

bool LayoutQueue::Remove(const RectTransform& root) {
    return std::erase_if(waiting, [&](const Entry& entry) { return entry.root == &root; }) > 0;
}

void LayoutQueue::RebuildAll() {
    for (int rebuilds = 0; !waiting.empty() && rebuilds < MaxRebuildsPerFrame; ++rebuilds) {
        // Outer layouts may resize inner ones, so starting with them saves inner rebuilds that
        // would be out of date. At equal depth the one added first goes first.
        const auto outermost = std::ranges::min_element(waiting, {}, &Entry::depth);
        // Copied out before the erase, which invalidates the iterator. The handle is tested
        // afterwards because its target may be gone by then.
        const Handle<RectTransform> root = outermost->root;
        waiting.erase(outermost);
        if (root) Rebuild(*root);
    }
}

void LayoutQueue::Rebuild(RectTransform& root) {
    // Clears an older mark, so that one found after a pass must have been made during it.
    Remove(root);
    for (int pass = 0; pass < MaxPasses; ++pass) {
        Guard(&root, [&] {
            for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
                Measure(root.GetGameObject(), axis);
                Place(root.GetGameObject(), axis);
            }
        });
        // No new mark means the layout has settled. After the last pass the mark is removed as
        // well, so a layout that never settles does not return to the queue for that reason.
        if (!Remove(root)) break;
    }
}

}  // namespace Engine
