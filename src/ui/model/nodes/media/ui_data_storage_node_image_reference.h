#pragma once

#include "ui/model/nodes/asset_receiver.h"
#include "ui/model/nodes/media/ui_data_storage_node_image.h"
#include "ui/widgets/images/sprite_reference.h"

namespace Quorbit::Ui {

/// An image whose sprite is loaded by the name of a SpriteReference. Should that fail, the designed sprite shows.
class UiDataStorageNodeImageReference : public UiDataStorageNodeImage, public AssetReceiver<SpriteReference> {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeImageReference>& type);

    /// Cancels the load of any other name.
    virtual void SetReference(const std::string& assetName);
    void Unset();

    void OnShutdown() override;

    StringValue imageReference;

protected:
    void OnComplete(Engine::Handle<SpriteReference> spriteReference) override;
    void OnFailed(const IError&) override { Forget(); }
    void OnException(const std::exception_ptr&) override { Forget(); }

private:
    void Forget();
};

}  // namespace Quorbit::Ui
