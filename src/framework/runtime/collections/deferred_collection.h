#pragma once

#include "framework/runtime/collections/deferred_enumerator.h"

namespace Quorbit::Collections::Generic {

/// What the deferred containers share. While one is held, by a walk or by Acquire, its changes wait; the last Release
/// applies them. Walks share one snapshot until something changes, so a steady walk allocates nothing.
/// For the main thread only.
template <class Item>
class DeferredCollection : public IDeferredCollection<Item> {
public:
    using Enumerator = BaseDeferredCollectionEnumerator<Item>;

    DeferredCollection() = default;
    DeferredCollection(const DeferredCollection&) = delete;
    DeferredCollection& operator=(const DeferredCollection&) = delete;

    int GetReferenceCount() const final { return referenceCount; }

    void Acquire() final {
        Refresh();
        ++referenceCount;
    }

    void Release() final {
        if (!IsHeld()) throw Base::InvalidOperationError("More release calls than acquisitions.");
        --referenceCount;
        Refresh();
    }

    /// Throws InvalidOperationError while the collection is held.
    void Clear() {
        if (IsHeld()) throw Base::InvalidOperationError("Cannot clear a deferred list whilst it is being referenced.");
        ClearContents();
        DropSnapshots();
    }

    /// What a walk begun now would yield.
    std::vector<Item> ToVector() const {
        std::vector<Item> items = *GetSnapshot();
        std::erase_if(items, [this](const Item& item) { return !this->Contains(item); });
        return items;
    }

    Enumerator begin() { return {*this, GetSnapshot()}; }
    std::default_sentinel_t end() const { return {}; }

protected:
    virtual std::vector<Item> TakeSnapshot() const = 0;
    virtual void ApplyPending() = 0;
    virtual void ClearContents() = 0;
    virtual void DropSnapshots() { snapshot.reset(); }

    bool IsHeld() const { return referenceCount > 0; }

    /// Every change ends with this.
    void OnChanged() {
        hasPending = true;
        DropSnapshots();
        Refresh();
    }

    Snapshot<Item> GetSnapshot() const {
        if (!snapshot) snapshot = std::make_shared<const std::vector<Item>>(TakeSnapshot());
        return snapshot;
    }

private:
    void Refresh() {
        if (IsHeld() || !hasPending) return;
        DropSnapshots();
        ApplyPending();
        hasPending = false;
    }

    mutable Snapshot<Item> snapshot;
    int referenceCount = 0;
    bool hasPending = false;
};

}  // namespace Quorbit::Collections::Generic
