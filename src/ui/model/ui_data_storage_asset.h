#pragma once

#include "framework/data/sheets/data_storage_asset.h"
#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

/// The nodes of a panel, or those that several panels share. They are filed by the name of their class.
class UiDataStorageAsset : public DataManagement::DataStorageAssetOf<UiDataStorageNode>, public ISerialisationControl {
public:
    using Node = Engine::Handle<UiDataStorageNode>;

    static void Describe(Base::TypeBuilder<UiDataStorageAsset>& type);

    std::vector<std::string> GetNamePrefixList() const override;
    bool GetAllowPrefabReferences() const override { return globalData; }
    bool GetAllowNodeReferences() const { return globalData; }
    /// Whether, as a shared asset, it stays through the manager's deactivation.
    bool IsPersistent() const { return persistentData; }

    // A node's error ends either walk and passes on.
    virtual void Initialise(Engine::Handle<UiManager> ownerManager);
    virtual void Shutdown();
    /// None except between those two.
    Engine::Handle<UiManager> GetManager() const { return uiManager; }

    std::vector<Node> GetUiDataStorage() const { return GetDataStorageList<UiDataStorageNode>(); }

    /// Clones a node and initialises the copy. Recording it in the map and remapping it are up to the caller.
    Node AddNode(ReferenceMap& referenceMap, const Base::TypeInfo& nodeType, Node original,
                 const std::string& customIdentifier);
    template <class T>
    Engine::Handle<T> AddNode(ReferenceMap& referenceMap, Node original, const std::string& customIdentifier) {
        return AddNode(referenceMap, Base::TypeOf<T>(), original, customIdentifier).template Cast<T>();
    }

    /// Shuts the node down and destroys it. Throws KeyNotFoundError when nothing is filed under that type.
    void RemoveNode(const Base::TypeInfo& nodeType, Node node);

protected:
    void OnAfterDeserialise() override;

private:
    bool globalData = false;
    bool persistentData = false;
    Engine::Handle<UiManager> uiManager;
};

class UiConfigurationDataStorageAsset : public UiDataStorageAsset {};

}  // namespace Quorbit::Ui
