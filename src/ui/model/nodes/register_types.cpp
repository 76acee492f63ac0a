/*
 * Adds the concrete node types of the UI model, and a few bases, to a type registry, each under a
 * text name. RegisterNodeTypes is the single way in: it hands the caller's registry to one helper
 * per group, and the helpers have internal linkage, so other sources can't call them. Nothing is
 * kept here between calls and nothing registers itself at start-up, so the registry holds these
 * types only after that call.
 */
#include "ui/model/nodes/register_types.h"

#include "base/type_registry.h"
#include "ui/model/nodes/input/ui_data_storage_node_button.h"
#include "ui/model/nodes/input/ui_data_storage_node_canvas_group.h"
#include "ui/model/nodes/input/ui_data_storage_node_input.h"
#include "ui/model/nodes/input/ui_data_storage_node_interactable.h"
#include "ui/model/nodes/input/ui_data_storage_node_scroll_view.h"
#include "ui/model/nodes/input/ui_data_storage_node_slider.h"
#include "ui/model/nodes/input/ui_data_storage_node_switch.h"
#include "ui/model/nodes/input/ui_data_storage_node_text_entry_button.h"
#include "ui/model/nodes/input/ui_data_storage_node_toggle.h"
#include "ui/model/nodes/input/ui_data_storage_node_url_button.h"
#include "ui/model/nodes/layout/layout_nodes.h"
#include "ui/model/nodes/layout/ui_data_storage_node_rect_transform.h"
#include "ui/model/nodes/layout/ui_data_storage_node_resizable_layout_element.h"
#include "ui/model/nodes/layout/ui_data_storage_node_screen_position.h"
#include "ui/model/nodes/layout/ui_data_storage_node_transform.h"
#include "ui/model/nodes/media/drawing_nodes.h"
#include "ui/model/nodes/media/ui_data_storage_node_image.h"
#include "ui/model/nodes/media/ui_data_storage_node_image_reference.h"
#include "ui/model/nodes/media/ui_data_storage_node_image_url.h"
#include "ui/model/nodes/media/ui_data_storage_node_material.h"
#include "ui/model/nodes/media/ui_data_storage_node_video_player.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_enable.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_selector.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_selector_bitmask_enumeration.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_selector_enumeration.h"
#include "ui/model/nodes/text/ui_data_storage_node_application_text.h"
#include "ui/model/nodes/text/ui_data_storage_node_date_time.h"
#include "ui/model/nodes/text/ui_data_storage_node_number_text.h"
#include "ui/model/nodes/text/ui_data_storage_node_progress.h"
#include "ui/model/nodes/text/ui_data_storage_node_text.h"
#include "ui/model/nodes/text/ui_data_storage_node_timer.h"
#include "ui/model/nodes/ui_data_storage_node_animate.h"
#include "ui/model/nodes/ui_data_storage_node_animator.h"
#include "ui/model/nodes/ui_data_storage_node_audio_clip.h"
#include "ui/model/nodes/ui_data_storage_node_cell.h"
#include "ui/model/nodes/ui_data_storage_node_list.h"
#include "ui/model/nodes/ui_data_storage_node_onboarding.h"
#include "ui/model/nodes/ui_data_storage_node_panel.h"
#include "ui/model/nodes/ui_data_storage_node_prefab.h"
#include "ui/model/nodes/ui_data_storage_node_prefab_reference.h"

namespace Quorbit::Ui {
namespace {

// Each line pairs a class with a string, and the compiler doesn't compare the two. A misspelt
// string still compiles and files the class under the wrong name, and renaming a class leaves its
// string as it was. In this source the two are the same throughout, without the namespace:
// Quorbit::Ui::UiDataStorageNodeButton is "UiDataStorageNodeButton".
void RegisterInputNodes(Base::TypeRegistry& types) {
    types.Add<UiDataStorageNodeButtonAnimationValue>("UiDataStorageNodeButtonAnimationValue");
    types.Add<UiDataStorageNodeButton>("UiDataStorageNodeButton");
    types.Add<UiDataStorageNodeDraggableButton>("UiDataStorageNodeDraggableButton");
    types.Add<UiDataStorageNodeAntiButton>("UiDataStorageNodeAntiButton");
    types.Add<UiDataStorageNodeTapListener>("UiDataStorageNodeTapListener");
    types.Add<UiDataStorageNodeCanvasGroup>("UiDataStorageNodeCanvasGroup");
    types.Add<UiDataStorageNodeCombinedCanvasGroup>("UiDataStorageNodeCombinedCanvasGroup");
    types.Add<UiDataStorageNodeInput>("UiDataStorageNodeInput");
    types.Add<UiDataStorageNodeInteractable>("UiDataStorageNodeInteractable");
    types.Add<UiDataStorageNodeScrollView>("UiDataStorageNodeScrollView");
    types.Add<UiDataStorageNodeScrollViewPagePriority>("UiDataStorageNodeScrollViewPagePriority");
    types.Add<UiDataStorageNodeScrollViewPageSnap>("UiDataStorageNodeScrollViewPageSnap");
    types.Add<UiDataStorageNodeSlider>("UiDataStorageNodeSlider");
    types.Add<UiDataStorageNodeSwitch>("UiDataStorageNodeSwitch");
    types.Add<UiDataStorageNodeTextEntryButton>("UiDataStorageNodeTextEntryButton");
    types.Add<UiDataStorageNodeToggle>("UiDataStorageNodeToggle");
    types.Add<UiDataStorageNodeToggleGroup>("UiDataStorageNodeToggleGroup");
    types.Add<UiDataStorageNodeUrlButton>("UiDataStorageNodeUrlButton");
}

// Groups divide the source and nothing more. Add gets a class and a name, not the group, so moving
// a line to another helper changes only the order in which the types are added.
void RegisterLayoutNodes(Base::TypeRegistry& types) {
    types.Add<UiDataStorageNodeLayoutElement>("UiDataStorageNodeLayoutElement");
    types.Add<UiDataStorageNodeLayoutGroup>("UiDataStorageNodeLayoutGroup");
    types.Add<UiDataStorageNodeRadialLayoutGroup>("UiDataStorageNodeRadialLayoutGroup");
    types.Add<UiDataStorageNodeAspectRatioFitter>("UiDataStorageNodeAspectRatioFitter");
    types.Add<UiDataStorageNodeTransformInset>("UiDataStorageNodeTransformInset");
    types.Add<UiDataStorageNodeRectTransform>("UiDataStorageNodeRectTransform");
    types.Add<UiDataStorageNodeRectTransformFollower>("UiDataStorageNodeRectTransformFollower");
    types.Add<UiDataStorageNodeResizableLayoutElement>("UiDataStorageNodeResizableLayoutElement");
    types.Add<UiDataStorageNodeScreenPosition>("UiDataStorageNodeScreenPosition");
    types.Add<UiDataStorageNodeScreenRectangle>("UiDataStorageNodeScreenRectangle");
    types.Add<UiDataStorageNodeScreenPositionAndRotation>("UiDataStorageNodeScreenPositionAndRotation");
    types.Add<UiDataStorageNodeTransform>("UiDataStorageNodeTransform");
}

// Each class has its own line even where it derives from another one in the list, because Add is
// given just the one class and the one name.
void RegisterMediaNodes(Base::TypeRegistry& types) {
    types.Add<UiDataStorageNodeCanvas>("UiDataStorageNodeCanvas");
    types.Add<UiDataStorageNodeSortingGroup>("UiDataStorageNodeSortingGroup");
    types.Add<UiDataStorageNodeOutline>("UiDataStorageNodeOutline");
    types.Add<UiDataStorageNodeParticles>("UiDataStorageNodeParticles");
    types.Add<UiDataStorageNodeImage>("UiDataStorageNodeImage");
    types.Add<UiDataStorageNodeImageSequence>("UiDataStorageNodeImageSequence");
    // Base of UiDataStorageNodeImageUrl, and added ahead of it. Keep a base before its derived
    // classes when inserting lines in this group.
    types.Add<UiDataStorageNodeRawImage>("UiDataStorageNodeRawImage");
    types.Add<UiDataStorageNodeImageReference>("UiDataStorageNodeImageReference");
    types.Add<UiDataStorageNodeImageUrl>("UiDataStorageNodeImageUrl");
    types.Add<UiDataStorageNodeMaterial>("UiDataStorageNodeMaterial");
    // Declared in the header of the material node, so there is no include with the mesh's own name
    // to look for.
    types.Add<UiDataStorageNodeMesh>("UiDataStorageNodeMesh");
    types.Add<UiDataStorageNodeVideoPlayer>("UiDataStorageNodeVideoPlayer");
}

// The templates behind the enumeration and bitmask selectors have no line here. A template is not
// a type until it has its argument, so what gets added is a class that fixes it:
// UiDataStorageNodeEnable stands on the enumeration selector with EnableState.
void RegisterSelectorNodes(Base::TypeRegistry& types) {
    types.Add<UiDataStorageNodeEnable>("UiDataStorageNodeEnable");
    // This class is abstract, with three pure virtual methods, so the entry can describe the
    // fields shared by its subclasses but no object of exactly this type can exist.
    types.Add<UiDataStorageNodeSelector>("UiDataStorageNodeSelector");
    // The device, generic and index selectors are declared in the same header as their base.
    types.Add<UiDataStorageNodeSelectorDevice>("UiDataStorageNodeSelectorDevice");
    types.Add<UiDataStorageNodeSelectorGeneric>("UiDataStorageNodeSelectorGeneric");
    types.Add<UiDataStorageNodeSelectorIndex>("UiDataStorageNodeSelectorIndex");
    // Fixes the bitmask template to NavigationBarButtonId. Another set of flags needs a class of
    // its own and a line of its own.
    types.Add<UiDataStorageNodeSelectorNavigationBarBitmask>("UiDataStorageNodeSelectorNavigationBarBitmask");
    types.Add<UiDataStorageNodeSelectorToggle>("UiDataStorageNodeSelectorToggle");
    types.Add<UiDataStorageNodeSelectorNotch>("UiDataStorageNodeSelectorNotch");
    types.Add<UiDataStorageNodeSelectorQuadrant>("UiDataStorageNodeSelectorQuadrant");
}

// A new text node takes two edits in this source: the include of its header, unless a listed
// header already declares it, and a line in this list. Forgetting the line gives no compile error;
// the type is simply not among those that RegisterNodeTypes adds.
void RegisterTextNodes(Base::TypeRegistry& types) {
    types.Add<UiDataStorageNodeApplicationNameText>("UiDataStorageNodeApplicationNameText");
    types.Add<UiDataStorageNodeVersionText>("UiDataStorageNodeVersionText");
    types.Add<UiDataStorageNodeDateTime>("UiDataStorageNodeDateTime");
    types.Add<UiDataStorageNodeShortDate>("UiDataStorageNodeShortDate");
    types.Add<UiDataStorageNodeTimeSpanText>("UiDataStorageNodeTimeSpanText");
    types.Add<UiDataStorageNodeNumberText>("UiDataStorageNodeNumberText");
    types.Add<UiDataStorageNodeNumberCountText>("UiDataStorageNodeNumberCountText");
    types.Add<UiDataStorageNodeOrdinalNumber>("UiDataStorageNodeOrdinalNumber");
    types.Add<UiDataStorageNodeCount>("UiDataStorageNodeCount");
    types.Add<UiDataStorageNodeProgress>("UiDataStorageNodeProgress");
    types.Add<UiDataStorageNodeProgressNumber>("UiDataStorageNodeProgressNumber");
    types.Add<UiDataStorageNodeNumberCountProgress>("UiDataStorageNodeNumberCountProgress");
    types.Add<UiDataStorageNodeTextCommon>("UiDataStorageNodeTextCommon");
    types.Add<UiDataStorageNodeRawText>("UiDataStorageNodeRawText");
    types.Add<UiDataStorageNodeText>("UiDataStorageNodeText");
    types.Add<UiDataStorageNodeTimer>("UiDataStorageNodeTimer");
}

// Goes with the headers that lie directly in the nodes folder, while the other helpers go with its
// subfolders input, layout, media, selectors and text.
void RegisterStructureNodes(Base::TypeRegistry& types) {
    types.Add<UiDataStorageNodeAnimate>("UiDataStorageNodeAnimate");
    types.Add<UiDataStorageNodeAnimator>("UiDataStorageNodeAnimator");
    // Animation selectors refer to nodes of this type through the clip of their sound triggers.
    types.Add<UiDataStorageNodeAudioClip>("UiDataStorageNodeAudioClip");
    types.Add<UiDataStorageNodeCell>("UiDataStorageNodeCell");
    types.Add<UiDataStorageNodeListOrder>("UiDataStorageNodeListOrder");
    types.Add<UiDataStorageNodeList>("UiDataStorageNodeList");
    types.Add<UiDataStorageNodeOnboarding>("UiDataStorageNodeOnboarding");
    types.Add<UiDataStorageNodePanel>("UiDataStorageNodePanel");
    types.Add<UiDataStorageNodePrefab>("UiDataStorageNodePrefab");
    types.Add<UiDataStorageNodeParticlePrefab>("UiDataStorageNodeParticlePrefab");
    types.Add<UiDataStorageNodePrefabReference>("UiDataStorageNodePrefabReference");
}

}  // namespace

// The helpers run one after another on the same registry. If an Add throws, the exception passes
// straight through and the types added before it are not taken out again. A new helper has to be
// called from here as well, or its types are left out.
void RegisterNodeTypes(Base::TypeRegistry& types) {
    RegisterInputNodes(types);
    RegisterLayoutNodes(types);
    RegisterMediaNodes(types);
    RegisterSelectorNodes(types);
    RegisterTextNodes(types);
    RegisterStructureNodes(types);
}

}  // namespace Quorbit::Ui
