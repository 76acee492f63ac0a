#include <fmt/format.h>

#include "template/economy/idle_template_game_manager.h"

// Players' saves hold these keys, doubled prefixes and all: none of them may change.
namespace Template {

std::string IdleTemplateGameManager::GetKey(std::string_view id) const {
    return fmt::format("{}_{}", GetGameManagerKey(), id);
}

std::string IdleTemplateGameManager::GetKeySuffix(int world) const {
    return GetGlobals().useWorldId && world < GetWorldCount() ? GetWorld(world).id : fmt::format("_{}", world);
}

std::string IdleTemplateGameManager::GetWorldKey(std::string_view id, int world) const {
    return GetKey(id) + GetKeySuffix(world);
}

std::string IdleTemplateGameManager::GetWorldKey(std::string_view id, AreaId area, int world) const {
    return GetWorldKey(fmt::format("{}_{}", id, Base::NameOf(area)), world);
}

std::string IdleTemplateGameManager::GetWorldZoneKey(std::string_view id, int world, int zone) const {
    return fmt::format("{}_{}", GetWorldKey(id, world), zone);
}

std::string IdleTemplateGameManager::GetZoneUnlockedKey(int zone, int world) const {
    return GetWorldKey(GetKey(fmt::format("ZoneUnlocked_{}", zone)), world);
}

std::string IdleTemplateGameManager::GetAreaUnlockedKey(AreaId area, int world) const {
    return GetAreaUnlockedKey(Base::NameOf(area), world);
}

std::string IdleTemplateGameManager::GetAreaUnlockedKey(std::string_view areaId, int world) const {
    return GetWorldKey(GetKey(fmt::format("AreaUnlocked__{}", areaId)), world);
}

std::string IdleTemplateGameManager::GetAreaUnlockedTimeKey(AreaId area, int world) const {
    return GetAreaUnlockedTimeKey(Base::NameOf(area), world);
}

std::string IdleTemplateGameManager::GetAreaUnlockedTimeKey(std::string_view areaId, int world) const {
    return GetWorldKey(GetKey(fmt::format("AreaUnlockedTime__{}", areaId)), world);
}

const std::string& IdleTemplateGameManager::GetUpgradeLevelKey(const std::string& upgradeId, AreaId area, int world,
                                                               int) const {
    const auto [entry, isNew] = upgradeLevelKeyCache.try_emplace({area, upgradeId, world});
    if (isNew) entry->second = GetWorldZoneKey(fmt::format("{}_{}", Base::NameOf(area), upgradeId), world, 0);
    return entry->second;
}

std::string IdleTemplateGameManager::GetHardCurrencyItemLevelKey(const HardCurrencyItem& item) const {
    return GetKey("HardCurrencyItemLevel_" + item.id);
}

}  // namespace Template
