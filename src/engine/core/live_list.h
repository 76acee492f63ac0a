#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/fwd.h"

namespace Engine {

/// The flat list that a system walks each frame; members add themselves in OnEnable and leave in OnDisable. It may
/// change during a walk: what is added waits for the next one, and what is removed or destroyed is skipped.
template <class T>
class LiveList {
public:
    void Add(T& item) { items.emplace_back(&item); }

    void Remove(const T& item) {
        const auto found = std::find(items.rbegin(), items.rend(), &item);
        if (found == items.rend()) return;
        *found = nullptr;
        if (walks == 0) items.erase(std::next(found).base());
    }

    /// In the order they were added.
    template <class Visit>
    void ForEach(Visit&& visit) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = items.size(); i < count; ++i) {
            if (T* item = items[i].Get()) visit(*item);
        }
    }

private:
    struct Walk {
        explicit Walk(LiveList& walked) : list(walked) { ++list.walks; }
        ~Walk() {
            if (--list.walks == 0) std::erase_if(list.items, [](const Handle<T>& item) { return !item; });
        }
        LiveList& list;
    };

    std::vector<Handle<T>> items;
    int walks = 0;
};

}  // namespace Engine
