#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "framework/runtime/collections/reference_count.h"

namespace Quorbit::Collections::Generic {

/// A collection that may change while it is walked. Its answers include the changes that are still pending.
template <class Item>
class IDeferredCollection : public Pattern::IReferenceCount {
public:
    virtual int GetCount() const = 0;
    virtual bool Contains(const Item& item) const = 0;

    bool IsEmpty() const { return GetCount() == 0; }
};

template <class Item>
using Snapshot = std::shared_ptr<const std::vector<Item>>;

/// The iterator of a range-for over a deferred collection, which must outlive it. It holds the collection and walks a
/// snapshot: items added on the way are not seen, and items removed before their turn are skipped.
template <class Item>
class BaseDeferredCollectionEnumerator {
public:
    BaseDeferredCollectionEnumerator(IDeferredCollection<Item>& walked, Snapshot<Item> items)
        : collection(&walked), snapshot(std::move(items)) {
        collection->Acquire();
        Reset();
    }
    BaseDeferredCollectionEnumerator(const BaseDeferredCollectionEnumerator&) = delete;
    BaseDeferredCollectionEnumerator& operator=(const BaseDeferredCollectionEnumerator&) = delete;
    ~BaseDeferredCollectionEnumerator() noexcept(false) { Dispose(); }

    /// Stays valid for the whole walk, even if the item is removed.
    const Item& operator*() const { return snapshot->at(index); }
    void operator++() { SeekFrom(index + 1); }
    bool operator==(std::default_sentinel_t) const { return !collection || index >= snapshot->size(); }

    void Reset() { SeekFrom(0); }

    /// Ends the walk early and lets go of the collection.
    void Dispose() {
        if (collection) std::exchange(collection, nullptr)->Release();
    }

private:
    void SeekFrom(std::size_t first) {
        index = first;
        while (*this != std::default_sentinel && !collection->Contains(**this)) ++index;
    }

    IDeferredCollection<Item>* collection;
    Snapshot<Item> snapshot;
    std::size_t index = 0;
};

}  // namespace Quorbit::Collections::Generic
