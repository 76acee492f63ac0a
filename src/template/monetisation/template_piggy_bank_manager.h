// The piggy bank. The game does not start it: no initialiser acquires the manager.
#pragma once

#include <optional>

#include "base/event.h"
#include "framework/runtime/managers/base_manager.h"
#include "template/fwd.h"

namespace Template {

class MetaDataStorageIdlePiggyBank;

/// A saved amount that grows up to a cap, and says when it changes and when it reaches the cap.
class TemplatePiggyBankManager : public Quorbit::BaseManager {
public:
    static constexpr const char* PiggyBankManagerKeyPrefix = "PiggyBankManager_";
    static constexpr const char* PiggyBankAmountKey = "Amount";
    static constexpr const char* PiggyBankKey = "PiggyBankManager__Amount";

    enum class PiggyBankCurrency { Hard, Soft };

    static void Describe(Base::TypeBuilder<TemplatePiggyBankManager>& type);

    /// Read from the save on first use, without the cap.
    double GetPiggyBank();
    /// Kept at most at the cap; what is kept is what is saved and announced.
    void SetPiggyBank(double value);
    bool IsPiggyBankFull();
    double GetStartingAmount() const;

    Engine::Handle<MetaDataStorageIdlePiggyBank> GetPiggyBankData() const { return piggyBankData; }
    void SetPiggyBankData(Engine::Handle<MetaDataStorageIdlePiggyBank> data) { piggyBankData = data; }

    /// The amount before and after.
    Base::Event<double, double> PiggyBankHasChanged;
    /// What a new amount kept beyond the cap, which is nothing.
    Base::Event<double> PiggyBankFull;

protected:
    void OnInitialise() override;

private:
    double GetCap() const;

    Engine::Handle<BaseTemplateInitialiser> baseTemplateInitialiser;
    Engine::Handle<BaseTemplateGameManager> baseGameManager;
    Engine::Handle<Quorbit::SaveGameManager> saveGameManager;
    Engine::Handle<MetaDataStorageIdlePiggyBank> piggyBankData;
    std::optional<double> piggyBank;
};

}  // namespace Template
