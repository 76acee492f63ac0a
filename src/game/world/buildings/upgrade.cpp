/*
 * Shows an upgrade level by switching its two lists of objects, and works out what levels cost. A
 * level can be switched directly, or several can be noted into one list of states that Apply then
 * carries out in a single pass.
 */
#include "game/world/buildings/upgrade.h"

#include <algorithm>
#include <limits>

#include "base/field_range.h"
#include "engine/core/game_object.h"

namespace Game {

void UpgradeLevel::Describe(Base::TypeBuilder<UpgradeLevel>& type) {
    type.Field("enableList", &UpgradeLevel::enableList).Field("disableList", &UpgradeLevel::disableList);
}

bool UpgradeLevel::Switch(bool on) const {
    for (const auto& object : enableList) {
        // Objects before the missing one stay switched; nothing is rolled back.
        if (!object) return false;
        if (object->IsActiveSelf() != on) object->SetActive(on);
    }
    for (const auto& object : disableList) {
        if (!object) return false;
        if (object->IsActiveSelf() == on) object->SetActive(!on);
    }
    return true;
}

bool UpgradeLevel::Note(bool on, ObjectStates& states) const {
    const auto note = [&states](const Engine::Handle<Engine::GameObject>& object, bool active) {
        if (!object) return false;
        // Dropping the earlier entry keeps one per object, placed by its latest note. An object
        // that one level turns on and the next turns off is only ever switched off by Apply.
        std::erase_if(states, [&object](const auto& state) { return state.first == object; });
        states.emplace_back(object, active);
        return true;
    };
    return std::ranges::all_of(enableList, [&](const auto& object) { return note(object, on); }) &&
           std::ranges::all_of(disableList, [&](const auto& object) { return note(object, !on); });
}

void UpgradeLevel::Apply(const ObjectStates& states) {
    for (const auto& [object, on] : states) {
        if (object->IsActiveSelf() != on) object->SetActive(on);
    }
}

void Upgrade::Describe(Base::TypeBuilder<Upgrade>& type) {
    type.Field("upgradeLevels", &Upgrade::upgradeLevels)
        // Bounds that keep every price a finite number that the popup can show.
        .Field("upgradeStartingCost", &Upgrade::upgradeStartingCost, Base::InRange(0, std::numeric_limits<int>::max()))
        .Field("upgradeCostMultiplier", &Upgrade::upgradeCostMultiplier, Base::InRange(-1e6, 1e6));
}

float Upgrade::GetCost(int level) const {
    // With a starting cost of 100 and a multiplier of 1.5, levels 0 to 3 cost 100, 150, 300 and
    // 450. Level 0 makes the product zero, so it falls back to the starting cost, as a negative
    // product does.
    const float cost = upgradeCostMultiplier * static_cast<float>(level) * static_cast<float>(upgradeStartingCost);
    return cost > 0 ? cost : static_cast<float>(upgradeStartingCost);
}

}  // namespace Game
