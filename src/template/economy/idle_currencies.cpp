// The player's balances in every world, the changes that are shown and reported, and the currency counters of the
// heads-up display with the coins that fly to them.

#include "template/economy/idle_currencies.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include <execinfo.h>
#include <fmt/format.h>

#include "base/number_format.h"
#include "base/numbers.h"
#include "engine/canvas/canvas.h"
#include "engine/core/scene.h"
#include "framework/data/save/save_game_manager.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/economy/collect_burst.h"
#include "template/economy/idle_template_game_manager.h"
#include "ui/model/nodes/text/ui_data_storage_node_number_text.h"
#include "ui/model/nodes/ui_data_storage_node_animate.h"
#include "ui/model/ui_panel.h"

namespace Template {
namespace {

using Flow = TemplateAnalyticsManager::Flow;
using CountText = Quorbit::Ui::UiDataStorageNodeNumberCountText;
using AnimateState = Quorbit::Ui::UiDataStorageNodeAnimate::State;

// Written as a negated comparison so that NaN counts as nothing too: any comparison with NaN is
// false, and the negation turns that into true.
bool IsNothing(double delta) {
    return !(std::abs(delta) > Base::SmallestFloat);
}

/// The callers, one a line, as offsets into the program.
std::string GetStackTrace() {
    std::array<void*, 16> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // The symbol lines come as one allocated block, so a single free releases the array and its
    // strings. The call yields null when it fails, and the trace is then empty.
    const std::unique_ptr<char*, void (*)(void*)> lines(backtrace_symbols(frames.data(), count), std::free);
    return lines ? fmt::format("{}", fmt::join(lines.get(), lines.get() + count, "\n")) : std::string();
}

int GetEarnEffectParticleCount(double amount) {
    constexpr int MostParticles = 5;
    // Amounts map to between one and five particles: 0.4 truncates to 0 and is raised to 1, 3.7
    // gives 3, and 250 is capped at 5.
    return std::clamp(Base::TruncateToInt(amount), 1, MostParticles);
}

/// Tells the manager of each share of the burst as it arrives.
CollectBurst::ParticleHit Forward(Engine::Handle<IdleTemplateGameManager> manager,
                                  void (IdleCurrencies::*onIncrement)(double, bool)) {
    return [manager, onIncrement](double share, bool animate) {
        // Shares arrive after the call that started the burst has returned, so the captured handle
        // is tested again on each arrival.
        if (manager) ((*manager).*onIncrement)(share, animate);
    };
}

/// Plays the count from its start value again.
void RestartCount(const CountText& text) {
    if (!text.animateCountDataStorage) return;
    text.animateCountDataStorage->SetAnimateState(AnimateState::Start);
    text.animateCountDataStorage->SetAnimateState(AnimateState::Forward);
}

}  // namespace

IdleTemplateGameManager& IdleCurrencies::Owner() {
    // An unchecked downcast, valid only while this object is the base part of an
    // IdleTemplateGameManager.
    return static_cast<IdleTemplateGameManager&>(*this);
}

const IdleTemplateGameManager& IdleCurrencies::Owner() const {
    return static_cast<const IdleTemplateGameManager&>(*this);
}

Wallet::Sources IdleCurrencies::GetWalletSources() {
    // Only builds the callbacks; the manager, its save data and its rows are looked up when one of
    // them is called. They capture `this`, so they must not be used after this object is gone. The
    // designated initialisers have to follow the order in which Wallet::Sources declares its
    // members.
    return {
        .store = [this]() -> Quorbit::SaveGameManager& { return *Owner().GetSaveGameManager(); },
        .worldKey = [this](std::string_view id, int world) { return Owner().GetWorldKey(id, world); },
        .startingCurrency = [this](int world) { return GetStartingCurrency(world); },
        .startingHardCurrency = [this](int world) { return GetStartingHardCurrency(world); },
        .worldCount = [this] { return Owner().GetWorldCount(); },
    };
}

double IdleCurrencies::GetStartingCurrency(int world) const {
    // For a world that is not in the sheet, GetWorld gives the first world's row, so that row's
    // starting amount applies.
    return Owner().GetWorld(world).initialCurrency;
}

double IdleCurrencies::GetStartingHardCurrency(int world) const {
    return Owner().GetWorld(world).initialHardCurrency;
}

double IdleCurrencies::GetCurrency() const {
    return wallet.GetCurrency(Owner().GetWorld());
}

void IdleCurrencies::SetCurrency(double value) {
    if (!std::isfinite(value)) return;  // a balance is never set to a number that is not finite
    const std::optional<Wallet::Change> change = wallet.SetCurrency(Owner().GetWorld(), value);
    // Without a reported change there is no event and no new daily maximum.
    if (!change) return;
    // A negative balance is kept, not refused. It is only reported, with both amounts and the call
    // stack, to show which caller overspent.
    if (value < 0) {
        Owner().GetAnalyticsManager()->LogDebugEvent(
            fmt::format("Currency went negative. Current currency = {} Previous currency =  {} Stack Trace {}",
                        Base::FormatNumber(value), Base::FormatNumber(change->previous), GetStackTrace()));
    }
    CurrencyHasChanged.Raise(change->previous, change->current);
    // The maximum is read after the event, so a listener that raises the balance further is not
    // undone: if setting 100 leads a listener to set 150, this compares 150 with 100 and keeps
    // 150.
    SetMaximumDailyCurrency(std::max(GetMaximumDailyCurrency(), value));
}

double IdleCurrencies::GetHardCurrency() const {
    // No world is passed: hard currency and tokens are shared by the worlds, while soft currency
    // is looked up for the current one.
    return wallet.GetHardCurrency();
}

void IdleCurrencies::SetHardCurrency(double value) {
    if (!std::isfinite(value)) return;
    const std::optional<Wallet::Change> change = wallet.SetHardCurrency(value);
    if (!change) return;
    HardCurrencyHasChanged.Raise(change->previous, change->current);
    SetMaximumDailyHardCurrency(std::max(GetMaximumDailyHardCurrency(), value));
}

double IdleCurrencies::GetTokens() const {
    return wallet.GetTokens();
}

void IdleCurrencies::SetTokens(double value) {
    if (!std::isfinite(value)) return;
    // Tokens have no daily maximum to update, unlike the two currencies.
    if (const std::optional<Wallet::Change> change = wallet.SetTokens(value)) {
        TokensHasChanged.Raise(change->previous, change->current);
    }
}

double IdleCurrencies::GetDeferredCurrency() const {
    // Covers the current world only. A DeferredChange goes to the wallet directly, because it must
    // use the world it was made in even after a switch.
    return wallet.GetDeferredCurrency(Owner().GetWorld());
}

void IdleCurrencies::SetDeferredCurrency(double value) {
    if (!std::isfinite(value)) return;
    wallet.SetDeferredCurrency(Owner().GetWorld(), value);
}

double IdleCurrencies::GetDeferredHardCurrency() const {
    // Held per world, although the hard currency it is paid into is not.
    return wallet.GetDeferredHardCurrency(Owner().GetWorld());
}

void IdleCurrencies::SetDeferredHardCurrency(double value) {
    if (!std::isfinite(value)) return;
    wallet.SetDeferredHardCurrency(Owner().GetWorld(), value);
}

double IdleCurrencies::GetDeferredTokens() const {
    return wallet.GetDeferredTokens();
}

void IdleCurrencies::SetDeferredTokens(double value) {
    if (!std::isfinite(value)) return;
    wallet.SetDeferredTokens(value);
}

double IdleCurrencies::GetMaximumDailyCurrency() const {
    return wallet.GetMaximumDailyCurrency(Owner().GetWorld());
}

void IdleCurrencies::SetMaximumDailyCurrency(double value) {
    wallet.SetMaximumDailyCurrency(value);
}

double IdleCurrencies::GetMaximumDailyHardCurrency() const {
    return wallet.GetMaximumDailyHardCurrency();
}

void IdleCurrencies::SetMaximumDailyHardCurrency(double value) {
    wallet.SetMaximumDailyHardCurrency(value);
}

void IdleCurrencies::ChangeSoftCurrency(double delta, const std::string& type, const std::string& id,
                                        CurrencyAwardEffect effect) {
    if (IsNothing(delta)) return;
    // The balance moves before anything is shown, because the counter is capped at the balance as
    // shares arrive. With 100 and a burst of 30, the balance is 130 at once and the counter climbs
    // towards it coin by coin. Losses, and gains without a burst, bring the counter to the balance
    // straight away.
    SetCurrency(GetCurrency() + delta);
    if (delta > 0 && effect == CurrencyAwardEffect::Burst && softBurst) {
        softBurst->Burst(delta, Forward(&Owner(), &IdleCurrencies::OnIncrementSoftCurrency));
    } else {
        ShowSoftCurrency();
    }
    // The direction is given by the call, so amounts are logged as positive numbers: a delta of
    // -50 becomes a sink of 50.
    delta > 0 ? LogCurrencySource(type, id, delta) : LogCurrencySink(type, id, -delta);
}

void IdleCurrencies::ChangeHardCurrency(double delta, const std::string& type, const std::string& id,
                                        CurrencyAwardEffect effect) {
    if (IsNothing(delta)) return;
    // Same order as for soft currency: balance first, then the coins or the counter, then the
    // report.
    SetHardCurrency(GetHardCurrency() + delta);
    if (delta > 0 && effect == CurrencyAwardEffect::Burst && hardBurst) {
        hardBurst->Burst(delta, Forward(&Owner(), &IdleCurrencies::OnIncrementHardCurrency));
    } else {
        ShowHardCurrency();
    }
    delta > 0 ? LogHardCurrencySource(type, id, delta) : LogHardCurrencySink(type, id, -delta);
}

void IdleCurrencies::ChangeTokens(double delta, const std::string& type, const std::string& id,
                                  CurrencyAwardEffect effect) {
    if (IsNothing(delta)) return;
    SetTokens(GetTokens() + delta);
    if (effect == CurrencyAwardEffect::None) {
        // Without an effect the displayed amount is set to the new balance here; with a burst it
        // is left to the arriving shares.
        rosetteCurrencyDisplay = GetTokens();
    } else if (rosetteBurst) {
        rosetteBurst->Burst(delta, Forward(&Owner(), &IdleCurrencies::OnIncrementRosetteCurrency));
    }
    delta > 0 ? LogTokensSource(type, id, delta) : LogTokensSink(type, id, -delta);
}

void IdleCurrencies::ChangeProEventTournamentEntries(double delta, const std::string& type, const std::string& id,
                                                     CurrencyAwardEffect effect) {
    // No balance is changed here; the method only announces the entries and reports them. Without
    // an effect the event is raised once, now; with a burst it is raised for each share that
    // arrives.
    if (IsNothing(delta)) return;
    if (effect == CurrencyAwardEffect::None) {
        EventEntriesIncremented.Raise();
    } else if (eventTicketBurst) {
        eventTicketBurst->Burst(delta, Forward(&Owner(), &IdleCurrencies::OnIncrementEventEntryCurrency));
    }
    delta > 0 ? LogTokensSource(type, id, delta) : LogTokensSink(type, id, -delta);
}

void IdleCurrencies::AwardUICurrency(double amount, const std::string& type, const std::string& id,
                                     Base::Vec3 position) {
    if (amount > Base::SmallestFloat) ChangeSoftCurrency(amount, type, id, CurrencyAwardEffect::None);
    // Raised even when nothing was paid: an amount of 0 leaves the balance alone but still asks
    // for one particle. The payment above uses no burst, so this event is the only coin effect of
    // the award.
    ShowSoftCurrencyUIEarnEffect.Raise(GetEarnEffectParticleCount(amount), position);
}

void IdleCurrencies::AwardUIHardCurrency(double amount, const std::string& type, const std::string& id,
                                         Base::Vec3 position) {
    if (amount > Base::SmallestFloat) ChangeHardCurrency(amount, type, id, CurrencyAwardEffect::None);
    ShowHardCurrencyUIEarnEffect.Raise(GetEarnEffectParticleCount(amount), position);
}

void IdleCurrencies::ApplyDeferredCurrencies() {
    // The deferred part is read and paid before it is cleared; the other way round the reward
    // would be lost. When it is 0, the change returns early, so no event or report follows.
    ChangeSoftCurrency(GetDeferredCurrency(), "Deferred", "", CurrencyAwardEffect::None);
    SetDeferredCurrency(0);
    ChangeHardCurrency(GetDeferredHardCurrency(), "Deferred", "", CurrencyAwardEffect::None);
    SetDeferredHardCurrency(0);
}

void IdleCurrencies::SetDebugMoney(double value) {
    // Bypasses ChangeSoftCurrency so that no source or sink is reported for it. The displayed
    // amount is then set to match, and an increment of 0 just redraws the counter.
    SetCurrency(value);
    softCurrencyDisplay = value;
    OnIncrementSoftCurrency(0, true);
}

void IdleCurrencies::SetDebugHardMoney(double value) {
    SetHardCurrency(value);
    hardCurrencyDisplay = value;
    OnIncrementHardCurrency(0, true);
}

void IdleCurrencies::LogCurrencySource(const std::string& type, const std::string& id, double amount) {
    Owner().GetAnalyticsManager()->LogResourceEvent(Flow::Source, type, id, amount, "SoftCurrency");
}

void IdleCurrencies::LogCurrencySink(const std::string& type, const std::string& id, double amount) {
    // Runs before the sink is logged, so what it reports precedes the spending. Hard currency and
    // token sinks do not do this.
    Owner().LogAccumulatedProduct();
    Owner().GetAnalyticsManager()->LogResourceEvent(Flow::Sink, type, id, amount, "SoftCurrency");
}

void IdleCurrencies::LogHardCurrencySource(const std::string& type, const std::string& id, double amount) {
    Owner().GetAnalyticsManager()->LogResourceEvent(Flow::Source, type, id, amount, "HardCurrency");
}

void IdleCurrencies::LogHardCurrencySink(const std::string& type, const std::string& id, double amount) {
    Owner().GetAnalyticsManager()->LogResourceEvent(Flow::Sink, type, id, amount, "HardCurrency");
}

void IdleCurrencies::LogTokensSource(const std::string& type, const std::string& id, double amount) {
    Owner().GetAnalyticsManager()->LogResourceEvent(Flow::Source, type, id, amount, "Tokens");
}

void IdleCurrencies::LogTokensSink(const std::string& type, const std::string& id, double amount) {
    Owner().GetAnalyticsManager()->LogResourceEvent(Flow::Sink, type, id, amount, "Tokens");
}

void IdleCurrencies::OpenCoinConversion(AreaId area, const std::string& upgradeId) {
    // The shortfall is stored before the panel opens, so it is in place by the time the panel
    // appears.
    SetStoredUpgrade(upgradeId, area, GetHowMuchCurrencyNeededForUpgrade(area, upgradeId));
    Owner().OpenPanel("CoinConversion");
}

double IdleCurrencies::GetHowMuchCurrencyNeededForUpgrade(AreaId area, const std::string& upgradeId) const {
    const auto& manager = Owner();
    // An empty upgrade id stands for unlocking the area itself. The result is what is missing: a
    // cost of 500 with 320 in hand gives 180, and with 600 in hand gives -100, so a value of 0 or
    // less means it is affordable.
    const double cost = upgradeId.empty()
                            ? manager.GetAreaUnlockCost(Base::NameOf(area))
                            : manager.GetUpgradeCost(area, upgradeId, manager.GetWorld(), manager.GetZone()).amount;
    return cost - GetCurrency();
}

void IdleCurrencies::OpenCoinConversionForPros(double, const std::string&) {
    Owner().OpenPanel("CoinConversion");
}

void IdleCurrencies::SetStoredUpgrade(const std::string& upgradeId, AreaId area, double difference) {
    upgradeStoredForHardCurrency = {upgradeId, area, difference};
}

// Currency counters

void IdleCurrencies::OnIncrementSoftCurrency(double increment, bool animate) {
    // Added before the menu test, so shares that arrive while there is no main menu still count.
    softCurrencyDisplay += increment;
    IdlePresenter& presenter = Owner().GetIdlePresenter();
    if (!presenter.HasMainMenu()) return;
    const auto text = presenter.GetSoftCurrencyText();
    // An animated count carries on from the number now on screen, which may be partway through an
    // earlier count; otherwise it starts at the accumulated amount.
    const double start = Base::Round(animate ? text->GetRawCurrentValue() : softCurrencyDisplay);
    // The cap matters when money is spent while coins are in flight. With a balance of 130 and 30
    // still flying, spending 10 sets both balance and counter to 120; the late coins then bring
    // the sum to 150, but 120 is shown.
    const double end = Base::Round(std::min(softCurrencyDisplay, GetCurrency()));
    text->SetCountValues(start, end);
    presenter.SetStoreSoftCurrency(end);
    if (animate) RestartCount(*text);
}

void IdleCurrencies::OnIncrementHardCurrency(double increment, bool animate) {
    hardCurrencyDisplay += increment;
    IdlePresenter& presenter = Owner().GetIdlePresenter();
    if (!presenter.HasMainMenu()) return;
    const auto text = presenter.GetHardCurrencyText();
    const double start = Base::Round(animate ? text->GetRawCurrentValue() : hardCurrencyDisplay);
    // Ends at the balance itself, not at the accumulated amount, so the first share of a burst
    // already counts up to the full total.
    const double end = Base::Round(GetHardCurrency());
    text->SetCountValues(start, end);
    presenter.SetStoreHardCurrency(end);
    RestartCount(*text);
}

void IdleCurrencies::OnIncrementEventEntryCurrency(double increment, bool) {
    eventEntryDisplay += increment;
    EventEntriesIncremented.Raise();
}

void IdleCurrencies::ResetCurrencyDisplays() {
    // Only brings the stored amounts level with the balances; no counter is redrawn.
    softCurrencyDisplay = GetCurrency();
    hardCurrencyDisplay = GetHardCurrency();
    rosetteCurrencyDisplay = GetTokens();
}

void IdleCurrencies::ShowSoftCurrency() {
    // Drops whatever the flying coins had still to add, then redraws with an increment of 0 so
    // that nothing is counted twice.
    softCurrencyDisplay = GetCurrency();
    OnIncrementSoftCurrency(0, true);
}

void IdleCurrencies::ShowHardCurrency() {
    hardCurrencyDisplay = GetHardCurrency();
    OnIncrementHardCurrency(0, true);
}

/// From the first of the panel's canvases that has any, one of each kind. Without any, changes show at once.
void IdleCurrencies::FindCollectBursts() {
    const auto panel = Owner().GetIdlePresenter().GetMainMenuUiPanel();
    if (!panel) return;

    std::vector<Engine::Handle<CollectBurst>> bursts;
    for (const auto& canvas : panel->GetCanvasList()) {
        if (!canvas) continue;
        // Inactive children are included, so a burst that is switched off at this moment is still
        // found. Each pass replaces the list, so bursts from two canvases are never mixed.
        bursts = canvas->GetComponentsInChildren<CollectBurst>(Engine::Inactive::Include);
        if (!bursts.empty()) break;
    }
    // The burst handles stay as they were. While they are empty, the soft and hard changes update
    // their counters directly.
    if (bursts.empty()) return;

    const auto single = [&bursts](CollectBurst::Currency kind) {
        const auto count = std::ranges::count(bursts, kind, [](const auto& burst) { return burst->GetCurrencyType(); });
        // Once a canvas has any burst it must have exactly one of each kind: none or two of a kind
        // is a set-up error and throws. The count of one also guarantees that the search below
        // finds an element to dereference.
        if (count != 1) {
            throw Base::InvalidOperationError("The main menu has {} coin bursts of {} currency, not one", count,
                                              Base::NameOf(kind));
        }
        return *std::ranges::find(bursts, kind, [](const auto& burst) { return burst->GetCurrencyType(); });
    };
    softBurst = single(CollectBurst::Currency::Soft);
    hardBurst = single(CollectBurst::Currency::Hard);
    rosetteBurst = single(CollectBurst::Currency::Rosette);
    eventTicketBurst = single(CollectBurst::Currency::EventTicket);
}

}  // namespace Template
