/*
 * Declares three nodes that carry screen placement as values and leave its use to others.
 */
#pragma once

#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

/// Where on the screen a widget goes, in pixels.
class UiDataStorageNodeScreenPosition : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeScreenPosition>& type);

    Vector3Value screenPosition;
};

// Also a position node, so it holds a point and a rectangle side by side.
class UiDataStorageNodeScreenRectangle : public UiDataStorageNodeScreenPosition {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeScreenRectangle>& type);

    RectangleValue screenRectangle;
};

// Separate from the position node, so changes to that class do not reach it.
class UiDataStorageNodeScreenPositionAndRotation : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeScreenPositionAndRotation>& type);

    Vector3Value screenPosition;
    FloatValue rotation;
};

}  // namespace Quorbit::Ui
