#pragma once

#include <initializer_list>
#include <vector>

#include "base/ordered_table.h"

namespace Base {

/// A hash set that iterates in insertion order. References and iterators stay valid until their own item is removed.
template <class Item, class Hash = std::hash<Detail::LookupKey<Item>>>
class OrderedSet : public Detail::OrderedTable<Item, Item, Hash> {
public:
    using Lookup = Detail::LookupKey<Item>;
    using iterator = typename std::list<Item>::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<Item> initial) {
        for (const Item& item : initial) Add(item);
    }

    /// False if the item was already there; it then keeps its place.
    bool Add(const Lookup& item) {
        if (this->Contains(item)) return false;
        this->Append(item);
        return true;
    }

    /// A copy, so the set may change while it is walked.
    std::vector<Item> ToVector() const { return std::vector<Item>(this->begin(), this->end()); }

    /// The same items, in any order.
    bool operator==(const OrderedSet& other) const {
        if (this->size() != other.size()) return false;
        for (const Item& item : *this) {
            if (!other.Contains(item)) return false;
        }
        return true;
    }
};

}  // namespace Base
