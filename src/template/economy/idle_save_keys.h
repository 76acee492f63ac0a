#pragma once

#include <string>
#include <string_view>

namespace Template {

/// How the idle economy names what it saves, for one world. Players' saves hold these names, doubled prefixes and
/// all: none of them may change.
struct IdleSaveKeys {
    /// "_" and the world's number, or the world's id as it stands.
    static std::string GetWorldSuffix(int world, const std::string* worldId);
    /// Whether the key is that of a balance (soft currency, hard currency or tokens), or of the part of one that is
    /// held back, of some world, without knowing the worlds. The levels of hard-currency items share the start, and
    /// are never a real number either.
    static bool IsBalanceKey(std::string_view prefix, std::string_view key);

    /// Such as "IdleGameManager".
    std::string prefix;
    std::string worldSuffix;

    /// For a value that all worlds share.
    std::string GetKey(std::string_view id) const;
    std::string GetWorldKey(std::string_view id) const;
    std::string GetWorldKey(std::string_view id, std::string_view areaName) const;
    std::string GetWorldZoneKey(std::string_view id, int zone) const;
    std::string GetZoneUnlockedKey(int zone) const;
    std::string GetAreaUnlockedKey(std::string_view areaName) const;
    std::string GetAreaUnlockedTimeKey(std::string_view areaName) const;
    /// The same for every zone.
    std::string GetUpgradeLevelKey(std::string_view areaName, std::string_view upgradeId) const;
    std::string GetHardCurrencyItemLevelKey(std::string_view itemId) const;
};

}  // namespace Template
