#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/data/balance/meta_data_storage_idle.h"
#include "template/economy/rows.h"

namespace Template {

/// The rows of the balance sheet that the idle economy reads. Each list is fetched from the sheet when it is first
/// asked for and then kept: the sheet does not change while the game runs, so a list never goes stale.
class BalanceRows {
public:
    using Sheet = std::function<Engine::Handle<Quorbit::DataManagement::DataStorage>()>;

    explicit BalanceRows(Sheet balanceSheet) : sheet(std::move(balanceSheet)) {}

    /// Throws InvalidOperationError unless the sheet has exactly one.
    const MetaDataStorageIdleGlobals& GetGlobals() const;
    const Rows<MetaDataStorageIdleAchievement>& GetAchievements() const { return Get(achievements); }
    const Rows<MetaDataStorageIdleWorld>& GetWorlds() const { return Get(worlds); }
    const Rows<MetaDataStorageIdleZone>& GetZones() const { return Get(zones); }
    const Rows<MetaDataStorageIdleHardCurrencyItem>& GetHardCurrencyItems() const { return Get(hardCurrencyItems); }
    const Rows<MetaDataStorageIdleNonConsumable>& GetNonConsumables() const { return Get(nonConsumables); }
    /// Those that are not disabled.
    const Rows<MetaDataStorageIdleIap>& GetIaps() const;
    /// The special offers that open an area.
    const Rows<MetaDataStorageIdleSpecialOffer>& GetAreaOffers() const;

private:
    template <class Row>
    using Cache = std::optional<Rows<Row>>;

    template <class Row>
    const Rows<Row>& Get(Cache<Row>& cache) const {
        if (!cache) cache = sheet()->GetDataStorage<Row>();
        return *cache;
    }

    Sheet sheet;
    mutable Engine::Handle<MetaDataStorageIdleGlobals> globals;
    mutable Cache<MetaDataStorageIdleAchievement> achievements;
    mutable Cache<MetaDataStorageIdleWorld> worlds;
    mutable Cache<MetaDataStorageIdleZone> zones;
    mutable Cache<MetaDataStorageIdleHardCurrencyItem> hardCurrencyItems;
    mutable Cache<MetaDataStorageIdleNonConsumable> nonConsumables;
    mutable Cache<MetaDataStorageIdleIap> iaps;
    mutable Cache<MetaDataStorageIdleSpecialOffer> areaOffers;
};

}  // namespace Template
