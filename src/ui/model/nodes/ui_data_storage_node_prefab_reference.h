/*
 * A node that keeps an object template's name in a slot, receives the outcome of its load through
 * three protected callbacks, and has an event that carries a handle to the object.
 */
#pragma once

#include "ui/model/nodes/asset_receiver.h"
#include "ui/model/nodes/ui_data_storage_node_prefab.h"

namespace Quorbit::Ui {

/// Loads its object template by name.
class UiDataStorageNodePrefabReference : public UiDataStorageNodePrefab, public AssetReceiver<Engine::GameObject> {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodePrefabReference>& type);

    /// Cancels the load of any other name.
    virtual void SetReference(const std::string& assetName);

    // The node's base shutdown raises shutdownEvent, so it is called last.
    void OnShutdown() override;

    StringValue prefabReference;
    Base::Event<Engine::Handle<Engine::GameObject>> onLoaded;

protected:
    void OnComplete(Engine::Handle<Engine::GameObject> loaded) override;
    void OnFailed(const IError& error) override;
    void OnException(const std::exception_ptr& exception) override;
};

}  // namespace Quorbit::Ui
