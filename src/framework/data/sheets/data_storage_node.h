#pragma once

#include <string>
#include <vector>

#include "framework/runtime/objects/vantle_scriptable_object.h"

namespace Quorbit::DataManagement {

class DataStorageAsset;

/// One row of a data sheet.
class DataStorageNode : public VantleScriptableObject {
public:
    using List = std::vector<Engine::Handle<DataStorageNode>>;

    /// The group that the row is filed under: the name of its class, unless a kind of sheet says otherwise.
    virtual std::string GetStorageIdentifier() const;

    /// How tools should label the row, which is at `index` in its group.
    virtual std::string GetDisplayName(int index, const List& nodeList) const;
    virtual bool GetNicifyDisplayName() const { return false; }

    /// The sheet that the row belongs to.
    Engine::Handle<DataStorageAsset> asset;

protected:
    DataStorageNode() = default;
};

}  // namespace Quorbit::DataManagement
