#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "base/enum_names.h"
#include "engine/core/asset.h"
#include "framework/data/balance/idle_enums.h"
#include "template/economy/idle_upgrades.h"

namespace Engine {
class Sprite;
}

namespace Template {
// Named by the manager's alias, the name that messages about it give.
DESCRIBE_ENUM_NAMED(IdleUpgrades::UpgradeType, "IdleTemplateGameManager::UpgradeType", Capacity, Rate, Value, Speed,
                    BuggyCapacity, ReceptionistCapacity, CarParkCapacity, HardCurrencyMultiplier, Tournament,
                    Satisfaction)
}  // namespace Template

/// The sprite and colour of one upgrade item.
struct ActivityItemData : Engine::Asset {
    static void Describe(Base::TypeBuilder<ActivityItemData>& type);

    std::string ItemId;
    Engine::Handle<Engine::Sprite> itemSprite;
    Base::Color itemColor = Base::Color{1, 1, 1, 1};
};

/// Sprites per area, per upgrade item and per kind of upgrade.
struct BuildingsUiData : Engine::Asset {
    using AreaId = Template::AreaId;
    using UpgradeType = Template::IdleUpgrades::UpgradeType;

    struct BuildingUiData {
        static void Describe(Base::TypeBuilder<BuildingUiData>& type);

        Template::AreaId AreaId = Template::AreaId::Area_Null;
        std::vector<Engine::Handle<ActivityItemData>> activityItemDatas;
        Engine::Handle<Engine::Sprite> areaSprite;
    };

    struct UpgradeTypeWithSprites {
        static void Describe(Base::TypeBuilder<UpgradeTypeWithSprites>& type);

        UpgradeType upgradeType = UpgradeType::Capacity;
        Engine::Handle<Engine::Sprite> upgradeSprite;
    };

    static void Describe(Base::TypeBuilder<BuildingsUiData>& type);

    /// Each of these throws when nothing matches.
    const BuildingUiData& GetDataForArea(AreaId area) const;
    Engine::Handle<Engine::Sprite> GetSpriteForUpgradeType(UpgradeType type) const;
    /// Ids match ignoring case; every entry of the area is searched.
    Engine::Handle<ActivityItemData> GetDataForUpgrade(AreaId area, const std::string& upgradeId) const;

    std::vector<BuildingUiData> BuildingUiDatas;
    std::vector<UpgradeTypeWithSprites> upgradesTypeWithSprites;
};
