#include "game/world/buildings/upgrade.h"

#include "engine/core/game_object.h"

namespace Game {

void UpgradeLevel::Describe(Base::TypeBuilder<UpgradeLevel>& type) {
    type.Field("enableList", &UpgradeLevel::enableList).Field("disableList", &UpgradeLevel::disableList);
}

bool UpgradeLevel::Switch(bool on) const {
    for (const auto& object : enableList) {
        if (!object) return false;
        if (object->IsActiveSelf() != on) object->SetActive(on);
    }
    for (const auto& object : disableList) {
        if (!object) return false;
        if (object->IsActiveSelf() == on) object->SetActive(!on);
    }
    return true;
}

void Upgrade::Describe(Base::TypeBuilder<Upgrade>& type) {
    type.Field("upgradeLevels", &Upgrade::upgradeLevels)
        .Field("upgradeStartingCost", &Upgrade::upgradeStartingCost)
        .Field("upgradeCostMultiplier", &Upgrade::upgradeCostMultiplier);
}

float Upgrade::GetCost(int level) const {
    const float cost = upgradeCostMultiplier * static_cast<float>(level) * static_cast<float>(upgradeStartingCost);
    return cost > 0 ? cost : static_cast<float>(upgradeStartingCost);
}

}  // namespace Game
