#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "base/maths.h"
#include "engine/animation/fwd.h"
#include "framework/data/balance/idle_enums.h"
#include "template/economy/currency_award_effect.h"
#include "template/economy/wallet.h"

namespace Template {

class CollectBurst;
class IdleTemplateGameManager;

/// The idle manager's currencies: the wallet of every world's balances, the changes that are shown and reported, the
/// upgrade that waits for hard currency, and the counters of the heads-up display with the coins that fly to them.
/// The manager derives from it.
class IdleCurrencies {
public:
    /// An upgrade that waits for hard currency to be turned into coins.
    struct StoredUpgrade {
        std::string upgradeId;
        AreaId areaId{};
        double currentDifferenceBetweenCostAndCurrency = 0;
    };

    /// The balances of every world, which the operations below read and change in the current one.
    Wallet& GetWallet() { return wallet; }
    const Wallet& GetWallet() const { return wallet; }
    /// Each world has its own. It never goes below 0.
    double GetCurrency() const;
    void SetCurrency(double value);
    double GetHardCurrency() const;
    void SetHardCurrency(double value);
    double GetTokens() const;
    void SetTokens(double value);
    double GetDeferredCurrency() const;
    void SetDeferredCurrency(double value);
    double GetDeferredHardCurrency() const;
    void SetDeferredHardCurrency(double value);
    double GetDeferredTokens() const;
    void SetDeferredTokens(double value);
    double GetMaximumDailyCurrency() const;
    void SetMaximumDailyCurrency(double value);
    double GetMaximumDailyHardCurrency() const;
    void SetMaximumDailyHardCurrency(double value);
    double GetStartingCurrency(int world) const;
    double GetStartingHardCurrency(int world) const;

    /// Unlike the setters, these also show the change and report it to analytics under an item type and id.
    void ChangeSoftCurrency(double delta, const std::string& type, const std::string& id, CurrencyAwardEffect effect);
    void ChangeHardCurrency(double delta, const std::string& type, const std::string& id, CurrencyAwardEffect effect);
    void ChangeTokens(double delta, const std::string& type, const std::string& id, CurrencyAwardEffect effect);
    /// Shown and reported only: no balance is kept.
    void ChangeProEventTournamentEntries(double delta, const std::string& type, const std::string& id,
                                         CurrencyAwardEffect effect);
    /// A gain with an earn effect that starts at a point in the world.
    void AwardUICurrency(double amount, const std::string& type, const std::string& id, Base::Vec3 position);
    void AwardUIHardCurrency(double amount, const std::string& type, const std::string& id, Base::Vec3 position);
    /// Pays the soft and hard currency that an earlier run granted and the player never collected.
    void ApplyDeferredCurrencies();
    void SetDebugMoney(double value);
    void SetDebugHardMoney(double value);

    void LogCurrencySource(const std::string& type, const std::string& id, double amount);
    void LogCurrencySink(const std::string& type, const std::string& id, double amount);
    void LogHardCurrencySource(const std::string& type, const std::string& id, double amount);
    void LogHardCurrencySink(const std::string& type, const std::string& id, double amount);
    void LogTokensSource(const std::string& type, const std::string& id, double amount);
    void LogTokensSink(const std::string& type, const std::string& id, double amount);

    /// With an empty upgrade id these are about unlocking the area.
    void OpenCoinConversion(AreaId area, const std::string& upgradeId);
    double GetHowMuchCurrencyNeededForUpgrade(AreaId area, const std::string& upgradeId) const;
    void OpenCoinConversionForPros(double delta, const std::string& proId);
    void SetStoredUpgrade(const std::string& upgradeId, AreaId area, double difference);
    const std::optional<StoredUpgrade>& GetStoredUpgrade() const { return upgradeStoredForHardCurrency; }

    /// The old balance and the new.
    Base::Event<double, double> CurrencyHasChanged;
    Base::Event<double, double> HardCurrencyHasChanged;
    Base::Event<double, double> TokensHasChanged;
    Base::Event<> EventEntriesIncremented;
    /// How many particles, and from where in the world.
    Base::Event<int, Base::Vec3> ShowSoftCurrencyUIEarnEffect;
    Base::Event<int, Base::Vec3> ShowHardCurrencyUIEarnEffect;

    /// Moves a counter on towards its balance.
    void OnIncrementSoftCurrency(double increment, bool animate);
    void OnIncrementHardCurrency(double increment, bool animate);
    void OnIncrementRosetteCurrency(double, bool) {}
    void OnIncrementEventEntryCurrency(double increment, bool animate);

    Engine::Handle<Engine::Animator> GetSoftBounceAnimator() const { return softBounceAnimator; }
    void SetSoftBounceAnimator(Engine::Handle<Engine::Animator> value) { softBounceAnimator = value; }
    Engine::Handle<Engine::Animator> GetHardBounceAnimator() const { return hardBounceAnimator; }
    void SetHardBounceAnimator(Engine::Handle<Engine::Animator> value) { hardBounceAnimator = value; }

protected:
    IdleCurrencies() = default;
    ~IdleCurrencies() = default;

    /// Has the counters start from the balances as they are.
    void ResetCurrencyDisplays();
    /// Finds the main menu's coin bursts; without them, changes show at once.
    void FindCollectBursts();

private:
    IdleTemplateGameManager& Owner();
    const IdleTemplateGameManager& Owner() const;

    // Wallet
    Wallet::Sources GetWalletSources();

    Wallet wallet{GetWalletSources()};
    std::optional<StoredUpgrade> upgradeStoredForHardCurrency;

    // Currency counters
    void ShowSoftCurrency();
    void ShowHardCurrency();

    /// What the counters have been told of so far: less than the balance while coins are flying.
    double softCurrencyDisplay = 0;
    double hardCurrencyDisplay = 0;
    double rosetteCurrencyDisplay = 0;
    double eventEntryDisplay = 0;
    Engine::Handle<CollectBurst> softBurst;
    Engine::Handle<CollectBurst> hardBurst;
    Engine::Handle<CollectBurst> rosetteBurst;
    Engine::Handle<CollectBurst> eventTicketBurst;
    Engine::Handle<Engine::Animator> softBounceAnimator;
    Engine::Handle<Engine::Animator> hardBounceAnimator;
};

}  // namespace Template
