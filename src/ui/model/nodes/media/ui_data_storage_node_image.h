/*
 * Declares three sibling picture nodes that differ in their source: one sprite, an array of
 * sprites or a texture.
 */
#pragma once

#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

class UiDataStorageNodeImage : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeImage>& type);

    SpriteValue sprite;
    ColourValue colour;
    /// Draws the disabled look.
    BooleanValue disabled;
    MaterialValue material;
    FloatValue fillAmount;
};

/// A flip book.
class UiDataStorageNodeImageSequence : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeImageSequence>& type);

    // The frames that index refers to, held as one value, so they are replaced together.
    SpriteArrayValue spriteArray;
    ColourValue colour;
    BooleanValue disabled;
    FloatValue speed;
    /// The frame to show.
    IntegerValue index;
};

// Has no colour or disabled value, unlike the two sprite nodes.
class UiDataStorageNodeRawImage : public UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeRawImage>& type);

    TextureValue texture;
};

}  // namespace Quorbit::Ui
