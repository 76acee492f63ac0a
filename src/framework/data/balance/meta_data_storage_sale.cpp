/*
 * Turns the calendar days of a sale into moments and tells whether the sale is running and when it
 * ends. Days are kept as plain dates and become UTC only through GetLocalMidnight, which asks the
 * engine's clock, so that service must exist before any of these questions is asked. One-off and
 * annual sales are measured by the spans that GetPeriod builds, while weekly ones go by a set of
 * weekdays that is rebuilt after each read.
 */
#include "framework/data/balance/meta_data_storage_sale.h"

#include <algorithm>

#include "engine/core/machine/clock.h"
#include "engine/core/services.h"
#include "framework/data/sheets/sheet_attributes.h"

namespace Template {

using Quorbit::DataManagement::ApplicationSheetAttribute;
using Quorbit::DataManagement::ColumnAttribute;
using Quorbit::DataManagement::SheetAttribute;
using Quorbit::DataManagement::SubstituteAttribute;
namespace {

using Base::DateTime;

constexpr int DaysPerWeek = 7;

DateTime ToLocal(double epochSeconds) {
    return Engine::Service<Engine::Clock>().ToLocal(DateTime::FromEpochSeconds(epochSeconds));
}

/// When that calendar day begins for the player, in UTC.
DateTime GetLocalMidnight(DateTime day) {
    // The time of day is dropped before the change to UTC, as local midnight is seldom midnight
    // there. Callers may therefore pass a date that still has a time, as GetWeeklyEnd does.
    return Engine::Service<Engine::Clock>().ToUtc(day.GetDate());
}

DateTime ParseDay(const std::string& text) {
    const std::optional<DateTime> day = DateTime::Parse(text);
    if (!day) throw Base::FormatError("expected a date such as 2025-12-24, found '{}'", text);
    return day->GetDate();
}

}  // namespace

void MetaDataStorageSaleEntry::Describe(Base::TypeBuilder<MetaDataStorageSaleEntry>& type) {
    using Self = MetaDataStorageSaleEntry;
    // Each day is exposed as text, so reading goes through ParseDay and throws on a malformed
    // date. The accessors copy the member pointer, since they are used after this lambda has
    // returned.
    const auto addDay = [&type](const char* name, DateTime Self::*day, const char* column) {
        type.Property(
            name, [day](const Self& entry) { return (entry.*day).Format("yyyy-MM-dd"); },
            [day](Self& entry, const std::string& text) { entry.*day = ParseDay(text); }, ColumnAttribute(column));
    };
    type.Extends<MetaDataStorageNodeSale>()
        .Mark(SheetAttribute("Sale"))
        .Field("code", &Self::code, ColumnAttribute("Code"))
        .Field("iapId", &Self::iapId, ColumnAttribute("IAP"))
        .Field("repeat", &Self::repeat, ColumnAttribute("Repeat"))
        .Field("disabled", &Self::disabled, ColumnAttribute("Disabled"))
        .Field("appleReview", &Self::appleReview, ColumnAttribute("Apple Review"));
    addDay("startDate", &Self::startDate, "Start Date");
    addDay("endDate", &Self::endDate, "End Date");
}

void MetaDataStorageSaleEntry::OnAfterDeserialise() {
    MetaDataStorageNodeSale::OnAfterDeserialise();
    // Emptied first, or a second read would keep the weekdays of the old dates.
    dayOfWeekSet.Clear();
    // The 1 counts the last day as well: 2025-12-24 to 2025-12-26 is a difference of 2 but covers
    // 3 weekdays. Beyond 7 they would only repeat, and an end before the start leaves the set
    // empty.
    const int dayCount = std::min((endDate - startDate).GetDays() + 1, DaysPerWeek);
    for (int day = 0; day < dayCount; ++day) dayOfWeekSet.Add(startDate.AddDays(day).GetDayOfWeek());
}

DateTime MetaDataStorageSaleEntry::GetDate(double epochSeconds) {
    return GetLocalMidnight(DateTime::FromEpochSeconds(epochSeconds));
}

double MetaDataStorageSaleEntry::GetStartDate() const {
    return GetPeriod(0).start;
}

double MetaDataStorageSaleEntry::GetEndDate() const {
    return GetPeriod(0).end;
}

bool MetaDataStorageSaleEntry::Active(double epochSeconds) const {
    if (disabled) return false;
    if (GetPeriod(0).Contains(epochSeconds)) return true;
    if (repeat == Repeat::Weekly) return dayOfWeekSet.Contains(ToLocal(epochSeconds).GetDayOfWeek());
    return repeat == Repeat::Annually && GetAnnualPeriod(epochSeconds).Contains(epochSeconds);
}

// Does not ask whether the sale is running or disabled; a sale without repeats gives its one end
// even when that has passed.
double MetaDataStorageSaleEntry::RelativeEndDate(double epochSeconds) const {
    if (repeat == Repeat::Weekly) return GetWeeklyEnd(epochSeconds);
    return repeat == Repeat::Annually ? GetAnnualPeriod(epochSeconds).end : GetEndDate();
}

auto MetaDataStorageSaleEntry::GetPeriod(int yearsLater) const -> Period {
    // The extra day is added to the calendar date, not as 86400 seconds, because a local day can
    // last 23 or 25 hours when the clocks change.
    return {GetLocalMidnight(startDate.AddYears(yearsLater)).ToEpochSeconds(),
            GetLocalMidnight(endDate.AddYears(yearsLater).AddDays(1)).ToEpochSeconds()};
}

/// The first occurrence that ends after that moment.
auto MetaDataStorageSaleEntry::GetAnnualPeriod(double epochSeconds) const -> Period {
    // Years are counted from the end date so that a sale may span New Year. For 2025-12-30 to
    // 2026-01-02, asked on 2026-12-31, this gives 0; that period is over, so the next one, from
    // 2026-12-30, is returned. The floor of 0 stops moments before the first sale from yielding
    // earlier years.
    const int yearsLater = std::max(0, ToLocal(epochSeconds).GetYear() - endDate.GetYear());
    const Period period = GetPeriod(yearsLater);
    return period.end > epochSeconds ? period : GetPeriod(yearsLater + 1);
}

double MetaDataStorageSaleEntry::GetWeeklyEnd(double epochSeconds) const {
    const DateTime now = ToLocal(epochSeconds);
    const int dayAfterEnd = static_cast<int>(endDate.AddDays(1).GetDayOfWeek());
    // With a last day of Friday the day after is Saturday, so a Wednesday gives 3. Adding a week
    // before the remainder keeps it from going negative: from Saturday to Monday is 2, not -5.
    const int daysLeft = (dayAfterEnd - static_cast<int>(now.GetDayOfWeek()) + DaysPerWeek) % DaysPerWeek;
    return GetLocalMidnight(now.AddDays(daysLeft)).ToEpochSeconds();
}

void MetaDataStorageSaleIap::Describe(Base::TypeBuilder<MetaDataStorageSaleIap>& type) {
    using Self = MetaDataStorageSaleIap;
    type.Extends<MetaDataStorageNodeSale>()
        .Mark(ApplicationSheetAttribute())
        .Field("id", &Self::id, ColumnAttribute("ID"))
        .Field("iap", &Self::iap, ColumnAttribute("IAP"), SubstituteAttribute("AppId"))
        .Field("replaceIap", &Self::replaceIap, ColumnAttribute("Replace IAP"), SubstituteAttribute("AppId"))
        .Field("disabled", &Self::disabled, ColumnAttribute("Disabled"));
}

bool MetaDataStorageSale::GetValid() const {
    return HasDataStorage<MetaDataStorageSaleIap>() && HasDataStorage<MetaDataStorageSaleEntry>();
}

}  // namespace Template
