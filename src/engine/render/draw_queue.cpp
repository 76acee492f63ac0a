/*
 * Filters and orders the draw lists of one pass, and keeps the registry of sources that supply
 * them. A pass starts with BeginOverlay or BeginCamera, which empties the queue; lists are then
 * submitted and finally sorted. Entries point to the submitted lists without copying them.
 */
#include "engine/render/draw_queue.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/services.h"

namespace Engine {

void DrawQueue::Submit(const DrawList& list, const DrawPlacement& placement) {
    if (list.IsEmpty() || !Accepts(placement)) return;
    const float depth = glm::dot(glm::vec3(placement.matrix[3] - cameraToWorld[3]), GetViewForward());
    // A NaN would leave the sort without a consistent order, so it counts as depth 0.
    const bool sortsByDepth = placement.space == DrawSpace::World && !std::isnan(depth);
    entries.push_back({&list, placement, sortsByDepth ? depth : 0, entries.size()});
}

void DrawQueue::BeginOverlay() {
    camera = nullptr;
    cameraToWorld = glm::mat4(1);
    entries.clear();
}

void DrawQueue::BeginCamera(const Camera& passCamera, const glm::mat4& passCameraToWorld, LayerMask passCullingMask) {
    camera = &passCamera;
    cameraToWorld = passCameraToWorld;
    cullingMask = passCullingMask;
    entries.clear();
}

const std::vector<DrawQueue::Entry>& DrawQueue::Sort() {
    std::ranges::sort(entries, {}, [](const Entry& entry) {
        // False sorts before true, so the world comes first. Negation puts depth 10 before depth
        // 3, and the sequence settles ties, which this sort would not keep in order by itself.
        return std::tuple(entry.placement.space != DrawSpace::World, entry.placement.sortingOrder, -entry.depth,
                          entry.sequence);
    });
    return entries;
}

bool DrawQueue::Accepts(const DrawPlacement& placement) const {
    if (placement.space == DrawSpace::Overlay) return camera == nullptr;
    if (!camera || (cullingMask & Layers::MaskOf(placement.layer)) == 0) return false;
    // A list in camera space that names no camera is refused in every pass.
    return placement.camera ? placement.camera == camera : placement.space == DrawSpace::World;
}

void DrawSource::StartDrawing() {
    // Leaving first prevents a second entry when this is called twice; the source then moves to
    // the end.
    StopDrawing();
    registry = Shared<DrawSources>().all;
    registry.lock()->push_back(this);
}

void DrawSource::StopDrawing() {
    // The lock fails if the registry has gone before the source, and then there is nothing to
    // leave.
    if (const auto sources = registry.lock()) std::erase(*sources, this);
    registry.reset();
}

}  // namespace Engine
