/*
 * Fills the caches that need more than a plain fetch: the single globals row, and two lists that
 * are filtered while being copied.
 */
#include "template/economy/balance_rows.h"

namespace Template {

const MetaDataStorageIdleGlobals& BalanceRows::GetGlobals() const {
    if (!globals) globals = sheet()->GetSingleDataStorage<MetaDataStorageIdleGlobals>();
    return *globals;
}

auto BalanceRows::GetIaps() const -> const Rows<MetaDataStorageIdleIap>& {
    if (!iaps) {
        // Creating the list before the loop marks it as fetched, even when no row passes the
        // filter.
        iaps.emplace();
        for (const auto& row : sheet()->GetDataStorage<MetaDataStorageIdleIap>())
            if (!row->disabled) iaps->push_back(row);
    }
    return *iaps;
}

auto BalanceRows::GetAreaOffers() const -> const Rows<MetaDataStorageIdleSpecialOffer>& {
    if (!areaOffers) {
        areaOffers.emplace();
        for (const auto& offer : sheet()->GetDataStorage<MetaDataStorageIdleSpecialOffer>())
            if (offer->GetUnlockArea()) areaOffers->push_back(offer);
    }
    return *areaOffers;
}

}  // namespace Template
