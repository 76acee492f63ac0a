/*
 * Loads a sprite by asset name and puts it into the inherited sprite value. SetReference starts
 * the load, OnComplete stores its result, and Unset and OnShutdown cancel it.
 */
#include "ui/model/nodes/media/ui_data_storage_node_image_reference.h"

#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {

void UiDataStorageNodeImageReference::Describe(Base::TypeBuilder<UiDataStorageNodeImageReference>& type) {
    type.Extends<UiDataStorageNodeImage>().Field("imageReference", &UiDataStorageNodeImageReference::imageReference);
}

void UiDataStorageNodeImageReference::SetReference(const std::string& assetName) {
    // The same name again does nothing, even during its load. After a failure Forget has cleared
    // the name, so it can be tried again.
    if (imageReference.IsAssigned() && imageReference.GetValue() == assetName) return;
    imageReference.SetValue(assetName);
    StartLoad(*GetManager()->GetAssetManager(), assetName);
}

void UiDataStorageNodeImageReference::Unset() {
    // Cancelled before the values are cleared, so the load cannot fill them again.
    CancelLoad();
    Forget();
}

void UiDataStorageNodeImageReference::OnShutdown() {
    CancelLoad();
    UiDataStorageNodeImage::OnShutdown();
}

void UiDataStorageNodeImageReference::OnComplete(Engine::Handle<SpriteReference> spriteReference) {
    sprite.SetValue(spriteReference->sprite);
}

void UiDataStorageNodeImageReference::Forget() {
    sprite.Unset();
    imageReference.Unset();
}

}  // namespace Quorbit::Ui
