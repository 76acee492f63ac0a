#include "template/monetisation/template_piggy_bank_manager.h"

#include "framework/data/balance/idle_store_rows.h"
#include "framework/data/balance/meta_data_storage_template.h"
#include "framework/data/save/save_game_manager.h"
#include "template/initialisers/base_template_initialiser.h"

namespace Template {

void TemplatePiggyBankManager::Describe(Base::TypeBuilder<TemplatePiggyBankManager>& type) {
    type.Extends<Quorbit::BaseManager>();
}

void TemplatePiggyBankManager::OnInitialise() {
    BaseManager::OnInitialise();
    const auto initialiser = GetInitialiser();
    if (const auto sceneInitialiser = initialiser.As<Quorbit::SceneInitialiser>())
        saveGameManager = sceneInitialiser->GetSaveGameManager();
    baseTemplateInitialiser = initialiser.As<BaseTemplateInitialiser>();
    if (!baseTemplateInitialiser) return;
    baseGameManager = baseTemplateInitialiser->GetBaseGameManager();
    if (const auto sheet = baseTemplateInitialiser->GetTemplateMetaData())
        piggyBankData = sheet->GetSingleDataStorage<MetaDataStorageIdlePiggyBank>();
}

double TemplatePiggyBankManager::GetStartingAmount() const {
    return piggyBankData ? piggyBankData->initialPiggyBankCurrency : 0;
}

double TemplatePiggyBankManager::GetCap() const {
    return piggyBankData ? piggyBankData->piggyBankCap : 0;
}

double TemplatePiggyBankManager::GetPiggyBank() {
    if (!piggyBank) piggyBank = saveGameManager->GetDouble(PiggyBankKey, GetStartingAmount());
    return *piggyBank;
}

void TemplatePiggyBankManager::SetPiggyBank(double value) {
    // The saved amount is read first, so that a change made before anything read it is not lost.
    const double old = GetPiggyBank();
    if (value == old) return;
    const double kept = value > GetCap() ? GetCap() : value;
    // Kept before anyone hears that it is full, so that a listener reads the full amount.
    piggyBank = kept;
    if (value > GetCap()) PiggyBankFull.Raise(kept - GetCap());
    if (kept == old) return;
    // The capped amount, so that the next run reads no more than the cap.
    PiggyBankHasChanged.Raise(old, kept);
    saveGameManager->SetDouble(PiggyBankKey, kept);
}

bool TemplatePiggyBankManager::IsPiggyBankFull() {
    return GetPiggyBank() == GetCap();
}

}  // namespace Template
