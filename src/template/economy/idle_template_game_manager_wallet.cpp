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

constexpr std::string_view HardCurrencyPatchedKey = "HardCurrencyPatched_1.5.0";
constexpr std::string_view MaximumDailyCurrencyKey = "IdleGameManager_MaximumDailyCurrency";
constexpr std::string_view MaximumDailyHardCurrencyKey = "IdleGameManager_MaximumDailyHardCurrency";

bool IsNothing(double delta) {
    return !(std::abs(delta) > Base::SmallestFloat);
}

/// The callers, one a line, as offsets into the program.
std::string GetStackTrace() {
    std::array<void*, 16> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    const std::unique_ptr<char*, void (*)(void*)> lines(backtrace_symbols(frames.data(), count), std::free);
    return lines ? fmt::format("{}", fmt::join(lines.get(), lines.get() + count, "\n")) : std::string();
}

int GetEarnEffectParticleCount(double amount) {
    constexpr int MostParticles = 5;
    return std::clamp(Base::TruncateToInt(amount), 1, MostParticles);
}

/// Tells the manager of each share of the burst as it arrives.
CollectBurst::ParticleHit Forward(Engine::Handle<IdleTemplateGameManager> manager,
                                  void (IdleTemplateGameManager::*onIncrement)(double, bool)) {
    return [manager, onIncrement](double share, bool animate) {
        if (manager) ((*manager).*onIncrement)(share, animate);
    };
}

}  // namespace

double IdleTemplateGameManager::GetCurrency() const {
    if (!currency) {
        const int world = GetWorld();
        currency = GetSaveGameManager()->GetDouble(GetCurrencyKey(world), GetStartingCurrency(world));
    }
    return *currency;
}

void IdleTemplateGameManager::SetCurrency(double value) {
    if (!std::isfinite(value) || currency == value) return;
    const double previous = currency.value_or(value);
    if (value < 0) {
        GetAnalyticsManager()->LogDebugEvent(
            fmt::format("Currency went negative. Current currency = {} Previous currency =  {} Stack Trace {}",
                        Base::FormatNumber(value), Base::FormatNumber(previous), GetStackTrace()));
    }

    const double balance = std::max(value, 0.0);
    currency = balance;
    GetSaveGameManager()->SetDouble(GetCurrencyKey(GetWorld()), balance);
    CurrencyHasChanged.Raise(previous, balance);
    SetMaximumDailyCurrency(std::max(GetMaximumDailyCurrency(), value));
}

double IdleTemplateGameManager::GetHardCurrency() const {
    if (!hardCurrency) hardCurrency = LoadHardCurrency();
    return *hardCurrency;
}

/// Older versions kept a balance in each world. Those are merged, once.
double IdleTemplateGameManager::LoadHardCurrency() const {
    Quorbit::SaveGameManager& save = *GetSaveGameManager();
    double balance = save.GetDouble(GetHardCurrencyKey(SharedWorld), GetStartingHardCurrency(SharedWorld));
    if (save.GetBoolean(HardCurrencyPatchedKey)) return balance;

    for (int world = SharedWorld + 1; world < GetWorldCount(); ++world) {
        balance += save.GetDouble(GetHardCurrencyKey(world));
        save.SetDouble(GetHardCurrencyKey(world), 0);
    }
    save.SetDouble(GetHardCurrencyKey(SharedWorld), balance);
    save.SetBoolean(HardCurrencyPatchedKey, true);
    return balance;
}

void IdleTemplateGameManager::SetHardCurrency(double value) {
    if (!std::isfinite(value) || hardCurrency == value) return;
    const double previous = std::exchange(hardCurrency, value).value_or(value);
    GetSaveGameManager()->SetDouble(GetHardCurrencyKey(SharedWorld), value);
    HardCurrencyHasChanged.Raise(previous, value);
    SetMaximumDailyHardCurrency(std::max(GetMaximumDailyHardCurrency(), value));
}

double IdleTemplateGameManager::GetTokens() const {
    if (!tokens) tokens = GetSaveGameManager()->GetDouble(GetTokensKey(SharedWorld));
    return *tokens;
}

void IdleTemplateGameManager::SetTokens(double value) {
    if (!std::isfinite(value) || tokens == value) return;
    const double previous = std::exchange(tokens, value).value_or(value);
    GetSaveGameManager()->SetDouble(GetTokensKey(SharedWorld), value);
    TokensHasChanged.Raise(previous, value);
}

double IdleTemplateGameManager::GetDeferredCurrency() const {
    if (!deferredCurrency) deferredCurrency = GetSaveGameManager()->GetDouble(GetDeferredCurrencyKey(GetWorld()));
    return *deferredCurrency;
}

void IdleTemplateGameManager::SetDeferredCurrency(double value) {
    if (!std::isfinite(value) || std::exchange(deferredCurrency, value) == value) return;
    GetSaveGameManager()->SetDouble(GetDeferredCurrencyKey(GetWorld()), value);
}

double IdleTemplateGameManager::GetDeferredHardCurrency() const {
    if (!deferredHardCurrency) {
        deferredHardCurrency = GetSaveGameManager()->GetDouble(GetDeferredHardCurrencyKey(GetWorld()));
    }
    return *deferredHardCurrency;
}

void IdleTemplateGameManager::SetDeferredHardCurrency(double value) {
    if (!std::isfinite(value) || std::exchange(deferredHardCurrency, value) == value) return;
    GetSaveGameManager()->SetDouble(GetDeferredHardCurrencyKey(GetWorld()), value);
}

double IdleTemplateGameManager::GetDeferredTokens() const {
    if (!deferredTokens) deferredTokens = GetSaveGameManager()->GetDouble(GetDeferredTokensKey(SharedWorld));
    return *deferredTokens;
}

void IdleTemplateGameManager::SetDeferredTokens(double value) {
    if (!std::isfinite(value) || std::exchange(deferredTokens, value) == value) return;
    GetSaveGameManager()->SetDouble(GetDeferredTokensKey(SharedWorld), value);
}

double IdleTemplateGameManager::GetMaximumDailyCurrency() const {
    return GetSaveGameManager()->GetDouble(MaximumDailyCurrencyKey, GetCurrency());
}

void IdleTemplateGameManager::SetMaximumDailyCurrency(double value) {
    GetSaveGameManager()->SetDouble(MaximumDailyCurrencyKey, value);
}

double IdleTemplateGameManager::GetMaximumDailyHardCurrency() const {
    return GetSaveGameManager()->GetDouble(MaximumDailyHardCurrencyKey, GetHardCurrency());
}

void IdleTemplateGameManager::SetMaximumDailyHardCurrency(double value) {
    GetSaveGameManager()->SetDouble(MaximumDailyHardCurrencyKey, value);
}

void IdleTemplateGameManager::ChangeSoftCurrency(double delta, const std::string& type, const std::string& id,
                                                 CurrencyAwardEffect effect) {
    if (IsNothing(delta)) return;
    SetCurrency(GetCurrency() + delta);
    if (delta > 0 && effect == CurrencyAwardEffect::Burst && softBurst) {
        softBurst->Burst(delta, Forward(this, &IdleTemplateGameManager::OnIncrementSoftCurrency));
    } else {
        ShowSoftCurrency();
    }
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
    if (effect == CurrencyAwardEffect::None) {
        rosetteCurrencyDisplay = GetTokens();
    } else if (rosetteBurst) {
        rosetteBurst->Burst(delta, Forward(this, &IdleTemplateGameManager::OnIncrementRosetteCurrency));
    }
    delta > 0 ? LogTokensSource(type, id, delta) : LogTokensSink(type, id, -delta);
}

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
    if (amount > Base::SmallestFloat) ChangeSoftCurrency(amount, type, id, CurrencyAwardEffect::None);
    ShowSoftCurrencyUIEarnEffect.Raise(GetEarnEffectParticleCount(amount), position);
}

void IdleTemplateGameManager::AwardUIHardCurrency(double amount, const std::string& type, const std::string& id,
                                                  Base::Vec3 position) {
    if (amount > Base::SmallestFloat) ChangeHardCurrency(amount, type, id, CurrencyAwardEffect::None);
    ShowHardCurrencyUIEarnEffect.Raise(GetEarnEffectParticleCount(amount), position);
}

void IdleTemplateGameManager::ApplyDeferredCurrencies() {
    ChangeSoftCurrency(GetDeferredCurrency(), "Deferred", "", CurrencyAwardEffect::None);
    SetDeferredCurrency(0);
    ChangeHardCurrency(GetDeferredHardCurrency(), "Deferred", "", CurrencyAwardEffect::None);
    SetDeferredHardCurrency(0);
}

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
    SetStoredUpgrade(upgradeId, area, GetHowMuchCurrencyNeededForUpgrade(area, upgradeId));
    OpenPanel("CoinConversion");
}

double IdleTemplateGameManager::GetHowMuchCurrencyNeededForUpgrade(AreaId area, const std::string& upgradeId) const {
    const double cost = upgradeId.empty() ? GetAreaUnlockCost(Base::NameOf(area))
                                          : GetUpgradeCost(area, upgradeId, GetWorld(), GetZone()).amount;
    return cost - GetCurrency();
}

void IdleTemplateGameManager::OpenCoinConversionForPros(double, const std::string&) {
    OpenPanel("CoinConversion");
}

void IdleTemplateGameManager::SetStoredUpgrade(const std::string& upgradeId, AreaId area, double difference) {
    upgradeStoredForHardCurrency = {upgradeId, area, difference};
}

}  // namespace Template
