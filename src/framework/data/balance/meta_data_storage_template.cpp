/*
 * Binds the segment and tier rows to their columns and decides whether a player fits a segment.
 * The check works purely on its arguments and the row, so the caller supplies the player's tier,
 * day and advert history.
 */
#include "framework/data/balance/meta_data_storage_template.h"

#include <cstdint>

#include "framework/data/sheets/sheet_attributes.h"

namespace Template {

using Quorbit::DataManagement::ColumnAttribute;
using Quorbit::DataManagement::PreserveCaseAttribute;
using Quorbit::DataManagement::SheetAttribute;

void MetaDataStorageTemplateSegment::Describe(Base::TypeBuilder<MetaDataStorageTemplateSegment>& type) {
    using Self = MetaDataStorageTemplateSegment;
    type.Extends<MetaDataStorageNodeTemplate>()
        .Mark(SheetAttribute("Segment"))
        .Field("id", &Self::id, ColumnAttribute("ID"))
        .Field("tier", &Self::tier, ColumnAttribute("Tier"))
        .Field("variant", &Self::variant, ColumnAttribute("Variant"))
        .Field("day1", &Self::day1, ColumnAttribute("Day 1"))
        .Field("hasPurchases", &Self::hasPurchases, ColumnAttribute("Has Purchases"))
        .Field("oneDayAdverts", &Self::oneDayAdverts, ColumnAttribute("1 Day Adverts"))
        .Field("threeDayAdverts", &Self::threeDayAdverts, ColumnAttribute("3 Day Adverts"))
        .Field("sevenDayAdverts", &Self::sevenDayAdverts, ColumnAttribute("7 Day Adverts"))
        .Field("timeSinceAdvert", &Self::timeSinceAdvert, ColumnAttribute("Time Since Advert"));
}

// All conditions must hold. The id and variant of the row play no part in the result.
bool MetaDataStorageTemplateSegment::CheckRequirements(std::string_view segmentTier, int day, bool hasIapPurchase,
                                                       const AdvertCounts& advertCountMap,
                                                       double secondsSinceAdvert) const {
    // Sums a window that starts today, at 0 days ago. Days without an entry count as none, and the
    // 64-bit total leaves room for large counts.
    const auto advertsOver = [&](int dayCount) {
        std::int64_t total = 0;
        for (int daysAgo = 0; daysAgo < dayCount; ++daysAgo) {
            if (const int* count = advertCountMap.Find(daysAgo)) total += *count;
        }
        return total;
    };

    if (segmentTier != tier) return false;
    // The flags only ever narrow a segment: when day1 or hasPurchases is false, any day or any
    // purchase history is accepted.
    if (day1 && day != 1) return false;
    if (hasPurchases && !hasIapPurchase) return false;
    // The windows overlap. With 2 adverts today, 1 two days ago and 4 five days ago, the totals
    // are 2, 3 and 7, and each must reach its own minimum; a minimum of 0 asks for nothing.
    if (advertsOver(1) < oneDayAdverts || advertsOver(3) < threeDayAdverts || advertsOver(7) < sevenDayAdverts) {
        return false;
    }
    // The limit is inclusive: with 3600, a player whose last advert was 3600 seconds ago still
    // fits, and one at 3601 does not.
    return timeSinceAdvert <= 0 || timeSinceAdvert >= secondsSinceAdvert;
}

void MetaDataStorageTemplateSegmentTier::Describe(Base::TypeBuilder<MetaDataStorageTemplateSegmentTier>& type) {
    using Self = MetaDataStorageTemplateSegmentTier;
    type.Extends<MetaDataStorageNodeTemplate>()
        .Mark(SheetAttribute("Segment Tier"))
        .Field("region", &Self::region, ColumnAttribute("Region", true), PreserveCaseAttribute())
        .Field("tier", &Self::tier, ColumnAttribute("Tier"));
}

}  // namespace Template
