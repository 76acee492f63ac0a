#include "template/economy/deferred_change.h"

#include <array>
#include <cmath>

#include "template/economy/idle_template_game_manager.h"

namespace Template {
namespace {

using Manager = IdleTemplateGameManager;

struct BalanceAccess {
    double (*getDeferred)(const Wallet&, int world);
    void (*setDeferred)(Wallet&, int world, double);
    /// Typed on the class that declares the changes: the undefined-behaviour sanitizer's type check rejects a call
    /// through one converted to the manager's type, although the language allows it.
    void (IdleCurrencies::*change)(double, const std::string&, const std::string&, CurrencyAwardEffect);
};

const BalanceAccess& AccessTo(DeferredChange::Balance balance) {
    static constexpr std::array<BalanceAccess, 3> balances{{
        {[](const Wallet& wallet, int world) { return wallet.GetDeferredCurrency(world); },
         [](Wallet& wallet, int world, double value) { wallet.SetDeferredCurrency(world, value); },
         &Manager::ChangeSoftCurrency},
        {[](const Wallet& wallet, int world) { return wallet.GetDeferredHardCurrency(world); },
         [](Wallet& wallet, int world, double value) { wallet.SetDeferredHardCurrency(world, value); },
         &Manager::ChangeHardCurrency},
        {[](const Wallet& wallet, int) { return wallet.GetDeferredTokens(); },
         [](Wallet& wallet, int, double value) { wallet.SetDeferredTokens(value); }, &Manager::ChangeTokens},
    }};
    return balances.at(static_cast<std::size_t>(balance));
}

}  // namespace

DeferredChange::DeferredChange(Balance kind, Engine::Handle<IdleTemplateGameManager> owner, double held)
    : balance(kind), manager(owner), world(owner ? owner->GetWorld() : 0), amount(held) {
    AddToDeferredValue(amount);
}

DeferredChange::DeferredChange(Balance kind, std::shared_ptr<DeferredChange> earlier, double held)
    : DeferredChange(kind, earlier ? earlier->manager : nullptr, held) {
    link = std::move(earlier);
}

double DeferredChange::GetLinkedAmount() const {
    return amount + (link ? link->GetLinkedAmount() : 0);
}

void DeferredChange::Release(CurrencyAwardEffect effect) {
    // A listener to the balance may drop the last reference to this change.
    const std::shared_ptr<DeferredChange> earlier = link;
    Pay(effect);
    if (earlier) earlier->Release(CurrencyAwardEffect::None);
}

void DeferredChange::AddToDeferredValue(double delta) {
    const BalanceAccess& access = AccessTo(balance);
    Wallet& wallet = manager->GetWallet();
    const double value = access.getDeferred(wallet, world) + delta;
    // As with the manager's own setters, a balance is never set to a number that is not finite.
    if (std::isfinite(value)) access.setDeferred(wallet, world, value);
}

void DeferredChange::Pay(CurrencyAwardEffect effect) {
    AddToDeferredValue(-amount);
    ((*manager).*AccessTo(balance).change)(std::exchange(amount, 0), "Deferred", "", effect);
}

}  // namespace Template
