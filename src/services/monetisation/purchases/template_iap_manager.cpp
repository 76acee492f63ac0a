/*
 * Simulates purchases with a timed routine and keeps their record in the save game. The public
 * purchase calls meet in Purchase, which starts SimulatePurchase; that waits, writes a flag under
 * a prefixed key, raises an event chosen by IsNonConsumable and runs the completion.
 * HasPurchasedNonConsumable reads the same key back.
 */
#include "services/monetisation/purchases/template_iap_manager.h"

#include "engine/core/machine/application.h"
#include "framework/data/configuration/runtime_iap_configuration.h"
#include "framework/data/save/save_game_manager.h"
#include "framework/runtime/hierarchy/scene_initialiser.h"

namespace Template {
namespace {

// Part of the saved keys: with another prefix, purchases already recorded would no longer be
// found.
constexpr const char* PurchasedKeyPrefix = "PlaceHolderIapManager_Purchased_";
constexpr float PurchaseTime = 1;

Quorbit::SaveGameManager& GetSaveGame(const Quorbit::Manager& manager) {
    return *manager.GetInitialiser().Cast<Quorbit::SceneInitialiser>()->GetSaveGameManager();
}

}  // namespace

void TemplateIapManager::OnInitialise() {
    Manager::OnInitialise();
    // For an identifier of "com.example.game" the no-ads product becomes "com.example.game.iap1".
    // The double-money id is not set here.
    const std::string identifier = Engine::Service<Engine::Application>().GetIdentifier();
    noAdsIap = identifier + ".iap1";
    continueSkipIap = identifier + ".iap22";
    managerIap = identifier + ".iap2";
}

bool TemplateIapManager::HasActiveExperiment(std::string& experiment, double& endTime) const {
    experiment.clear();
    endTime = 0;
    return false;
}

bool TemplateIapManager::GetExperiment(const std::string&, std::string& experiment, double& endTime) const {
    return HasActiveExperiment(experiment, endTime);
}

bool TemplateIapManager::GetNoAdsExperiment(std::string& experiment, double& endTime) const {
    return HasActiveExperiment(experiment, endTime);
}

bool TemplateIapManager::GetManagerExperiment(std::string& experiment, double& endTime) const {
    return HasActiveExperiment(experiment, endTime);
}

bool TemplateIapManager::GetDoubleMoneyExperiment(std::string& experiment, double& endTime) const {
    return HasActiveExperiment(experiment, endTime);
}

bool TemplateIapManager::IsNonConsumable(const std::string& iap) const {
    const auto configuration = RuntimeIapConfiguration::GetInstance();
    for (const RuntimeIapConfiguration::Iap& entry : configuration->iapList) {
        // The first entry whose resolved identifier matches decides. An id that is not listed
        // falls through to false and so raises the consumable event.
        if (configuration->GetIapIdentifier(entry) == iap)
            return entry.type != RuntimeIapConfiguration::Iap::IapType::Consumable;
    }
    return false;
}

bool TemplateIapManager::HasPurchasedNonConsumable(const std::string& id) const {
    return GetSaveGame(*this).GetBoolean(PurchasedKeyPrefix + id);
}

bool TemplateIapManager::Purchase(const std::string& id, Action completionAction) {
    StartRoutine(SimulatePurchase(id, std::move(completionAction)));
    return true;
}

// Takes the id by value because the routine outlives the call that started it; a reference could
// dangle after the wait.
Engine::Routine TemplateIapManager::SimulatePurchase(std::string id, Action completionAction) {
    co_await Engine::Seconds(PurchaseTime);
    // Recorded before the event and the completion, so that both can already query the purchase.
    GetSaveGame(*this).SetBoolean(PurchasedKeyPrefix + id, true);
    (IsNonConsumable(id) ? OnNonConsumablePurchased : OnConsumablePurchased).Raise(id);
    if (completionAction) completionAction();
}

}  // namespace Template
