#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Quorbit {

/// Several callbacks as one value. Unlike an event it can be copied, and each copy then goes its own way.
template <class... Args>
class CallbackList {
public:
    using Function = std::function<void(Args...)>;
    using Id = unsigned;

    /// An empty function is ignored.
    Id Add(Function function) {
        ++lastId;
        if (function) entries.emplace_back(lastId, std::move(function));
        return lastId;
    }

    void Remove(Id id) {
        std::erase_if(entries, [id](const auto& entry) { return entry.first == id; });
    }

    bool IsEmpty() const { return entries.empty(); }

    /// Works on a copy, so a callback may change or destroy the list.
    void Call(Args... args) const {
        const auto snapshot = entries;
        for (const auto& entry : snapshot) entry.second(args...);
    }

private:
    std::vector<std::pair<Id, Function>> entries;
    Id lastId = 0;
};

}  // namespace Quorbit
