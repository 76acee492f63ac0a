#pragma once

#include "framework/data/sheets/sheet_rows.h"

namespace Template {

/// A row of the balance sheet. Rows do not change while the game runs.
class MetaDataStorageNodeIdle : public Quorbit::DataManagement::MetaDataStorageNode {
protected:
    MetaDataStorageNodeIdle() = default;
};

}  // namespace Template
