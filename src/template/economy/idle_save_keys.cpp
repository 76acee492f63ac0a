/*
 * Builds the names under which the idle economy saves its values, and recognises the names of
 * balances. GetKey puts the prefix in front, GetWorldKey adds the world's suffix at the end, and
 * the other builders fit an area, zone, upgrade or item into one of those forms.
 */
#include "template/economy/idle_save_keys.h"

#include <fmt/format.h>

namespace Template {

std::string IdleSaveKeys::GetWorldSuffix(int world, const std::string* worldId) {
    return worldId ? *worldId : fmt::format("_{}", world);
}

bool IdleSaveKeys::IsBalanceKey(std::string_view prefix, std::string_view key) {
    // The underscore must follow directly, so a longer prefix that merely starts the same does not
    // match.
    if (!key.starts_with(prefix) || !key.substr(prefix.size()).starts_with('_')) return false;
    constexpr std::string_view Deferred = "Deferred";
    std::string_view id = key.substr(prefix.size() + 1);
    // Removes the marker so that "DeferredTokens" is tested just as "Tokens" is.
    if (id.starts_with(Deferred)) id.remove_prefix(Deferred.size());
    return id.starts_with("SoftCurrency") || id.starts_with("HardCurrency") || id.starts_with("Tokens");
}

std::string IdleSaveKeys::GetKey(std::string_view id) const {
    return fmt::format("{}_{}", prefix, id);
}

std::string IdleSaveKeys::GetWorldKey(std::string_view id) const {
    return GetKey(id) + worldSuffix;
}

std::string IdleSaveKeys::GetWorldKey(std::string_view id, std::string_view areaName) const {
    return GetWorldKey(fmt::format("{}_{}", id, areaName));
}

std::string IdleSaveKeys::GetWorldZoneKey(std::string_view id, int zone) const {
    // The zone follows the world's suffix: prefix "P", id "A", suffix "_2" and zone 3 give
    // "P_A_2_3".
    return fmt::format("{}_{}", GetWorldKey(id), zone);
}

// These three were built from full keys, so the prefix appears twice.

std::string IdleSaveKeys::GetZoneUnlockedKey(int zone) const {
    // For the same prefix, suffix and zone this gives "P_P_ZoneUnlocked_3_2".
    return GetWorldKey(GetKey(fmt::format("ZoneUnlocked_{}", zone)));
}

std::string IdleSaveKeys::GetAreaUnlockedKey(std::string_view areaName) const {
    return GetWorldKey(GetKey(fmt::format("AreaUnlocked__{}", areaName)));
}

std::string IdleSaveKeys::GetAreaUnlockedTimeKey(std::string_view areaName) const {
    return GetWorldKey(GetKey(fmt::format("AreaUnlockedTime__{}", areaName)));
}

std::string IdleSaveKeys::GetUpgradeLevelKey(std::string_view areaName, std::string_view upgradeId) const {
    // The fixed 0 fills the zone's place in the key.
    return GetWorldZoneKey(fmt::format("{}_{}", areaName, upgradeId), 0);
}

std::string IdleSaveKeys::GetHardCurrencyItemLevelKey(std::string_view itemId) const {
    return GetKey(fmt::format("HardCurrencyItemLevel_{}", itemId));
}

}  // namespace Template
