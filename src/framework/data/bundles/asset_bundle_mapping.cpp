#include "framework/data/bundles/asset_bundle_mapping.h"

namespace Quorbit::AssetManagement {

void AssetBundleMapping::Value::Describe(Base::TypeBuilder<Value>& type) {
    type.Field("bundleName", &Value::bundleName).Field("extension", &Value::extension);
}

void AssetBundleMapping::Describe(Base::TypeBuilder<AssetBundleMapping>& type) {
    type.Extends<VantleScriptableObject>()
        .Field("keyList", &AssetBundleMapping::keyList)
        .Field("valueList", &AssetBundleMapping::valueList);
}

void AssetBundleMapping::OnBeforeSerialise() {
    keyList = assetBundleMapping.GetKeys();
    valueList = assetBundleMapping.GetValues();
}

void AssetBundleMapping::OnAfterDeserialise() {
    VantleScriptableObject::OnAfterDeserialise();
    if (keyList.size() != valueList.size())
        throw Base::InvalidOperationError("Key and value lists do not match length");
    assetBundleMapping.Clear();
    for (std::size_t index = 0; index < keyList.size(); ++index)
        assetBundleMapping.Add(keyList[index], valueList[index]);
}

}  // namespace Quorbit::AssetManagement
