#include "framework/data/balance/meta_data_storage_template.h"

#include <cstdint>

namespace Template {

void MetaDataStorageTemplateSegment::Describe(Base::TypeBuilder<MetaDataStorageTemplateSegment>& type) {
    using Self = MetaDataStorageTemplateSegment;
    type.Extends<MetaDataStorageNodeTemplate>()
        .Field("id", &Self::id)
        .Field("tier", &Self::tier)
        .Field("variant", &Self::variant)
        .Field("day1", &Self::day1)
        .Field("hasPurchases", &Self::hasPurchases)
        .Field("oneDayAdverts", &Self::oneDayAdverts)
        .Field("threeDayAdverts", &Self::threeDayAdverts)
        .Field("sevenDayAdverts", &Self::sevenDayAdverts)
        .Field("timeSinceAdvert", &Self::timeSinceAdvert);
}

bool MetaDataStorageTemplateSegment::CheckRequirements(std::string_view segmentTier, int day, bool hasIapPurchase,
                                                       const AdvertCounts& advertCountMap,
                                                       double secondsSinceAdvert) const {
    const auto advertsOver = [&](int dayCount) {
        std::int64_t total = 0;
        for (int daysAgo = 0; daysAgo < dayCount; ++daysAgo) {
            if (const int* count = advertCountMap.Find(daysAgo)) total += *count;
        }
        return total;
    };

    if (segmentTier != tier) return false;
    if (day1 && day != 1) return false;
    if (hasPurchases && !hasIapPurchase) return false;
    if (advertsOver(1) < oneDayAdverts || advertsOver(3) < threeDayAdverts || advertsOver(7) < sevenDayAdverts) {
        return false;
    }
    return timeSinceAdvert <= 0 || timeSinceAdvert >= secondsSinceAdvert;
}

void MetaDataStorageTemplateSegmentTier::Describe(Base::TypeBuilder<MetaDataStorageTemplateSegmentTier>& type) {
    using Self = MetaDataStorageTemplateSegmentTier;
    type.Extends<MetaDataStorageNodeTemplate>().Field("region", &Self::region).Field("tier", &Self::tier);
}

}  // namespace Template
