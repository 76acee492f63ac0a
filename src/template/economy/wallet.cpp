/*
 * Serves six balances from one-entry caches over the save store. Getters go through Read, which
 * turns to the store only when the cache is empty or belongs to another world; hard currency has
 * its own first read, with a one-time merge. Setters go through Write, which skips an unchanged
 * value and otherwise updates cache and store together. The daily maxima have no cache and use the
 * matching balance as their default.
 */
#include "template/economy/wallet.h"

#include <algorithm>

#include "framework/data/save/save_game_manager.h"

namespace Template {
namespace {

constexpr std::string_view CurrencyId = "SoftCurrency";
constexpr std::string_view HardCurrencyId = "HardCurrency";
constexpr std::string_view TokensId = "Tokens";
constexpr std::string_view DeferredCurrencyId = "DeferredSoftCurrency";
constexpr std::string_view DeferredHardCurrencyId = "DeferredHardCurrency";
constexpr std::string_view DeferredTokensId = "DeferredTokens";
constexpr std::string_view HardCurrencyPatchedKey = "HardCurrencyPatched_1.5.0";
constexpr std::string_view MaximumDailyCurrencyKey = "IdleGameManager_MaximumDailyCurrency";
constexpr std::string_view MaximumDailyHardCurrencyKey = "IdleGameManager_MaximumDailyHardCurrency";

}  // namespace

std::optional<double> Wallet::Find(const Cache& cache, int world) {
    // There is one entry per balance: with world 1 cached, asking for world 2 misses, and the next
    // read replaces the entry.
    if (cache && cache->world == world) return cache->value;
    return std::nullopt;
}

double Wallet::Read(Cache& cache, std::string_view id, int world, const std::function<double()>& fallback) const {
    // `fallback()` is an argument, so it runs on each miss, even when the save holds a value. The
    // result is cached but not written back here.
    if (!Find(cache, world)) cache = Cached{world, Store().GetDouble(sources.worldKey(id, world), fallback())};
    return cache->value;
}

auto Wallet::Write(Cache& cache, std::string_view id, int world, double value, double stored) -> std::optional<Change> {
    const std::optional<double> cached = Find(cache, world);
    if (cached == value) return std::nullopt;
    cache = Cached{world, stored};
    Store().SetDouble(sources.worldKey(id, world), stored);
    // With 10 cached, a write of 25 gives {10, 25}; with nothing cached for this world it gives
    // {25, 25}, since the old balance is not read from the store.
    return Change{cached.value_or(value), stored};
}

double Wallet::GetCurrency(int world) const {
    if (Find(currency, world)) return currency->value;
    const double stored = Read(currency, CurrencyId, world, [&] { return sources.startingCurrency(world); });
    // A balance below 0 is never kept, so one that the save holds all the same reads as 0, and is stored so.
    if (!(stored < 0)) return stored;
    // Read has just filled the cache, so it can be corrected in place: a saved -20 becomes 0 in
    // both.
    currency->value = 0;
    Store().SetDouble(sources.worldKey(CurrencyId, world), 0);
    return 0;
}

auto Wallet::SetCurrency(int world, double value) -> std::optional<Change> {
    return Write(currency, CurrencyId, world, value, std::max(value, 0.0));
}

double Wallet::GetHardCurrency() const {
    // The world is not checked, as this cache is only ever filled for SharedWorld.
    if (!hardCurrency) hardCurrency = Cached{SharedWorld, LoadHardCurrency()};
    return hardCurrency->value;
}

/// Older versions kept a balance in each world. Those are merged, once.
double Wallet::LoadHardCurrency() const {
    Quorbit::SaveGameManager& save = Store();
    const std::string sharedKey = sources.worldKey(HardCurrencyId, SharedWorld);
    double balance = save.GetDouble(sharedKey, sources.startingHardCurrency(SharedWorld));
    if (save.GetBoolean(HardCurrencyPatchedKey)) return balance;

    // With 5 in the shared world and 3 and 4 in worlds 1 and 2, the balance becomes 12 and both
    // old keys hold 0.
    for (int world = SharedWorld + 1; world < sources.worldCount(); ++world) {
        const std::string key = sources.worldKey(HardCurrencyId, world);
        balance += save.GetDouble(key);
        save.SetDouble(key, 0);
    }
    save.SetDouble(sharedKey, balance);
    save.SetBoolean(HardCurrencyPatchedKey, true);
    return balance;
}

auto Wallet::SetHardCurrency(double value) -> std::optional<Change> {
    return Write(hardCurrency, HardCurrencyId, SharedWorld, value, value);
}

double Wallet::GetTokens() const {
    return Read(tokens, TokensId, SharedWorld, [] { return 0.0; });
}

auto Wallet::SetTokens(double value) -> std::optional<Change> {
    return Write(tokens, TokensId, SharedWorld, value, value);
}

double Wallet::GetDeferredCurrency(int world) const {
    return Read(deferredCurrency, DeferredCurrencyId, world, [] { return 0.0; });
}

void Wallet::SetDeferredCurrency(int world, double value) {
    Write(deferredCurrency, DeferredCurrencyId, world, value, value);
}

double Wallet::GetDeferredHardCurrency(int world) const {
    return Read(deferredHardCurrency, DeferredHardCurrencyId, world, [] { return 0.0; });
}

void Wallet::SetDeferredHardCurrency(int world, double value) {
    Write(deferredHardCurrency, DeferredHardCurrencyId, world, value, value);
}

double Wallet::GetDeferredTokens() const {
    return Read(deferredTokens, DeferredTokensId, SharedWorld, [] { return 0.0; });
}

void Wallet::SetDeferredTokens(double value) {
    Write(deferredTokens, DeferredTokensId, SharedWorld, value, value);
}

double Wallet::GetMaximumDailyCurrency(int world) const {
    // The key is used without `worldKey`, so one maximum serves all worlds and `world` only picks
    // the default.
    return Store().GetDouble(MaximumDailyCurrencyKey, GetCurrency(world));
}

void Wallet::SetMaximumDailyCurrency(double value) {
    Store().SetDouble(MaximumDailyCurrencyKey, value);
}

double Wallet::GetMaximumDailyHardCurrency() const {
    return Store().GetDouble(MaximumDailyHardCurrencyKey, GetHardCurrency());
}

void Wallet::SetMaximumDailyHardCurrency(double value) {
    Store().SetDouble(MaximumDailyHardCurrencyKey, value);
}

}  // namespace Template
