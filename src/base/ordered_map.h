#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/ordered_table.h"

namespace Base {

/// A hash map that iterates in insertion order. References and iterators stay valid until their own entry is removed.
template <class Key, class Value, class Hash = std::hash<Detail::LookupKey<Key>>>
class OrderedMap : public Detail::OrderedTable<Key, std::pair<const Key, Value>, Hash> {
    using Table = Detail::OrderedTable<Key, std::pair<const Key, Value>, Hash>;

public:
    using Entry = std::pair<const Key, Value>;
    using Lookup = typename Table::Lookup;
    using key_type = Key;
    using mapped_type = Value;
    using iterator = typename std::list<Entry>::iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) {
        for (const Entry& entry : initial) Add(entry.first, entry.second);
    }

    /// Throws ArgumentError if the key is already there.
    Value& Add(const Lookup& key, Value value) {
        if (this->Contains(key)) throw ArgumentError("The key{} has already been added", Quote(key));
        return this->Append(key, std::move(value)).second;
    }

    /// Leaves an existing entry alone and returns false.
    bool TryAdd(const Lookup& key, Value value) {
        if (this->Contains(key)) return false;
        this->Append(key, std::move(value));
        return true;
    }

    /// Adds or replaces. A replaced entry keeps its place.
    Value& Set(const Lookup& key, Value value) {
        if (Value* existing = Find(key)) return *existing = std::move(value);
        return this->Append(key, std::move(value)).second;
    }

    /// The key's value, which is default-constructed first if it is missing.
    Value& GetOrAdd(const Lookup& key) {
        if (Value* existing = Find(key)) return *existing;
        return this->Append(key, Value()).second;
    }

    /// Throws KeyNotFoundError if the key is missing.
    Value& At(const Lookup& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    const Value& At(const Lookup& key) const {
        if (const Value* value = Find(key)) return *value;
        throw KeyNotFoundError("The key{} was not found", Quote(key));
    }

    /// Null if the key is missing.
    Value* Find(const Lookup& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Lookup& key) const {
        const Entry* entry = this->Locate(key);
        return entry ? &entry->second : nullptr;
    }

    /// A copy, so the map may change while it is walked.
    std::vector<Key> GetKeys() const {
        std::vector<Key> keys;
        keys.reserve(this->size());
        for (const Entry& entry : *this) keys.push_back(entry.first);
        return keys;
    }

    /// A copy, so the map may change while it is walked.
    std::vector<Value> GetValues() const {
        std::vector<Value> values;
        values.reserve(this->size());
        for (const Entry& entry : *this) values.push_back(entry.second);
        return values;
    }

    using Table::begin;
    using Table::end;
    iterator begin() { return this->entries.begin(); }
    iterator end() { return this->entries.end(); }

    /// The same keys with equal values, in any order.
    bool operator==(const OrderedMap& other) const {
        if (this->size() != other.size()) return false;
        for (const Entry& entry : *this) {
            const Value* counterpart = other.Find(entry.first);
            if (!counterpart || !(*counterpart == entry.second)) return false;
        }
        return true;
    }

private:
    static std::string Quote([[maybe_unused]] const Lookup& key) {
        if constexpr (std::is_same_v<Key, std::string> || std::is_arithmetic_v<Key>) {
            return fmt::format(" '{}'", key);
        } else if constexpr (std::is_enum_v<Key>) {
            return fmt::format(" '{}'", static_cast<long long>(key));
        } else {
            return {};
        }
    }
};

}  // namespace Base
