#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "framework/data/sheets/sheet_kinds.h"

namespace Template {

class MetaDataStorageNodeTemplate : public Quorbit::DataManagement::MetaDataStorageNode {
protected:
    MetaDataStorageNodeTemplate() = default;
};

/// A segment of players, and what it takes to be in it.
class MetaDataStorageTemplateSegment : public MetaDataStorageNodeTemplate {
public:
    /// From how many days ago to the adverts seen on that day.
    using AdvertCounts = Base::OrderedMap<int, int>;

    static constexpr std::string_view ExperimentSegment = "experiment";

    static void Describe(Base::TypeBuilder<MetaDataStorageTemplateSegment>& type);

    std::string GetDisplayName(int, const List&) const override { return id; }

    const std::string& GetId() const { return id; }
    const std::string& GetVariant() const { return variant; }
    bool CheckRequirements(std::string_view segmentTier, int day, bool hasIapPurchase,
                           const AdvertCounts& advertCountMap, double secondsSinceAdvert) const;

private:
    std::string id;
    std::string tier;
    std::string variant;
    bool day1 = false;
    bool hasPurchases = false;
    int oneDayAdverts = 0;
    int threeDayAdverts = 0;
    int sevenDayAdverts = 0;
    /// The most seconds since the last advert; 0 for no limit.
    int timeSinceAdvert = 0;
};

/// The tier that a region's players belong to.
class MetaDataStorageTemplateSegmentTier : public MetaDataStorageNodeTemplate {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageTemplateSegmentTier>& type);

    std::string GetDisplayName(int, const List&) const override { return region + " (" + tier + ")"; }

    std::string region;
    std::string tier;
};

class MetaDataStorageTemplateAsset
    : public Quorbit::DataManagement::DataStorageAssetOf<MetaDataStorageNodeTemplate,
                                                         Quorbit::DataManagement::MetaDataStorageAsset> {
public:
    std::vector<std::string> GetNamePrefixList() const override { return {"DataStorage", "MetaDataStorageTemplate"}; }
};

/// The sheet from which a player's segment is chosen.
class MetaDataStorageTemplate
    : public Quorbit::DataManagement::DataStorageOf<MetaDataStorageTemplateAsset,
                                                    Quorbit::DataManagement::MetaDataStorage> {};

}  // namespace Template
