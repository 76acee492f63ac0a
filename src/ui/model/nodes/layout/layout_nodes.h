/*
 * Declares five layout nodes made of values and a static Describe, with no methods that act on the
 * values. They derive from the plain node side by side, so none inherits settings from another.
 */
#pragma once

#include "engine/canvas/anchors.h"
#include "engine/canvas/layout/aspect_mode.h"
#include "ui/model/ui_data_storage_node.h"
#include "ui/widgets/rect_transform_inset.h"

// Nodes that only carry settings to the component they are named after.

namespace Quorbit::Ui {

class UiDataStorageNodeLayoutElement : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeLayoutElement>& type);

    BooleanValue ignoreLayout;
    // Width and height are separate values in each pair, so one axis can be assigned while the
    // other is left unassigned.
    FloatValue minimumWidth;
    FloatValue minimumHeight;
    FloatValue preferredWidth;
    FloatValue preferredHeight;
    FloatValue flexibleWidth;
    FloatValue flexibleHeight;
    IntegerValue layoutPriority;
};

class UiDataStorageNodeLayoutGroup : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeLayoutGroup>& type);

    TextAnchorValue childAlignment;
};

// Not a kind of UiDataStorageNodeLayoutGroup, so code that takes that type does not accept this
// one.
class UiDataStorageNodeRadialLayoutGroup : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeRadialLayoutGroup>& type);

    FloatValue rotation;
};

class UiDataStorageNodeAspectRatioFitter : public UiDataStorageNode {
public:
    using AspectModeValue = EnumerationValue<Engine::AspectMode>;

    static void Describe(Base::TypeBuilder<UiDataStorageNodeAspectRatioFitter>& type);

    // Typed on the engine's own AspectMode, so the choices are the ones that enumeration defines.
    AspectModeValue aspectMode;
    FloatValue aspectRatio;
};

class UiDataStorageNodeTransformInset : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeTransformInset>& type);

    TransformInsetValue inset;
};

}  // namespace Quorbit::Ui
