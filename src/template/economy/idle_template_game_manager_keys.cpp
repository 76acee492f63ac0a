/*
 * Builds the names under which the economy is saved, by handing IdleSaveKeys a common prefix and a
 * suffix for the world. Keys made with an empty suffix are the same in every world. The overloads
 * that take an area turn it into its name first, so both forms lead to the same key. Saved
 * progress is found again only while these strings stay the same.
 */
#include "template/economy/idle_save_keys.h"
#include "template/economy/idle_template_game_manager.h"

namespace Template {

IdleSaveKeys IdleTemplateGameManager::GetSaveKeys(int world) const {
    return {GetGameManagerKey(), GetKeySuffix(world)};
}

std::string IdleTemplateGameManager::GetKey(std::string_view id) const {
    return IdleSaveKeys{GetGameManagerKey(), {}}.GetKey(id);
}

std::string IdleTemplateGameManager::GetKeySuffix(int world) const {
    // A world past the end of the list gets no id. GetWorld would fall back to the first world for
    // it, and the two would then share their keys.
    const bool hasId = GetGlobals().useWorldId && world < GetWorldCount();
    return IdleSaveKeys::GetWorldSuffix(world, hasId ? &GetWorld(world).id : nullptr);
}

std::string IdleTemplateGameManager::GetWorldKey(std::string_view id, int world) const {
    return GetSaveKeys(world).GetWorldKey(id);
}

std::string IdleTemplateGameManager::GetWorldKey(std::string_view id, AreaId area, int world) const {
    return GetSaveKeys(world).GetWorldKey(id, Base::NameOf(area));
}

std::string IdleTemplateGameManager::GetWorldZoneKey(std::string_view id, int world, int zone) const {
    return GetSaveKeys(world).GetWorldZoneKey(id, zone);
}

std::string IdleTemplateGameManager::GetZoneUnlockedKey(int zone, int world) const {
    return GetSaveKeys(world).GetZoneUnlockedKey(zone);
}

std::string IdleTemplateGameManager::GetAreaUnlockedKey(AreaId area, int world) const {
    return GetAreaUnlockedKey(Base::NameOf(area), world);
}

// GetAreaUnlocked reads this key and the unlock methods write it, so both sides must pass the same
// world.
std::string IdleTemplateGameManager::GetAreaUnlockedKey(std::string_view areaId, int world) const {
    return GetSaveKeys(world).GetAreaUnlockedKey(areaId);
}

std::string IdleTemplateGameManager::GetAreaUnlockedTimeKey(AreaId area, int world) const {
    return GetAreaUnlockedTimeKey(Base::NameOf(area), world);
}

std::string IdleTemplateGameManager::GetAreaUnlockedTimeKey(std::string_view areaId, int world) const {
    return GetSaveKeys(world).GetAreaUnlockedTimeKey(areaId);
}

// Upgrade levels are looked up often, as in the sums over an area's upgrades, so each key is built
// once and then served from the cache. The unnamed last parameter has no effect on the key.
const std::string& IdleTemplateGameManager::GetUpgradeLevelKey(const std::string& upgradeId, AreaId area, int world,
                                                               int) const {
    // Inserts an empty string when the key is new, which the next line fills in. A later change to
    // the world's suffix would not reach entries already cached.
    const auto [entry, isNew] = upgradeLevelKeyCache.try_emplace({area, upgradeId, world});
    if (isNew) entry->second = GetSaveKeys(world).GetUpgradeLevelKey(Base::NameOf(area), upgradeId);
    return entry->second;
}

// Has no world part, so an item keeps one level across all worlds.
std::string IdleTemplateGameManager::GetHardCurrencyItemLevelKey(const HardCurrencyItem& item) const {
    return IdleSaveKeys{GetGameManagerKey(), {}}.GetHardCurrencyItemLevelKey(item.id);
}

}  // namespace Template
