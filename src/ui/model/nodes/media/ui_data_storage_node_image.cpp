/*
 * Describes the fields of three picture nodes: a single sprite, a sequence of sprites and a plain
 * texture. The three are siblings, so a field they have in common is described once for each.
 */
#include "ui/model/nodes/media/ui_data_storage_node_image.h"

#include "engine/canvas/sprite.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace Quorbit::Ui {

void UiDataStorageNodeImage::Describe(Base::TypeBuilder<UiDataStorageNodeImage>& type) {
    using Self = UiDataStorageNodeImage;
    type.Extends<UiDataStorageNode>()
        .Field("sprite", &Self::sprite)
        .Field("colour", &Self::colour)
        .Field("disabled", &Self::disabled)
        .Field("material", &Self::material)
        .Field("fillAmount", &Self::fillAmount);
}

// Extends the plain node and not the image node, which is why colour and disabled appear again and
// material and fillAmount do not.
void UiDataStorageNodeImageSequence::Describe(Base::TypeBuilder<UiDataStorageNodeImageSequence>& type) {
    using Self = UiDataStorageNodeImageSequence;
    type.Extends<UiDataStorageNode>()
        .Field("spriteArray", &Self::spriteArray)
        .Field("colour", &Self::colour)
        .Field("disabled", &Self::disabled)
        .Field("speed", &Self::speed)
        .Field("index", &Self::index);
}

void UiDataStorageNodeRawImage::Describe(Base::TypeBuilder<UiDataStorageNodeRawImage>& type) {
    type.Extends<UiDataStorageNode>().Field("texture", &UiDataStorageNodeRawImage::texture);
}

}  // namespace Quorbit::Ui
