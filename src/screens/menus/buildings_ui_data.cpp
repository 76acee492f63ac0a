/*
 * Looks up sprites and item data in two lists held by an asset: one entry per area with its
 * upgrade items, and one per kind of upgrade. The lookups scan the lists in order, return the
 * first match and throw when there is none, so callers need no test for a missing entry but must
 * expect the exception.
 */
#include "screens/menus/buildings_ui_data.h"

#include <algorithm>

#include "base/errors.h"
#include "base/text.h"
#include "engine/canvas/sprite.h"

void ActivityItemData::Describe(Base::TypeBuilder<ActivityItemData>& type) {
    type.Extends<Engine::Asset>()
        .Field("ItemId", &ActivityItemData::ItemId)
        .Field("itemSprite", &ActivityItemData::itemSprite)
        .Field("itemColor", &ActivityItemData::itemColor);
}

void BuildingsUiData::BuildingUiData::Describe(Base::TypeBuilder<BuildingUiData>& type) {
    type.Field("AreaId", &BuildingUiData::AreaId)
        .Field("activityItemDatas", &BuildingUiData::activityItemDatas)
        .Field("areaSprite", &BuildingUiData::areaSprite);
}

void BuildingsUiData::UpgradeTypeWithSprites::Describe(Base::TypeBuilder<UpgradeTypeWithSprites>& type) {
    type.Field("upgradeType", &UpgradeTypeWithSprites::upgradeType)
        .Field("upgradeSprite", &UpgradeTypeWithSprites::upgradeSprite);
}

void BuildingsUiData::Describe(Base::TypeBuilder<BuildingsUiData>& type) {
    type.Extends<Engine::Asset>()
        .Field("BuildingUiDatas", &BuildingsUiData::BuildingUiDatas)
        .Field("upgradesTypeWithSprites", &BuildingsUiData::upgradesTypeWithSprites);
}

// Returns a reference into the list, so it stays valid only while BuildingUiDatas is not changed.
auto BuildingsUiData::GetDataForArea(AreaId area) const -> const BuildingUiData& {
    const auto found = std::ranges::find(BuildingUiDatas, area, &BuildingUiData::AreaId);
    if (found == BuildingUiDatas.end()) throw Base::KeyNotFoundError("No Data for area {}", Base::NameOf(area));
    return *found;
}

Engine::Handle<Engine::Sprite> BuildingsUiData::GetSpriteForUpgradeType(UpgradeType upgradeType) const {
    const auto found = std::ranges::find(upgradesTypeWithSprites, upgradeType, &UpgradeTypeWithSprites::upgradeType);
    if (found == upgradesTypeWithSprites.end()) {
        throw Base::KeyNotFoundError("No Data for upgrade type {}", Base::NameOf(upgradeType));
    }
    // An entry that matches but has no sprite set returns its empty handle; the throw covers just
    // the missing entry.
    return found->upgradeSprite;
}

Engine::Handle<ActivityItemData> BuildingsUiData::GetDataForUpgrade(AreaId area, const std::string& upgradeId) const {
    for (const auto& entry : BuildingUiDatas) {
        // Goes on past entries without a match, so an area listed twice has both its item lists
        // searched, whereas GetDataForArea stops at the first.
        if (entry.AreaId != area) continue;
        for (const auto& item : entry.activityItemDatas) {
            // Empty item slots are skipped.
            if (item && Base::EqualsIgnoringCase(item->ItemId, upgradeId)) return item;
        }
    }
    throw Base::KeyNotFoundError("No Data for {} with the upgrade Id {}", Base::NameOf(area), upgradeId);
}
