/*
 * Changes the player's balances and tells the rest of the game about it. The balance setters drop
 * values that are not finite, hand the others to the wallet and raise an event when the wallet
 * reports a change. Gains and costs in soft currency, hard currency and tokens set the whole new
 * balance first, then deal with the display, and last log a source or a sink. A burst sends its
 * shares back through Forward after the balance already holds the full amount, so a share must not
 * be added to the balance again. Deferred soft and hard currency waits until
 * ApplyDeferredCurrencies pays it in.
 */
#include <array>
#include <cmath>
#include <cstdlib>

#include <execinfo.h>
#include <fmt/format.h>

#include "base/number_format.h"
#include "base/numbers.h"
#include "framework/data/save/save_game_manager.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/economy/collect_burst.h"
#include "template/economy/idle_template_game_manager.h"

namespace Template {
namespace {

using Flow = TemplateAnalyticsManager::Flow;

// The comparison is negated so that NaN, which compares false with everything, counts as nothing
// too. Writing it as `<=` would let NaN through to the balance and the log.
bool IsNothing(double delta) {
    return !(std::abs(delta) > Base::SmallestFloat);
}

/// The callers, one a line, as offsets into the program.
std::string GetStackTrace() {
    // Holds at most 16 frames, so deeper callers are left out of the text.
    std::array<void*, 16> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // backtrace_symbols returns one malloc'd block that holds both the pointers and the strings,
    // so a single free releases it all and the strings must not be freed one by one. It returns
    // null on failure, which gives an empty text below.
    const std::unique_ptr<char*, void (*)(void*)> lines(backtrace_symbols(frames.data(), count), std::free);
    return lines ? fmt::format("{}", fmt::join(lines.get(), lines.get() + count, "\n")) : std::string();
}

// Keeps the count from 1 to 5: an amount of 3 gives 3 particles, 250 gives 5, and 0 still gives 1.
int GetEarnEffectParticleCount(double amount) {
    constexpr int MostParticles = 5;
    return std::clamp(Base::TruncateToInt(amount), 1, MostParticles);
}

/// Tells the manager of each share of the burst as it arrives.
CollectBurst::ParticleHit Forward(Engine::Handle<IdleTemplateGameManager> manager,
                                  void (IdleTemplateGameManager::*onIncrement)(double, bool)) {
    // Shares arrive after this function has returned, so the handle is captured by value and
    // tested on each hit; a share that finds it empty is dropped.
    return [manager, onIncrement](double share, bool animate) {
        if (manager) ((*manager).*onIncrement)(share, animate);
    };
}

}  // namespace

// The lambdas capture `this` and look values up when called, so the wallet sees the current save
// manager and world count. They must not outlive the manager, and `store` needs a save manager to
// be there when it is called.
Wallet::Sources IdleTemplateGameManager::GetWalletSources() {
    return {
        .store = [this]() -> Quorbit::SaveGameManager& { return *GetSaveGameManager(); },
        .worldKey = [this](std::string_view id, int world) { return GetWorldKey(id, world); },
        .startingCurrency = [this](int world) { return GetStartingCurrency(world); },
        .startingHardCurrency = [this](int world) { return GetStartingHardCurrency(world); },
        .worldCount = [this] { return GetWorldCount(); },
    };
}

double IdleTemplateGameManager::GetCurrency() const {
    return wallet.GetCurrency(GetWorld());
}

void IdleTemplateGameManager::SetCurrency(double value) {
    if (!std::isfinite(value)) return;  // a balance is never set to a number that is not finite
    // An empty result ends the call: no event is raised and the daily maximum stays as it is.
    const std::optional<Wallet::Change> change = wallet.SetCurrency(GetWorld(), value);
    if (!change) return;
    // A negative balance is stored all the same; the event only records who caused it, with the
    // call stack.
    if (value < 0) {
        GetAnalyticsManager()->LogDebugEvent(
            fmt::format("Currency went negative. Current currency = {} Previous currency =  {} Stack Trace {}",
                        Base::FormatNumber(value), Base::FormatNumber(change->previous), GetStackTrace()));
    }
    CurrencyHasChanged.Raise(change->previous, change->current);
    // The maximum only rises here: with a maximum of 500, a balance of 300 leaves it at 500 and
    // one of 800 makes it 800.
    SetMaximumDailyCurrency(std::max(GetMaximumDailyCurrency(), value));
}

// Asked for without a world, unlike soft currency, as are the tokens.
double IdleTemplateGameManager::GetHardCurrency() const {
    return wallet.GetHardCurrency();
}

void IdleTemplateGameManager::SetHardCurrency(double value) {
    if (!std::isfinite(value)) return;
    const std::optional<Wallet::Change> change = wallet.SetHardCurrency(value);
    if (!change) return;
    HardCurrencyHasChanged.Raise(change->previous, change->current);
    SetMaximumDailyHardCurrency(std::max(GetMaximumDailyHardCurrency(), value));
}

double IdleTemplateGameManager::GetTokens() const {
    return wallet.GetTokens();
}

// Tokens raise their event like the other balances but have no daily maximum to update.
void IdleTemplateGameManager::SetTokens(double value) {
    if (!std::isfinite(value)) return;
    if (const std::optional<Wallet::Change> change = wallet.SetTokens(value)) {
        TokensHasChanged.Raise(change->previous, change->current);
    }
}

double IdleTemplateGameManager::GetDeferredCurrency() const {
    return wallet.GetDeferredCurrency(GetWorld());
}

// Raises no event, since a deferred amount is not yet part of the balance.
void IdleTemplateGameManager::SetDeferredCurrency(double value) {
    if (!std::isfinite(value)) return;
    wallet.SetDeferredCurrency(GetWorld(), value);
}

double IdleTemplateGameManager::GetDeferredHardCurrency() const {
    return wallet.GetDeferredHardCurrency(GetWorld());
}

void IdleTemplateGameManager::SetDeferredHardCurrency(double value) {
    if (!std::isfinite(value)) return;
    wallet.SetDeferredHardCurrency(GetWorld(), value);
}

double IdleTemplateGameManager::GetDeferredTokens() const {
    return wallet.GetDeferredTokens();
}

void IdleTemplateGameManager::SetDeferredTokens(double value) {
    if (!std::isfinite(value)) return;
    wallet.SetDeferredTokens(value);
}

double IdleTemplateGameManager::GetMaximumDailyCurrency() const {
    return wallet.GetMaximumDailyCurrency(GetWorld());
}

// Passes the value on without comparing it; the balance setters take the larger of the old maximum
// and the new balance before they call this.
void IdleTemplateGameManager::SetMaximumDailyCurrency(double value) {
    wallet.SetMaximumDailyCurrency(value);
}

double IdleTemplateGameManager::GetMaximumDailyHardCurrency() const {
    return wallet.GetMaximumDailyHardCurrency();
}

void IdleTemplateGameManager::SetMaximumDailyHardCurrency(double value) {
    wallet.SetMaximumDailyHardCurrency(value);
}

// Takes a gain as a positive delta and a cost as a negative one, and checks no balance, so a
// caller that must not overspend tests that first, as IdleUpgrades::Upgrade does.
void IdleTemplateGameManager::ChangeSoftCurrency(double delta, const std::string& type, const std::string& id,
                                                 CurrencyAwardEffect effect) {
    if (IsNothing(delta)) return;
    SetCurrency(GetCurrency() + delta);
    // Only a gain can burst. A cost, a gain with another effect or a missing burst object
    // refreshes the display directly.
    if (delta > 0 && effect == CurrencyAwardEffect::Burst && softBurst) {
        softBurst->Burst(delta, Forward(this, &IdleTemplateGameManager::OnIncrementSoftCurrency));
    } else {
        ShowSoftCurrency();
    }
    // Sinks are logged as positive amounts: a delta of -30 becomes a sink of 30.
    delta > 0 ? LogCurrencySource(type, id, delta) : LogCurrencySink(type, id, -delta);
}

void IdleTemplateGameManager::ChangeHardCurrency(double delta, const std::string& type, const std::string& id,
                                                 CurrencyAwardEffect effect) {
    if (IsNothing(delta)) return;
    SetHardCurrency(GetHardCurrency() + delta);
    if (delta > 0 && effect == CurrencyAwardEffect::Burst && hardBurst) {
        hardBurst->Burst(delta, Forward(this, &IdleTemplateGameManager::OnIncrementHardCurrency));
    } else {
        ShowHardCurrency();
    }
    delta > 0 ? LogHardCurrencySource(type, id, delta) : LogHardCurrencySink(type, id, -delta);
}

void IdleTemplateGameManager::ChangeTokens(double delta, const std::string& type, const std::string& id,
                                           CurrencyAwardEffect effect) {
    if (IsNothing(delta)) return;
    SetTokens(GetTokens() + delta);
    // Without an effect no shares will arrive to move the shown count, so it is copied from the
    // new balance at once.
    if (effect == CurrencyAwardEffect::None) {
        rosetteCurrencyDisplay = GetTokens();
    } else if (rosetteBurst) {
        rosetteBurst->Burst(delta, Forward(this, &IdleTemplateGameManager::OnIncrementRosetteCurrency));
    }
    delta > 0 ? LogTokensSource(type, id, delta) : LogTokensSink(type, id, -delta);
}

// Writes no balance itself: the entries are announced by the event or by the burst's shares, and
// the delta is logged.
void IdleTemplateGameManager::ChangeProEventTournamentEntries(double delta, const std::string& type,
                                                              const std::string& id, CurrencyAwardEffect effect) {
    if (IsNothing(delta)) return;
    if (effect == CurrencyAwardEffect::None) {
        EventEntriesIncremented.Raise();
    } else if (eventTicketBurst) {
        eventTicketBurst->Burst(delta, Forward(this, &IdleTemplateGameManager::OnIncrementEventEntryCurrency));
    }
    delta > 0 ? LogTokensSource(type, id, delta) : LogTokensSink(type, id, -delta);
}

void IdleTemplateGameManager::AwardUICurrency(double amount, const std::string& type, const std::string& id,
                                              Base::Vec3 position) {
    // The test keeps a negative amount from being taken as a cost. The change asks for no burst
    // because the event below shows the particles, and that event is raised even when nothing was
    // added.
    if (amount > Base::SmallestFloat) ChangeSoftCurrency(amount, type, id, CurrencyAwardEffect::None);
    ShowSoftCurrencyUIEarnEffect.Raise(GetEarnEffectParticleCount(amount), position);
}

void IdleTemplateGameManager::AwardUIHardCurrency(double amount, const std::string& type, const std::string& id,
                                                  Base::Vec3 position) {
    if (amount > Base::SmallestFloat) ChangeHardCurrency(amount, type, id, CurrencyAwardEffect::None);
    ShowHardCurrencyUIEarnEffect.Raise(GetEarnEffectParticleCount(amount), position);
}

// Each amount is paid in before it is cleared, as clearing first would leave nothing to read. A
// deferred amount of 0 changes and logs nothing.
void IdleTemplateGameManager::ApplyDeferredCurrencies() {
    ChangeSoftCurrency(GetDeferredCurrency(), "Deferred", "", CurrencyAwardEffect::None);
    SetDeferredCurrency(0);
    ChangeHardCurrency(GetDeferredHardCurrency(), "Deferred", "", CurrencyAwardEffect::None);
    SetDeferredHardCurrency(0);
}

// Goes round ChangeSoftCurrency, so no source or sink is logged. The shown amount is a separate
// field and has to be set too; the share of 0 then runs the usual increment step without adding to
// it.
void IdleTemplateGameManager::SetDebugMoney(double value) {
    SetCurrency(value);
    softCurrencyDisplay = value;
    OnIncrementSoftCurrency(0, true);
}

void IdleTemplateGameManager::SetDebugHardMoney(double value) {
    SetHardCurrency(value);
    hardCurrencyDisplay = value;
    OnIncrementHardCurrency(0, true);
}

void IdleTemplateGameManager::LogCurrencySource(const std::string& type, const std::string& id, double amount) {
    GetAnalyticsManager()->LogResourceEvent(Flow::Source, type, id, amount, "SoftCurrency");
}

// The accumulated product is logged before the sink; the hard currency and token sinks have no
// such step.
void IdleTemplateGameManager::LogCurrencySink(const std::string& type, const std::string& id, double amount) {
    LogAccumulatedProduct();
    GetAnalyticsManager()->LogResourceEvent(Flow::Sink, type, id, amount, "SoftCurrency");
}

void IdleTemplateGameManager::LogHardCurrencySource(const std::string& type, const std::string& id, double amount) {
    GetAnalyticsManager()->LogResourceEvent(Flow::Source, type, id, amount, "HardCurrency");
}

void IdleTemplateGameManager::LogHardCurrencySink(const std::string& type, const std::string& id, double amount) {
    GetAnalyticsManager()->LogResourceEvent(Flow::Sink, type, id, amount, "HardCurrency");
}

void IdleTemplateGameManager::LogTokensSource(const std::string& type, const std::string& id, double amount) {
    GetAnalyticsManager()->LogResourceEvent(Flow::Source, type, id, amount, "Tokens");
}

void IdleTemplateGameManager::LogTokensSink(const std::string& type, const std::string& id, double amount) {
    GetAnalyticsManager()->LogResourceEvent(Flow::Sink, type, id, amount, "Tokens");
}

void IdleTemplateGameManager::OpenCoinConversion(AreaId area, const std::string& upgradeId) {
    // Stored before the panel opens, so the upgrade and the missing amount are already in place
    // when it appears.
    SetStoredUpgrade(upgradeId, area, GetHowMuchCurrencyNeededForUpgrade(area, upgradeId));
    OpenPanel("CoinConversion");
}

// An empty upgrade id means the area's unlock cost. With a cost of 500 and a balance of 320 the
// result is 180; with a balance of 600 it is -100, so a result of 0 or less means nothing is
// lacking.
double IdleTemplateGameManager::GetHowMuchCurrencyNeededForUpgrade(AreaId area, const std::string& upgradeId) const {
    const double cost = upgradeId.empty() ? GetAreaUnlockCost(Base::NameOf(area))
                                          : GetUpgradeCost(area, upgradeId, GetWorld(), GetZone()).amount;
    return cost - GetCurrency();
}

// Stores no upgrade, so one stored earlier stays in place.
void IdleTemplateGameManager::OpenCoinConversionForPros(double, const std::string&) {
    OpenPanel("CoinConversion");
}

void IdleTemplateGameManager::SetStoredUpgrade(const std::string& upgradeId, AreaId area, double difference) {
    upgradeStoredForHardCurrency = {upgradeId, area, difference};
}

}  // namespace Template
