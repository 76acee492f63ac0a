#pragma once

#include <algorithm>
#include <span>

#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "framework/runtime/collections/deferred_collection.h"
#include "framework/runtime/collections/item_text.h"

namespace Quorbit::Collections::Generic {

/// A map that may change while GetKeys() or GetValues() is walked. A walk yields pending additions first, then the rest
/// in insertion order. Values are copied into snapshots, so keep large or changing ones behind a pointer or a handle.
template <class Key, class Value>
class DeferredDictionary final : public DeferredCollection<Key> {
    /// A read-only snapshot of the keys or the values. Walking it holds the dictionary.
    template <class Item>
    class View : public IDeferredCollection<Item> {
    public:
        View(DeferredDictionary& owner, Snapshot<Item> items) : dictionary(owner), possibleItems(std::move(items)) {}

        int GetCount() const final { return dictionary.GetCount(); }
        int GetReferenceCount() const final { return dictionary.GetReferenceCount(); }
        void Acquire() final { dictionary.Acquire(); }
        void Release() final { dictionary.Release(); }

        std::vector<Item> ToVector() {
            std::vector<Item> items;
            for (const Item& item : *this) items.push_back(item);
            return items;
        }

        void CopyTo(std::span<Item> array, std::size_t index) {
            for (const Item& item : *this) {
                if (index >= array.size()) throw Base::ArgumentOutOfRangeError("The array is too short");
                array[index++] = item;
            }
        }

        BaseDeferredCollectionEnumerator<Item> begin() & { return {*this, possibleItems}; }
        std::default_sentinel_t end() const { return {}; }

    protected:
        DeferredDictionary& dictionary;

    private:
        Snapshot<Item> possibleItems;
    };

public:
    class KeyCollection final : public View<Key> {
    public:
        using View<Key>::View;
        bool Contains(const Key& key) const override { return this->dictionary.ContainsKey(key); }
    };

    /// Knows only the applied entries: a value pending removal is still walked, and one pending addition is not.
    class ValueCollection final : public View<Value> {
    public:
        using View<Value>::View;
        bool Contains(const Value& value) const override {
            return std::ranges::any_of(this->dictionary.stored,
                                       [&](const auto& entry) { return entry.second == value; });
        }
    };

    int GetCount() const override {
        return static_cast<int>(stored.size() + valuesToAddByKey.size() - keysToRemove.size());
    }

    bool ContainsKey(const Key& key) const { return Find(key) != nullptr; }

    /// Null if the key is missing. The pointer lasts until the next change or release.
    const Value* Find(const Key& key) const {
        if (const Value* value = stored.Find(key)) return keysToRemove.Contains(key) ? nullptr : value;
        return valuesToAddByKey.Find(key);
    }

    std::optional<Value> TryGetValue(const Key& key) const {
        const Value* value = Find(key);
        return value ? std::optional<Value>(*value) : std::nullopt;
    }

    /// A copy, which a change cannot take away from the caller. Throws KeyNotFoundError if the key is missing.
    Value At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw Base::KeyNotFoundError("Cannot find key {}", GetItemText(key));
    }

    /// Throws ArgumentError if the key is already there.
    void Add(const Key& key, Value value) {
        if (ContainsKey(key)) {
            throw Base::ArgumentError("The key '{}' already exists in this dictionary.", GetItemText(key));
        }
        Set(key, std::move(value));
    }

    /// Adds or replaces. A replaced entry keeps its place.
    void Set(const Key& key, Value value) {
        keysToRemove.Remove(key);
        (stored.Contains(key) ? stored : valuesToAddByKey).Set(key, std::move(value));
        this->OnChanged();
    }

    /// False if the key was not there.
    bool Remove(const Key& key) {
        const bool isRemoved = stored.Contains(key) ? keysToRemove.Add(key) : valuesToAddByKey.Remove(key);
        if (isRemoved) this->OnChanged();
        return isRemoved;
    }

    KeyCollection GetKeys() { return {*this, this->GetSnapshot()}; }

    ValueCollection GetValues() {
        if (!valueSnapshot) valueSnapshot = std::make_shared<const std::vector<Value>>(Collect<Value, 1>());
        return {*this, valueSnapshot};
    }

    /// Walk GetKeys() or GetValues() instead.
    void begin() = delete;

private:
    template <class Item, std::size_t Column>
    std::vector<Item> Collect() const {
        std::vector<Item> items;
        items.reserve(valuesToAddByKey.size() + stored.size());
        for (const auto& entry : valuesToAddByKey) items.push_back(std::get<Column>(entry));
        for (const auto& entry : stored) items.push_back(std::get<Column>(entry));
        return items;
    }

    bool Contains(const Key& key) const override { return ContainsKey(key); }
    std::vector<Key> TakeSnapshot() const override { return Collect<Key, 0>(); }

    void DropSnapshots() override {
        DeferredCollection<Key>::DropSnapshots();
        valueSnapshot.reset();
    }

    void ApplyPending() override {
        for (const Key& key : keysToRemove) stored.Remove(key);
        for (auto& [key, value] : valuesToAddByKey) stored.Add(key, std::move(value));
        valuesToAddByKey.Clear();
        keysToRemove.Clear();
    }

    void ClearContents() override {
        stored.Clear();
        valuesToAddByKey.Clear();
        keysToRemove.Clear();
    }

    Base::OrderedMap<Key, Value> stored;
    Base::OrderedMap<Key, Value> valuesToAddByKey;
    Base::OrderedSet<Key> keysToRemove;
    Snapshot<Value> valueSnapshot;
};

}  // namespace Quorbit::Collections::Generic
