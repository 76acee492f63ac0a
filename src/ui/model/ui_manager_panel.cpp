/*
 * Carries a loaded panel from construction to shutdown and answers the manager's questions about
 * its scene. Raycasters, canvases and occluders are read through `uiPanel`, which is set after
 * construction, so those methods cope with its absence. Delayed actions run as routines on the
 * manager, while the panel keeps their handles and input blocks so that OnShutdown can cancel
 * them. Shutdown also takes the panel's rows out of lists in other assets before its own nodes go.
 */
#include "ui/model/ui_manager_panel.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/events/graphic_raycaster.h"
#include "framework/runtime/hierarchy/hierarchy_helper.h"
#include "framework/utilities/extensions/rect_extensions.h"
#include "ui/model/nodes/ui_data_storage_node_list.h"
#include "ui/model/ui_panel.h"
#include "ui/widgets/input/occluder.h"

namespace Quorbit::Ui {

// `data` must not be null, as its asset is read here. That read relies on `data` being declared
// before `primaryAsset`.
UiManagerPanel::UiManagerPanel(std::shared_ptr<IScene> uiScene, Storage uiData, Storages secondaryData)
    : scene(std::move(uiScene)),
      data(uiData),
      secondaryDataList(std::move(secondaryData)),
      primaryAsset(data->GetUiAsset()) {}

void UiManagerPanel::OnShutdown() {
    const auto manager = GetManager();
    // Lets shutdown run once: a handler of the Closed notification may close the panel again while
    // this is still under way. Without a manager, `closing` stays unset.
    if (!manager || std::exchange(closing, true)) return;

    SceneSetActive(false);
    // Each list is emptied before it is walked, so calls made from the loop cannot change what is
    // being iterated. Routines stop first; a stopped one never reaches its ReleaseAfter, so its
    // block is released here.
    for (const auto& routine : std::exchange(delayedActionSet, {})) routine.Stop();
    for (const auto& block : std::exchange(delayedActionBlocks, {})) block->Release();
    // The panel's nodes still exist at this point, so handlers can read them.
    manager->PanelClosed(SharedFrom(this));
    // The rows end with this panel's nodes, so no list that stays may keep them.
    for (const auto& [list, row] : std::exchange(sharedListRows, {})) {
        if (list) list->RemoveNode(row);
    }
    if (primaryAsset) {
        primaryAsset->Shutdown();
        primaryAsset->Unload();
    }
    ManagedObject::OnShutdown();
}

bool UiManagerPanel::HasCameraCanvas() const {
    // Every mode but the overlay counts, world space included.
    return uiPanel && std::ranges::any_of(uiPanel->GetCanvasList(), [](const auto& canvas) {
               return canvas && canvas->GetRenderMode() != Engine::RenderMode::ScreenSpaceOverlay;
           });
}

// A single candidate is returned without comparing identifiers. With nodes "a" and "b", "b" gives
// the second, "c" gives none and an empty identifier throws; with "a" alone, even "c" gives "a".
Engine::Handle<UiDataStorageNode> UiManagerPanel::SelectPanelData(const Storages& storages,
                                                                  bool (*isCandidate)(const UiDataStorageNode&),
                                                                  const std::string& identifier) {
    std::vector<Engine::Handle<UiDataStorageNode>> candidates;
    for (const Storage& storage : storages) {
        for (const auto& node : storage->GetDataStorage<UiDataStorageNode>()) {
            if (isCandidate(*node)) candidates.push_back(node);
        }
    }
    if (candidates.size() <= 1) return candidates.empty() ? nullptr : candidates.front();

    if (identifier.empty()) {
        std::vector<std::string> names;
        names.reserve(candidates.size());
        for (const auto& node : candidates) {
            names.push_back(fmt::format("{}[{}]", HierarchyHelper::GetSimpleName(node->GetType()), node->identifier));
        }
        throw Base::ArgumentError("There are two configs in the data and no identifier was specified: {}",
                                  fmt::join(names, ", "));
    }
    const auto found =
        std::ranges::find_if(candidates, [&](const auto& node) { return node->identifier == identifier; });
    return found != candidates.end() ? *found : nullptr;
}

void UiManagerPanel::DelayedAction(float delay, std::function<void()> action) {
    const auto manager = GetManager();
    // Handles of finished routines are dropped here, so the list does not grow with every action.
    std::erase_if(delayedActionSet, [](const auto& routine) { return !routine.IsRunning(); });
    const Engine::RoutineHandle started =
        manager->StartRoutine(WaitForDelayedAction(manager, delay, std::move(action)));
    delayedActionSet.push_back(started);
}

void UiManagerPanel::DelayedActionBlocked(float delay, std::function<void()> action) {
    const auto block = GetManager()->BlockInput();
    std::erase_if(delayedActionBlocks, [](const auto& earlier) { return earlier->IsDisposed(); });
    // Stored before the action is started, because with a delay of 0 the action runs at once and
    // may close the panel.
    delayedActionBlocks.push_back(block);
    DelayedAction(delay, [block, action = std::move(action)] { block->ReleaseAfter(action); });
}

// Takes everything by value, as the routine outlives the call. Time is deducted before each wait:
// a delay of 1.0 with steps of 0.4 goes to 0.6, 0.2 and -0.2, so the action runs after three
// waits.
Engine::Routine UiManagerPanel::WaitForDelayedAction(Engine::Handle<UiManager> manager, float delay,
                                                     std::function<void()> action) {
    while (delay > 0.0f) {
        delay -= manager->GetDeltaTime();
        co_await Engine::NextFrame();
    }
    action();
}

void UiManagerPanel::BlockInput(bool blocked) {
    if (!uiPanel) return;
    // Both kinds are switched, or the engine's plain raycasters would still take input during a
    // block.
    for (const auto* raycasters : {&uiPanel->GetLegacyRaycasterList(), &uiPanel->GetRaycasterList()}) {
        for (const auto& raycaster : *raycasters) {
            if (raycaster) raycaster->SetEnabled(!blocked);
        }
    }
}

bool UiManagerPanel::IsTouchOver(Base::Vec2 position) const {
    if (!uiPanel) return false;
    std::vector<Engine::RaycastResult> hits;
    for (const auto& raycaster : uiPanel->GetRaycasterList()) {
        if (raycaster) raycaster->Raycast({.position = position}, hits);
    }
    return !hits.empty();
}

std::optional<Base::Rect> UiManagerPanel::GetOcclusionArea() const {
    std::optional<Base::Rect> area;
    if (!uiPanel) return area;
    for (const auto& occluder : uiPanel->GetOccluderList()) {
        const std::optional<Base::Rect> covered = occluder ? occluder->GetOccludedArea() : std::nullopt;
        // Union needs two areas, so the first one goes through NonInverted instead, which also
        // covers a panel with a single occluder.
        if (covered) area = area ? RectExtensions::Union(*area, *covered) : RectExtensions::NonInverted(*covered);
    }
    return area;
}

}  // namespace Quorbit::Ui
