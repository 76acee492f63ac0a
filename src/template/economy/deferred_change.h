#pragma once

#include <memory>

#include "engine/core/fwd.h"
#include "template/economy/currency_award_effect.h"

namespace Template {

class IdleTemplateGameManager;

/// A reward that has been granted but not yet collected. It waits in a saved balance of its own, so closing the game
/// does not lose it; that balance is the one of the world the change was made in, and it is paid into the balance of
/// the current world. Dropping a change releases nothing.
class DeferredChange {
public:
    enum class Balance { Currency, HardCurrency, Tokens };

    DeferredChange(const DeferredChange&) = delete;
    DeferredChange& operator=(const DeferredChange&) = delete;
    virtual ~DeferredChange() = default;

    /// What is still held back: 0 once it has been released.
    double GetAmount() const { return amount; }
    void SetAmount(double value) { amount = value; }
    /// This amount and those of the changes it is linked to.
    double GetLinkedAmount() const;

    /// Pays this change with the effect, and the ones it is linked to without.
    void Release(CurrencyAwardEffect effect);

protected:
    DeferredChange(Balance kind, Engine::Handle<IdleTemplateGameManager> owner, double held);
    DeferredChange(Balance kind, std::shared_ptr<DeferredChange> earlier, double held);

private:
    void AddToDeferredValue(double delta);
    void Pay(CurrencyAwardEffect effect);

    Balance balance;
    Engine::Handle<IdleTemplateGameManager> manager;
    int world;
    double amount;
    std::shared_ptr<DeferredChange> link;
};

/// A deferred change of one balance. Creating it adds the amount to that balance's deferred part.
template <DeferredChange::Balance Kind>
class DeferredChangeOf final : public DeferredChange {
public:
    static std::shared_ptr<DeferredChangeOf> Create(Engine::Handle<IdleTemplateGameManager> owner, double held) {
        return std::shared_ptr<DeferredChangeOf>(new DeferredChangeOf(Kind, owner, held));
    }
    /// A bonus on top of an earlier reward, which is then released with it.
    static std::shared_ptr<DeferredChangeOf> Create(std::shared_ptr<DeferredChange> earlier, double held) {
        return std::shared_ptr<DeferredChangeOf>(new DeferredChangeOf(Kind, std::move(earlier), held));
    }

private:
    using DeferredChange::DeferredChange;
};

using DeferredCurrencyChange = DeferredChangeOf<DeferredChange::Balance::Currency>;
using DeferredHardCurrencyChange = DeferredChangeOf<DeferredChange::Balance::HardCurrency>;
using DeferredTokensChange = DeferredChangeOf<DeferredChange::Balance::Tokens>;

}  // namespace Template
