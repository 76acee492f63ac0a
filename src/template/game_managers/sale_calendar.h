#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/data/balance/meta_data_storage_sale.h"

namespace Template {

/// The sale sheet, and which of its entries are running. Sales of one code may run together; otherwise a one-off sale
/// suppresses an annual one, and that a weekly one.
class SaleCalendar {
public:
    using Entry = Engine::Handle<MetaDataStorageSaleEntry>;
    using Product = Engine::Handle<MetaDataStorageSaleIap>;

    SaleCalendar() = default;
    explicit SaleCalendar(const MetaDataStorageSale& sheet);

    /// Those that are not disabled.
    const std::vector<Product>& GetProducts() const { return products; }
    /// Those that have a product.
    const std::vector<Entry>& GetEntries() const { return entries; }
    const std::vector<Entry>& GetActiveEntries() const { return activeEntries; }

    // These answer none when there is no such thing.
    Product FindProduct(std::string_view saleId) const;
    Entry FindActiveEntry(std::string_view saleId) const;
    Product FindActiveProduct(std::string_view saleId) const;

    /// Answers whether the active entries have changed. At no moment, nothing is active.
    bool Update(std::optional<double> epochSeconds);
    /// When the first active entry ends, together with those that follow it without a gap.
    std::optional<double> GetActiveEndTime(double epochSeconds) const;

private:
    /// Entries of one code whose dates touch.
    struct SaleBundle {
        bool Matches(const MetaDataStorageSaleEntry& entry) const;
        void Add(Entry entry);

        std::vector<Entry> entrySet;
        Entry lastEntry;
    };

    void BuildBundles();

    std::vector<Product> products;
    std::vector<Entry> entries;
    std::vector<SaleBundle> bundles;
    std::vector<Entry> activeEntries;
};

}  // namespace Template
