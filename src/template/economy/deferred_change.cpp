#include "template/economy/deferred_change.h"

#include <array>

#include "template/economy/idle_template_game_manager.h"

namespace Template {
namespace {

using Manager = IdleTemplateGameManager;

struct BalanceAccess {
    double (Manager::*getDeferred)() const;
    void (Manager::*setDeferred)(double);
    void (Manager::*change)(double, const std::string&, const std::string&, CurrencyAwardEffect);
};

const BalanceAccess& AccessTo(DeferredChange::Balance balance) {
    static constexpr std::array<BalanceAccess, 3> balances{{
        {&Manager::GetDeferredCurrency, &Manager::SetDeferredCurrency, &Manager::ChangeSoftCurrency},
        {&Manager::GetDeferredHardCurrency, &Manager::SetDeferredHardCurrency, &Manager::ChangeHardCurrency},
        {&Manager::GetDeferredTokens, &Manager::SetDeferredTokens, &Manager::ChangeTokens},
    }};
    return balances.at(static_cast<std::size_t>(balance));
}

}  // namespace

DeferredChange::DeferredChange(Balance kind, Engine::Handle<IdleTemplateGameManager> owner, double held)
    : balance(kind), manager(owner), amount(held) {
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
    Manager& wallet = *manager;
    (wallet.*access.setDeferred)((wallet.*access.getDeferred)() + delta);
}

void DeferredChange::Pay(CurrencyAwardEffect effect) {
    AddToDeferredValue(-amount);
    ((*manager).*AccessTo(balance).change)(std::exchange(amount, 0), "Deferred", "", effect);
}

}  // namespace Template
