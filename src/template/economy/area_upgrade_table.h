#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/data/balance/idle_area_rows.h"

namespace Template {

/// The upgrades that each area offers, level by level, as the balance sheet gives them.
class AreaUpgradeTable {
public:
    using Level = Engine::Handle<Game::MetaDataStorageIdleAreaUpgrades>;

    struct Upgrade {
        std::string genericId;
        /// Never empty. An entry's cost is that of leaving its level.
        std::vector<Level> levels;

        int GetMaximumLevel() const { return static_cast<int>(levels.size()) - 1; }
        const Game::MetaDataStorageIdleAreaUpgrades& At(int level) const;
        /// The first level that is flagged as the starting one, or 0.
        int GetDefaultLevel() const;
        /// Where a world stands. `stored` reads the level saved for a world, or gives the fallback when there is
        /// none. Hard-currency levels are bought once for every world, so at one of those the shared world's counts.
        int GetLevel(int world, int sharedWorld, const std::function<int(int world, int fallback)>& stored) const;
    };

    /// Skips inactive rows. Throws ArgumentError for an area that is already there, or an upgrade whose rows are not
    /// consecutive.
    void Add(AreaId area, AreaClass areaClass, const std::vector<Level>& rows);

    /// In row order; empty for an area without upgrades.
    const std::vector<std::string>& GetIds(AreaId area) const;
    /// Null for an unknown pair.
    const Upgrade* Find(AreaId area, std::string_view upgradeId) const;
    /// Throws KeyNotFoundError for an unknown pair.
    const Upgrade& At(AreaId area, std::string_view upgradeId) const;

private:
    struct Area {
        AreaClass areaClass{};
        std::vector<std::string> ids;
        std::map<std::string, Upgrade, std::less<>> upgrades;
    };

    std::map<AreaId, Area> areas;
};

}  // namespace Template
