#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace Base::Detail {

/// The form in which a key is passed to a look-up: text keys need no std::string.
template <class Key>
using LookupKey = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

/// What OrderedMap and OrderedSet share: entries in the order of their arrival, and a hash index over them.
template <class Key, class Entry, class Hash>
class OrderedTable {
public:
    using Lookup = LookupKey<Key>;
    using value_type = Entry;
    using const_iterator = typename std::list<Entry>::const_iterator;

    OrderedTable() = default;
    OrderedTable(const OrderedTable& other) {
        for (const Entry& entry : other.entries) Append(entry);
    }
    OrderedTable(OrderedTable&& other) noexcept = default;
    OrderedTable& operator=(OrderedTable other) noexcept {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    bool Contains(const Lookup& key) const { return Locate(key) != nullptr; }

    /// False if the key was not there. The other entries keep their order.
    bool Remove(const Lookup& key) {
        const auto slot = FindSlot(key);
        if (slot == index.end()) return false;
        const auto entry = slot->second;
        index.erase(slot);
        entries.erase(entry);
        return true;
    }

    void Clear() {
        index.clear();
        entries.clear();
    }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

protected:
    Entry* Locate(const Lookup& key) const {
        const auto slot = FindSlot(key);
        return slot == index.end() ? nullptr : &*slot->second;
    }

    /// The key must not be there yet.
    template <class... Parts>
    Entry& Append(Parts&&... parts) {
        Entry& entry = entries.emplace_back(std::forward<Parts>(parts)...);
        index.emplace(Hash{}(KeyOf(entry)), std::prev(entries.end()));
        return entry;
    }

    std::list<Entry> entries;

private:
    using Index = std::unordered_multimap<std::size_t, typename std::list<Entry>::iterator>;

    static const Key& KeyOf(const Entry& entry) {
        if constexpr (std::is_same_v<Entry, Key>) {
            return entry;
        } else {
            return entry.first;
        }
    }

    typename Index::const_iterator FindSlot(const Lookup& key) const {
        for (auto [slot, last] = index.equal_range(Hash{}(key)); slot != last; ++slot) {
            if (KeyOf(*slot->second) == key) return slot;
        }
        return index.end();
    }

    Index index;
};

}  // namespace Base::Detail
