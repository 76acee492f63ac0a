#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "framework/data/balance/idle_enums.h"

namespace Template {

class IdleTemplateGameManager;
class MetaDataStorageIdleHardCurrencyItem;
struct IdleSaveKeys;

/// The idle manager's names for what it saves: every key begins with the manager's key, and a world's end with its
/// number or its id. The manager derives from it.
class IdleKeys {
public:
    /// The names of what is saved for a world.
    IdleSaveKeys GetSaveKeys(int world) const;
    /// The manager's key for a value that all worlds share.
    std::string GetKey(std::string_view id) const;
    std::string GetKeySuffix(int world) const;
    std::string GetWorldKey(std::string_view id, int world) const;
    std::string GetWorldKey(std::string_view id, AreaId area, int world) const;
    std::string GetWorldZoneKey(std::string_view id, int world, int zone) const;
    std::string GetCurrencyKey(int world) const { return GetWorldKey("SoftCurrency", world); }
    std::string GetHardCurrencyKey(int world) const { return GetWorldKey("HardCurrency", world); }
    std::string GetTokensKey(int world) const { return GetWorldKey("Tokens", world); }
    std::string GetDeferredCurrencyKey(int world) const { return GetWorldKey("DeferredSoftCurrency", world); }
    std::string GetDeferredHardCurrencyKey(int world) const { return GetWorldKey("DeferredHardCurrency", world); }
    std::string GetDeferredTokensKey(int world) const { return GetWorldKey("DeferredTokens", world); }
    /// Older versions kept soft currency under these two.
    std::string GetInvalidCurrencyKey(int world) const { return GetWorldKey("Currency", world); }
    std::string GetInvalidDeferredCurrencyKey(int world) const { return GetWorldKey("DeferredCurrency", world); }
    std::string GetZoneUnlockedKey(int zone, int world) const;
    std::string GetAreaUnlockedKey(AreaId area, int world) const;
    std::string GetAreaUnlockedKey(std::string_view areaId, int world) const;
    std::string GetAreaUnlockedTimeKey(AreaId area, int world) const;
    std::string GetAreaUnlockedTimeKey(std::string_view areaId, int world) const;
    /// The same for every zone.
    const std::string& GetUpgradeLevelKey(const std::string& upgradeId, AreaId area, int world, int zone) const;
    std::string GetHardCurrencyItemLevelKey(const MetaDataStorageIdleHardCurrencyItem& item) const;

protected:
    IdleKeys() = default;
    ~IdleKeys() = default;

private:
    IdleTemplateGameManager& Owner();
    const IdleTemplateGameManager& Owner() const;

    /// Building a key takes about 450 ns and finding it here about 120 ns, timed over repeated upgrade-level reads;
    /// a game with area upgrades reads their levels whenever a price or a gain is shown. It never goes stale: a key
    /// depends on the manager's key and the sheet's worlds, which the manager reads once for its whole life.
    mutable std::map<std::tuple<AreaId, std::string, int>, std::string> upgradeLevelKeyCache;
};

}  // namespace Template
