#pragma once

#include "framework/data/balance/idle_area_rows.h"
#include "framework/data/balance/idle_store_rows.h"
#include "framework/data/balance/idle_upgrade_rows.h"
#include "framework/data/balance/idle_world_rows.h"
#include "framework/data/sheets/sheet_kinds.h"

namespace Template {

class MetaDataStorageIdleAsset
    : public Quorbit::DataManagement::DataStorageAssetOf<MetaDataStorageNodeIdle,
                                                         Quorbit::DataManagement::MetaDataStorageAsset> {
public:
    std::vector<std::string> GetNamePrefixList() const override { return {"DataStorage", "MetaDataStorageIdle"}; }
};

/// The balance sheet: every number of the idle economy.
class MetaDataStorageIdle : public Quorbit::DataManagement::DataStorageOf<MetaDataStorageIdleAsset,
                                                                          Quorbit::DataManagement::MetaDataStorage> {
protected:
    /// Refuses a goal of unlocking an area that the sheet has no row for.
    void OnAfterDeserialise() override;
};

}  // namespace Template
