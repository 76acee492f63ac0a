#pragma once

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "framework/runtime/collections/deferred_collection.h"

namespace Quorbit::Collections::Generic {

/// An ordered list that may change while it is walked. An item may be in it several times.
template <class Item>
class DeferredList final : public DeferredCollection<Item> {
public:
    /// Says where an item belongs in the list as it stands when the insertion is applied. An index outside the list
    /// appends. It must not change the list.
    using InsertionCalculationDelegate = std::function<int(const std::vector<Item>& list, const Item& item)>;

    int GetCount() const override { return count; }
    bool Contains(const Item& item) const override { return referenceCountsByItem.contains(item); }

    void Add(Item item) { Insert(std::move(item), InsertionCalculationDelegate()); }

    void Insert(Item item, InsertionCalculationDelegate insertionDelegate) {
        CountIn(item);
        operations.push_back({Kind::Insert, std::move(item), std::move(insertionDelegate)});
        this->OnChanged();
    }

    /// Throws InvalidOperationError while the list is held, when an index has no settled meaning.
    void Insert(int index, Item item) {
        if (this->IsHeld()) {
            throw Base::InvalidOperationError(
                "Cannot insert an item when the list has already been acquired elsewhere.");
        }
        if (index < 0 || index > count) throw Base::ArgumentOutOfRangeError("Index {} is outside the list", index);
        Insert(std::move(item), [index](const std::vector<Item>&, const Item&) { return index; });
    }

    /// Removes the first occurrence and says whether the item is *still contained*. Throws KeyNotFoundError if it was
    /// not there.
    bool Remove(Item item) {
        const auto entry = referenceCountsByItem.find(item);
        if (entry == referenceCountsByItem.end()) throw Base::KeyNotFoundError("The item is not in the list");
        const bool isStillContained = --entry->second > 0;
        if (!isStillContained) referenceCountsByItem.erase(entry);
        --count;
        operations.push_back({Kind::Remove, std::move(item), {}});
        this->OnChanged();
        return isStillContained;
    }

    /// The place in the queue of the first pending operation on the item, or -1.
    int FindInsertionIndex(const Item& item) const {
        const auto found = std::ranges::find(operations, item, &Operation::item);
        return found == operations.end() ? -1 : static_cast<int>(found - operations.begin());
    }

    bool InsertionListContains(const Item& item) const { return FindInsertionIndex(item) >= 0; }

    /// Takes back the first pending operation on the item. False if there is none.
    bool RemoveFromInsertionList(const Item& item) {
        const int index = FindInsertionIndex(item);
        if (index < 0) return false;
        operations.erase(operations.begin() + index);
        Recount();
        this->OnChanged();
        return true;
    }

private:
    enum class Kind { Insert, Remove };

    struct Operation {
        void Apply(std::vector<Item>& list) const {
            if (kind == Kind::Remove) {
                if (const auto found = std::ranges::find(list, item); found != list.end()) list.erase(found);
                return;
            }
            const int index = insertionDelegate ? insertionDelegate(list, item) : -1;
            list.insert(index >= 0 && index < std::ssize(list) ? list.begin() + index : list.end(), item);
        }

        Kind kind;
        Item item;
        InsertionCalculationDelegate insertionDelegate;
    };

    std::vector<Item> TakeSnapshot() const override {
        std::vector<Item> items = stored;
        for (const Operation& operation : operations) operation.Apply(items);
        return items;
    }

    void ApplyPending() override {
        try {
            for (const Operation& operation : std::exchange(operations, {})) operation.Apply(stored);
        } catch (...) {
            Recount();  // The operations behind a failed delegate are lost with it.
            throw;
        }
    }

    void ClearContents() override {
        stored.clear();
        operations.clear();
        Recount();
    }

    void CountIn(const Item& item) {
        ++referenceCountsByItem[item];
        ++count;
    }

    void Recount() {
        referenceCountsByItem.clear();
        count = 0;
        for (const Item& item : TakeSnapshot()) CountIn(item);
    }

    std::vector<Item> stored;
    std::vector<Operation> operations;
    std::unordered_map<Item, int> referenceCountsByItem;
    int count = 0;
};

}  // namespace Quorbit::Collections::Generic
