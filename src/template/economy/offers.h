#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/ordered_set.h"

namespace Quorbit {
class SaveGameManager;
}  // namespace Quorbit

namespace Template {

/// The special offers that have run to their end and those that have been bought, by id. Each set is saved as its ids
/// joined by "|", read from the save store when first asked for, and kept by its setter as it is stored.
class Offers {
public:
    using IdSet = Base::OrderedSet<std::string>;
    /// Asked each time, so that it follows the owner.
    using Store = std::function<Quorbit::SaveGameManager&()>;

    explicit Offers(Store saveStore) : store(std::move(saveStore)) {}

    const IdSet& GetCompleted() const;
    void SetCompleted(IdSet value);
    /// Goes up with each SetCompleted, so that what is made from the completed set can tell that it is out of date.
    std::uint64_t GetCompletedVersion() const { return completedVersion; }
    const IdSet& GetPurchased() const;
    void SetPurchased(IdSet value);

private:
    const IdSet& Read(std::optional<IdSet>& cache, std::string_view key) const;
    void Write(std::optional<IdSet>& cache, std::string_view key, IdSet value);

    Store store;
    // Callers hold on to the set they are given, so it has to live here.
    mutable std::optional<IdSet> completed;
    mutable std::optional<IdSet> purchased;
    std::uint64_t completedVersion = 0;
};

}  // namespace Template
