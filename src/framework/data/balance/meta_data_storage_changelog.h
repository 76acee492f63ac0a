/*
 * Declares the changelog sheet in three layers: a row with a version and its text, the asset that
 * holds such rows, and the storage built on that asset.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/data/sheets/sheet_kinds.h"
#include "framework/utilities/values/version_number.h"

namespace Template {

/// What one version changed.
class MetaDataStorageNodeChangelog : public Quorbit::DataManagement::MetaDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageNodeChangelog>& type);

    std::string GetDisplayName(int index, const List& nodeList) const override;

    // Both getters return references into the row, so what they return is valid only as long as
    // the row is.
    const Quorbit::VersionNumber& GetVersion() const { return version; }
    const std::string& GetChanges() const { return changes; }

private:
    // Private, yet Describe can pass pointers to these members to the builder, because it is a
    // member of the class itself.
    Quorbit::VersionNumber version;
    std::string changes;
};

class MetaDataStorageChangelogAsset
    : public Quorbit::DataManagement::DataStorageAssetOf<MetaDataStorageNodeChangelog,
                                                         Quorbit::DataManagement::MetaDataStorageAsset> {
public:
    std::vector<std::string> GetNamePrefixList() const override { return {"DataStorage", "MetaDataStorageChangelog"}; }
};

/// The changes that the player is told of after an update.
class MetaDataStorageChangelog
    : public Quorbit::DataManagement::DataStorageOf<MetaDataStorageChangelogAsset,
                                                    Quorbit::DataManagement::MetaDataStorage> {};

}  // namespace Template
