/*
 * Builds the names that the manager's values are saved under and leaves their format to
 * IdleSaveKeys. World-specific names go through GetSaveKeys, which pairs the manager's key with
 * the world's suffix, while names shared by all worlds use an empty suffix. Only upgrade level
 * keys are cached; the others are built on each call.
 */
#include "template/economy/idle_keys.h"

#include "template/economy/idle_save_keys.h"
#include "template/economy/idle_template_game_manager.h"

namespace Template {

IdleTemplateGameManager& IdleKeys::Owner() {
    return static_cast<IdleTemplateGameManager&>(*this);
}

const IdleTemplateGameManager& IdleKeys::Owner() const {
    return static_cast<const IdleTemplateGameManager&>(*this);
}

IdleSaveKeys IdleKeys::GetSaveKeys(int world) const {
    return {Owner().GetGameManagerKey(), GetKeySuffix(world)};
}

std::string IdleKeys::GetKey(std::string_view id) const {
    return IdleSaveKeys{Owner().GetGameManagerKey(), {}}.GetKey(id);
}

std::string IdleKeys::GetKeySuffix(int world) const {
    const auto& manager = Owner();
    // A world at or past the sheet's count has no row to take an id from, so it gets null and its
    // number serves instead.
    const bool hasId = manager.GetGlobals().useWorldId && world < manager.GetWorldCount();
    return IdleSaveKeys::GetWorldSuffix(world, hasId ? &manager.GetWorld(world).id : nullptr);
}

std::string IdleKeys::GetWorldKey(std::string_view id, int world) const {
    return GetSaveKeys(world).GetWorldKey(id);
}

std::string IdleKeys::GetWorldKey(std::string_view id, AreaId area, int world) const {
    return GetSaveKeys(world).GetWorldKey(id, Base::NameOf(area));
}

std::string IdleKeys::GetWorldZoneKey(std::string_view id, int world, int zone) const {
    return GetSaveKeys(world).GetWorldZoneKey(id, zone);
}

std::string IdleKeys::GetZoneUnlockedKey(int zone, int world) const {
    return GetSaveKeys(world).GetZoneUnlockedKey(zone);
}

std::string IdleKeys::GetAreaUnlockedKey(AreaId area, int world) const {
    return GetAreaUnlockedKey(Base::NameOf(area), world);
}

std::string IdleKeys::GetAreaUnlockedKey(std::string_view areaId, int world) const {
    return GetSaveKeys(world).GetAreaUnlockedKey(areaId);
}

std::string IdleKeys::GetAreaUnlockedTimeKey(AreaId area, int world) const {
    return GetAreaUnlockedTimeKey(Base::NameOf(area), world);
}

std::string IdleKeys::GetAreaUnlockedTimeKey(std::string_view areaId, int world) const {
    return GetSaveKeys(world).GetAreaUnlockedTimeKey(areaId);
}

const std::string& IdleKeys::GetUpgradeLevelKey(const std::string& upgradeId, AreaId area, int world, int) const {
    // One lookup covers hit and miss: a new entry goes in empty and is filled on the next line.
    // Map nodes never move, so a returned reference stays valid while further keys are added.
    const auto [entry, isNew] = upgradeLevelKeyCache.try_emplace({area, upgradeId, world});
    if (isNew) entry->second = GetSaveKeys(world).GetUpgradeLevelKey(Base::NameOf(area), upgradeId);
    return entry->second;
}

std::string IdleKeys::GetHardCurrencyItemLevelKey(const MetaDataStorageIdleHardCurrencyItem& item) const {
    // The empty suffix gives an item one level for all worlds.
    return IdleSaveKeys{Owner().GetGameManagerKey(), {}}.GetHardCurrencyItemLevelKey(item.id);
}

}  // namespace Template
