/*
 * Works out which sale entries run at a given moment and when the current sale ends. The
 * constructor filters the sheet and groups entries into bundles once; Update then replaces the
 * active entries, and GetActiveEndTime finds the bundle that holds the first of them.
 */
#include "template/game_managers/sale_calendar.h"

#include <algorithm>

namespace Template {

SaleCalendar::SaleCalendar(const MetaDataStorageSale& sheet)
    : products(sheet.GetDataStorage<MetaDataStorageSaleIap>()),
      entries(sheet.GetDataStorage<MetaDataStorageSaleEntry>()) {
    // Disabled products go first, so that the next line also drops the entries that refer to them.
    std::erase_if(products, [](const Product& product) { return product->disabled; });
    std::erase_if(entries, [this](const Entry& entry) { return !FindProduct(entry->iapId); });
    BuildBundles();
}

void SaleCalendar::BuildBundles() {
    std::vector<Entry> byStart = entries;
    // Matches compares a start with the bundle's latest end alone, which works only in order of
    // start.
    std::ranges::stable_sort(byStart, {}, [](const Entry& entry) { return entry->GetStartDate(); });
    for (const Entry& entry : byStart) {
        const auto match =
            std::ranges::find_if(bundles, [&](const SaleBundle& bundle) { return bundle.Matches(*entry); });
        (match != bundles.end() ? *match : bundles.emplace_back()).Add(entry);
    }
}

// Entries come in order of their start, so none begins before the bundle does.
bool SaleCalendar::SaleBundle::Matches(const MetaDataStorageSaleEntry& entry) const {
    // An equal date still joins: entries of one code for days 1 to 3 and 3 to 5 form one bundle
    // ending on day 5. lastEntry is set here, because a new bundle is given its first entry at
    // once.
    return entry.code == lastEntry->code && entry.GetStartDate() <= lastEntry->GetEndDate();
}

void SaleCalendar::SaleBundle::Add(Entry entry) {
    entrySet.push_back(entry);
    // Keeps the entry that ends latest, which need not be the one added last: a short entry inside
    // a longer one leaves it alone.
    if (!lastEntry || entry->GetEndDate() > lastEntry->GetEndDate()) lastEntry = entry;
}

SaleCalendar::Product SaleCalendar::FindProduct(std::string_view saleId) const {
    const auto found = std::ranges::find_if(products, [&](const Product& product) { return product->id == saleId; });
    return found != products.end() ? *found : Product();
}

SaleCalendar::Entry SaleCalendar::FindActiveEntry(std::string_view saleId) const {
    const auto found = std::ranges::find_if(activeEntries, [&](const Entry& entry) { return entry->iapId == saleId; });
    return found != activeEntries.end() ? *found : Entry();
}

SaleCalendar::Product SaleCalendar::FindActiveProduct(std::string_view saleId) const {
    return FindActiveEntry(saleId) ? FindProduct(saleId) : Product();
}

bool SaleCalendar::Update(std::optional<double> epochSeconds) {
    std::vector<Entry> running;
    Entry best;
    for (const Entry& entry : entries) {
        if (!epochSeconds || !entry->Active(*epochSeconds)) continue;
        running.push_back(entry);
        // The highest repeat wins, and on a tie the first in the sheet. If a weekly sale of code A
        // overlaps a one-off of code B, B becomes best and A is erased below.
        if (!best || entry->repeat > best->repeat) best = entry;
    }
    // With nothing running, best is empty, but then the predicate is never called.
    std::erase_if(running,
                  [&](const Entry& entry) { return entry->code != best->code || entry->repeat != best->repeat; });

    // Both lists keep the sheet's order, so comparing them directly shows a real change.
    if (running == activeEntries) return false;
    activeEntries = std::move(running);
    return true;
}

std::optional<double> SaleCalendar::GetActiveEndTime(double epochSeconds) const {
    if (activeEntries.empty()) return std::nullopt;
    for (const SaleBundle& bundle : bundles) {
        if (std::ranges::count(bundle.entrySet, activeEntries.front()) > 0)
            return bundle.lastEntry->RelativeEndDate(epochSeconds);
    }
    return std::nullopt;
}

}  // namespace Template
