/*
 * Enters the shared value nodes in the type registry, one Add per class, pairing the class with a
 * name. The concrete node classes of shared_value_nodes.h are entered here, together with the
 * localisation node from its own header. The engine and platform headers are included because
 * slot_types.h merely forward declares such types as Font, Sprite and VideoClip. A new shared node
 * class needs a line of its own to be registered by this function.
 */
#include "ui/model/values/register_types.h"

#include "base/type_registry.h"
#include "engine/canvas/anchors.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/text_style.h"
#include "platform/video/video_player.h"
#include "ui/model/values/localisation_value.h"
#include "ui/model/values/shared_value_nodes.h"

namespace Quorbit::Ui {

void RegisterValueTypes(Base::TypeRegistry& types) {
    // The name is a literal, so renaming a class leaves the registered name as it was until the
    // text is changed too.
    types.Add<UiDataStorageNodeBooleanValue>("UiDataStorageNodeBooleanValue");
    types.Add<UiDataStorageNodeIntegerValue>("UiDataStorageNodeIntegerValue");
    types.Add<UiDataStorageNodeFloatValue>("UiDataStorageNodeFloatValue");
    types.Add<UiDataStorageNodeColourValue>("UiDataStorageNodeColourValue");
    types.Add<UiDataStorageNodeRectangleValue>("UiDataStorageNodeRectangleValue");
    types.Add<UiDataStorageNodeVector2Value>("UiDataStorageNodeVector2Value");
    types.Add<UiDataStorageNodeVector3Value>("UiDataStorageNodeVector3Value");
    types.Add<UiDataStorageNodeStringBoolPairValue>("UiDataStorageNodeStringBoolPairValue");
    types.Add<UiDataStorageNodeStringIntPairValue>("UiDataStorageNodeStringIntPairValue");
    types.Add<UiDataStorageNodeStringFloatPairValue>("UiDataStorageNodeStringFloatPairValue");
    types.Add<UiDataStorageNodeRectTransformChildValue>("UiDataStorageNodeRectTransformChildValue");
    types.Add<UiDataStorageNodeRectTransformValue>("UiDataStorageNodeRectTransformValue");
    types.Add<UiDataStorageNodeTransformInsetValue>("UiDataStorageNodeTransformInsetValue");
    types.Add<UiDataStorageNodeCacheUrlValue>("UiDataStorageNodeCacheUrlValue");
    types.Add<UiDataStorageNodeSpriteValue>("UiDataStorageNodeSpriteValue");
    types.Add<UiDataStorageNodeSpriteArrayValue>("UiDataStorageNodeSpriteArrayValue");
    types.Add<UiDataStorageNodeTextureValue>("UiDataStorageNodeTextureValue");
    types.Add<UiDataStorageNodeMaterialValue>("UiDataStorageNodeMaterialValue");
    types.Add<UiDataStorageNodePrefabValue>("UiDataStorageNodePrefabValue");
    types.Add<UiDataStorageNodeFontValue>("UiDataStorageNodeFontValue");
    // Holds the same value type as UiDataStorageNodeFontValue but is a class of its own, so it
    // needs its own entry and name.
    types.Add<UiDataStorageNodeLettrixFontValue>("UiDataStorageNodeLettrixFontValue");
    types.Add<UiDataStorageNodeVideoClipValue>("UiDataStorageNodeVideoClipValue");
    types.Add<UiDataStorageNodeInputContentTypeValue>("UiDataStorageNodeInputContentTypeValue");
    types.Add<UiDataStorageNodeFontStyleValue>("UiDataStorageNodeFontStyleValue");
    types.Add<UiDataStorageNodeLettrixFontStyleValue>("UiDataStorageNodeLettrixFontStyleValue");
    types.Add<UiDataStorageNodeTextAnchorValue>("UiDataStorageNodeTextAnchorValue");
    types.Add<UiDataStorageNodeAspectModeValue>("UiDataStorageNodeAspectModeValue");
    // UiDataStorageNodeTextSourceOf, the template under the string, constant string and
    // localisation nodes, is not entered itself.
    types.Add<UiDataStorageNodeStringValue>("UiDataStorageNodeStringValue");
    types.Add<UiDataStorageNodeConstantStringValue>("UiDataStorageNodeConstantStringValue");
    types.Add<UiDataStorageNodeLocalisedColourValue>("UiDataStorageNodeLocalisedColourValue");
    types.Add<UiDataStorageNodeLocalisationValue>("UiDataStorageNodeLocalisationValue");
}

}  // namespace Quorbit::Ui
