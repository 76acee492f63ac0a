/*
 * Groups the balance rows of each area into upgrades, and answers which level a world has reached.
 * Add turns one area's rows into ids in row order plus a map of upgrades; the lookups then read
 * that. A level is a position among the active rows, so leaving out an inactive row moves the
 * later ones down by one.
 */
#include "template/economy/area_upgrade_table.h"

#include <algorithm>

#include "base/errors.h"

namespace Template {

const Game::MetaDataStorageIdleAreaUpgrades& AreaUpgradeTable::Upgrade::At(int level) const {
    if (level < 0 || level > GetMaximumLevel()) throw Base::ArgumentOutOfRangeError("There is no level {}", level);
    return *levels[static_cast<std::size_t>(level)];
}

int AreaUpgradeTable::Upgrade::GetDefaultLevel() const {
    const auto found = std::ranges::find_if(levels, [](const Level& level) { return level->isDefaultState; });
    return found == levels.end() ? 0 : static_cast<int>(found - levels.begin());
}

int AreaUpgradeTable::Upgrade::GetLevel(int world, int sharedWorld, const std::function<int(int, int)>& stored) const {
    const int fallback = GetDefaultLevel();
    const auto capped = [&](int storedWorld) {
        // The saved number may lie outside the present rows. With four levels, a stored 7 becomes
        // 3; if level 3 costs hard currency and the shared world has 2 stored, the result is 2.
        return std::clamp(stored(storedWorld, fallback), 0, GetMaximumLevel());
    };
    const int level = capped(world);
    return At(level).isHardCurrencyCost ? capped(sharedWorld) : level;
}

void AreaUpgradeTable::Add(AreaId area, AreaClass areaClass, const std::vector<Level>& rows) {
    if (areas.contains(area)) throw Base::ArgumentError("{} already has its upgrades", Base::NameOf(area));

    // Built aside and stored last, so an exception leaves the table as it was.
    Area added;
    added.areaClass = areaClass;
    for (const Level& row : rows) {
        if (!row->isActiveLevel) continue;
        // A change of id starts a new upgrade. Rows A, A, B give the ids A and B; in A, B, A the
        // third row starts A again, emplace refuses it, and Add throws.
        if (added.ids.empty() || added.ids.back() != row->itemId) {
            const bool isNew = added.upgrades.emplace(row->itemId, Upgrade{row->genericItemId, {}}).second;
            if (!isNew) throw Base::ArgumentError("The levels of the upgrade '{}' are not consecutive", row->itemId);
            added.ids.push_back(row->itemId);
        }
        added.upgrades.at(row->itemId).levels.push_back(row);
    }
    areas.emplace(area, std::move(added));
}

const std::vector<std::string>& AreaUpgradeTable::GetIds(AreaId area) const {
    // Static, because the method returns a reference that has to outlive the call.
    static const std::vector<std::string> none;
    const auto found = areas.find(area);
    return found == areas.end() ? none : found->second.ids;
}

const AreaUpgradeTable::Upgrade* AreaUpgradeTable::Find(AreaId area, std::string_view upgradeId) const {
    const auto found = areas.find(area);
    if (found == areas.end()) return nullptr;
    const auto upgrade = found->second.upgrades.find(upgradeId);
    // Map entries do not move when others are added, so the pointer survives later calls of Add.
    return upgrade == found->second.upgrades.end() ? nullptr : &upgrade->second;
}

const AreaUpgradeTable::Upgrade& AreaUpgradeTable::At(AreaId area, std::string_view upgradeId) const {
    if (const Upgrade* upgrade = Find(area, upgradeId)) return *upgrade;
    throw Base::KeyNotFoundError("{} has no upgrade '{}'", Base::NameOf(area), upgradeId);
}

}  // namespace Template
