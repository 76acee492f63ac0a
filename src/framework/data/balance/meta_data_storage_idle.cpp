/*
 * Checks the balance sheet once it has been read: it first gathers the areas that have a row, then
 * throws at the first unlock goal whose area is not among them.
 */
#include "framework/data/balance/meta_data_storage_idle.h"

#include <algorithm>

#include "base/errors.h"

namespace Template {

void MetaDataStorageIdle::OnAfterDeserialise() {
    DataStorageOf::OnAfterDeserialise();
    const auto sheet = GetAsset();
    if (!sheet) return;
    // The rows as they were written, which an inline sheet has not yet grouped.
    std::vector<AreaId> areas;
    for (const auto& part : sheet->GetParts()) {
        if (const auto row = part.As<Game::MetaDataStorageIdleAreasList>()) areas.push_back(row->areaId);
    }
    int index = 0;
    for (const auto& part : sheet->GetParts()) {
        const auto goal = part.As<MetaDataStorageIdleAchievement>();
        // The type must match exactly, so a row of a derived class is neither checked nor counted.
        if (!goal || &goal->GetType() != &Base::TypeOf<MetaDataStorageIdleAchievement>()) continue;
        if (goal->condition == Game::AchievementCondition::Unlock &&
            std::ranges::find(areas, goal->areaID) == areas.end()) {
            throw Base::FormatError("field 'asset': field 'rows': {} {}: field 'areaID': {} has no row in {}",
                                    goal->GetType().GetName(), index, Base::NameOf(goal->areaID),
                                    Base::TypeOf<Game::MetaDataStorageIdleAreasList>().GetName());
        }
        // Counts goals of every condition but no other rows: for an area row followed by two
        // goals, the second goal is reported as 1.
        ++index;
    }
}

}  // namespace Template
