#pragma once

#include "base/ordered_set.h"
#include "framework/runtime/collections/deferred_collection.h"

namespace Quorbit::Collections::Generic {

/// A set that may change while it is walked. A walk yields pending additions first, then the rest in insertion order.
template <class Item>
class DeferredHashSet final : public DeferredCollection<Item> {
public:
    int GetCount() const override { return static_cast<int>(stored.size() + itemsToAdd.size() - itemsToRemove.size()); }

    bool Contains(const Item& item) const override {
        return stored.Contains(item) ? !itemsToRemove.Contains(item) : itemsToAdd.Contains(item);
    }

    /// False if the item was already there.
    bool Add(const Item& item) {
        const bool isAdded = stored.Contains(item) ? itemsToRemove.Remove(item) : itemsToAdd.Add(item);
        if (isAdded) this->OnChanged();
        return isAdded;
    }

    /// False if the item was not there.
    bool Remove(const Item& item) {
        const bool isRemoved = stored.Contains(item) ? itemsToRemove.Add(item) : itemsToAdd.Remove(item);
        if (isRemoved) this->OnChanged();
        return isRemoved;
    }

private:
    std::vector<Item> TakeSnapshot() const override {
        std::vector<Item> items = itemsToAdd.ToVector();
        for (const Item& item : stored) {
            if (!itemsToRemove.Contains(item)) items.push_back(item);
        }
        return items;
    }

    void ApplyPending() override {
        for (const Item& item : itemsToRemove) stored.Remove(item);
        for (const Item& item : itemsToAdd) stored.Add(item);
        itemsToAdd.Clear();
        itemsToRemove.Clear();
    }

    void ClearContents() override {
        stored.Clear();
        itemsToAdd.Clear();
        itemsToRemove.Clear();
    }

    Base::OrderedSet<Item> stored;
    Base::OrderedSet<Item> itemsToAdd;
    Base::OrderedSet<Item> itemsToRemove;
};

}  // namespace Quorbit::Collections::Generic
