#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quorbit {
class SaveGameManager;
}  // namespace Quorbit

namespace Template {

/// The player's balances. Soft currency belongs to a world; hard currency and tokens are shared by all worlds and kept
/// with the first. What has been granted but not yet collected waits in a deferred balance of each: soft and hard
/// currency for each world, tokens shared. A balance is read from the save store when it is first asked for and
/// written through at once; it is read again when it is asked for in another world. The owner raises the events and
/// shows the changes.
class Wallet {
public:
    /// What the balances derive from. Asked each time, so that they follow the owner.
    struct Sources {
        std::function<Quorbit::SaveGameManager&()> store;
        /// The save key of a value for one world, by its short id.
        std::function<std::string(std::string_view id, int world)> worldKey;
        std::function<double(int world)> startingCurrency;
        std::function<double(int world)> startingHardCurrency;
        std::function<int()> worldCount;
    };

    /// What a setter did to a balance.
    struct Change {
        /// The value asked for when nothing had been read yet.
        double previous = 0;
        double current = 0;
    };

    /// The world that keeps what all worlds share.
    static constexpr int SharedWorld = 0;

    explicit Wallet(Sources from) : sources(std::move(from)) {}

    /// Below 0 in the save reads, and is stored, as 0.
    double GetCurrency(int world) const;
    /// Nothing when the balance already holds the value. Below 0 stores 0.
    std::optional<Change> SetCurrency(int world, double value);
    /// The first read merges, once, the balances that older versions kept for each world.
    double GetHardCurrency() const;
    /// Nothing when the balance already holds the value.
    std::optional<Change> SetHardCurrency(double value);
    double GetTokens() const;
    std::optional<Change> SetTokens(double value);

    double GetDeferredCurrency(int world) const;
    void SetDeferredCurrency(int world, double value);
    double GetDeferredHardCurrency(int world) const;
    void SetDeferredHardCurrency(int world, double value);
    double GetDeferredTokens() const;
    void SetDeferredTokens(double value);

    /// The highest balances of the day, or the balance itself before one is stored.
    double GetMaximumDailyCurrency(int world) const;
    void SetMaximumDailyCurrency(double value);
    double GetMaximumDailyHardCurrency() const;
    void SetMaximumDailyHardCurrency(double value);

private:
    /// A balance as last read or written, and the world whose it is.
    struct Cached {
        int world = 0;
        double value = 0;
    };
    using Cache = std::optional<Cached>;

    static std::optional<double> Find(const Cache& cache, int world);
    /// The cached value of that world, or else what the store holds under the key of the id.
    double Read(Cache& cache, std::string_view id, int world, const std::function<double()>& fallback) const;
    /// Nothing when the cache already holds the value for that world; otherwise caches and stores what is to be stored
    /// for it.
    std::optional<Change> Write(Cache& cache, std::string_view id, int world, double value, double stored);
    double LoadHardCurrency() const;
    Quorbit::SaveGameManager& Store() const { return sources.store(); }

    Sources sources;
    // Reading a balance is asked for far more often than it changes, and each read would build its key.
    mutable Cache currency;
    mutable Cache hardCurrency;
    mutable Cache tokens;
    mutable Cache deferredCurrency;
    mutable Cache deferredHardCurrency;
    mutable Cache deferredTokens;
};

}  // namespace Template
