#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "framework/runtime/objects/vantle_scriptable_object.h"

namespace Quorbit::AssetManagement {

/// Which bundle holds each asset, by asset name.
class AssetBundleMapping : public VantleScriptableObject {
public:
    struct Value {
        static void Describe(Base::TypeBuilder<Value>& type);

        Value() = default;
        Value(std::string assetBundleName, std::string fileExtension)
            : bundleName(std::move(assetBundleName)), extension(std::move(fileExtension)) {}

        std::string bundleName;
        /// The asset's extension inside the bundle; empty for none.
        std::string extension;
    };

    static void Describe(Base::TypeBuilder<AssetBundleMapping>& type);

    const Base::OrderedMap<std::string, Value>& GetAssetBundleMapping() const { return assetBundleMapping; }
    Base::OrderedMap<std::string, Value>& GetAssetBundleMapping() { return assetBundleMapping; }

    /// Puts the map into its two lists, for writing.
    void OnBeforeSerialise();

protected:
    /// Throws InvalidOperationError when the two lists differ in length.
    void OnAfterDeserialise() override;

private:
    Base::OrderedMap<std::string, Value> assetBundleMapping;
    std::vector<std::string> keyList;
    std::vector<Value> valueList;
};

}  // namespace Quorbit::AssetManagement
