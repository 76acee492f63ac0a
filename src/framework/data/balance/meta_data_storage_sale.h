#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/ordered_set.h"
#include "framework/data/sheets/sheet_kinds.h"

namespace Template {

class MetaDataStorageNodeSale : public Quorbit::DataManagement::MetaDataStorageNode {
protected:
    MetaDataStorageNodeSale() = default;
};

/// When a sale runs. Content gives its first and last day as "2025-12-24", and they begin and end at the player's
/// midnight. Moments are in seconds since 1970-01-01 UTC.
class MetaDataStorageSaleEntry : public MetaDataStorageNodeSale {
public:
    enum class Repeat { Weekly, Annually, None };
    friend DESCRIBE_ENUM(Repeat, Weekly, Annually, None)

    static constexpr int SecondsPerDay = 86400;

    static void Describe(Base::TypeBuilder<MetaDataStorageSaleEntry>& type);

    static Base::DateTime GetEpoch() { return Base::DateTime::Epoch(); }
    /// When, in UTC, the player's day begins that has the same date as this moment has in UTC.
    static Base::DateTime GetDate(double epochSeconds);

    std::string GetDisplayName(int, const List&) const override { return iapId + " (" + code + ")"; }

    double GetStartDate() const;
    /// The midnight after the last day.
    double GetEndDate() const;
    const Base::OrderedSet<Base::DayOfWeek>& GetDayOfWeekSet() const { return dayOfWeekSet; }
    bool GetForcedActive() const { return false; }

    /// A weekly sale also runs in the weeks before its first day.
    bool Active(double epochSeconds) const;
    /// The end of the occurrence that is running at that moment.
    double RelativeEndDate(double epochSeconds) const;

    std::string code;
    std::string iapId;
    Repeat repeat = Repeat::Weekly;

protected:
    void OnAfterDeserialise() override;

private:
    struct Period {
        bool Contains(double moment) const { return start <= moment && moment < end; }

        double start;
        double end;
    };

    Period GetPeriod(int yearsLater) const;
    Period GetAnnualPeriod(double epochSeconds) const;
    double GetWeeklyEnd(double epochSeconds) const;

    Base::DateTime startDate = GetEpoch();
    Base::DateTime endDate = GetEpoch();
    bool disabled = false;
    bool appleReview = false;
    Base::OrderedSet<Base::DayOfWeek> dayOfWeekSet;
};

/// The product that stands in for another while a sale runs.
class MetaDataStorageSaleIap : public MetaDataStorageNodeSale {
public:
    static void Describe(Base::TypeBuilder<MetaDataStorageSaleIap>& type);

    std::string GetDisplayName(int, const List&) const override { return id; }

    std::string id;
    std::string iap;
    std::string replaceIap;
    bool disabled = false;
};

class MetaDataStorageSaleAsset
    : public Quorbit::DataManagement::DataStorageAssetOf<MetaDataStorageNodeSale,
                                                         Quorbit::DataManagement::MetaDataStorageAsset> {
public:
    std::vector<std::string> GetNamePrefixList() const override { return {"DataStorage", "MetaDataStorageSale"}; }
};

/// The calendar of sales, and their products.
class MetaDataStorageSale : public Quorbit::DataManagement::DataStorageOf<MetaDataStorageSaleAsset,
                                                                          Quorbit::DataManagement::MetaDataStorage> {
public:
    /// Whether it has both.
    bool GetValid() const;
};

}  // namespace Template
