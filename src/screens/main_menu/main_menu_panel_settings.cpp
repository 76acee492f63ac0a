#include "engine/core/machine/application.h"
#include "engine/core/services.h"
#include "framework/data/configuration/runtime_configuration.h"
#include "framework/data/localisation/localisation_helper.h"
#include "framework/data/localisation/template_data_manager.h"
#include "framework/data/save/save_game.h"
#include "framework/data/save/template_save_game_manager.h"
#include "framework/utilities/device/email_helper.h"
#include "platform/sdk/rate_prompt.h"
#include "screens/main_menu/data/idle_panel_data.h"
#include "screens/main_menu/main_menu_panel.h"
#include "screens/main_menu/main_menu_panel_dialog.h"
#include "services/monetisation/purchases/template_iap_manager.h"

namespace Template {
namespace {

std::string IdleKey(std::string_view key) {
    return Quorbit::LocalisationHelper::FormatLocalisationKey("idle", key);
}

}  // namespace

void MainMenuPanel::SetupSettings() {
    auto& data = *panelData;
    data.settingSelector->SetState(SettingsLayout::Haptic);
    if (gameManager->SupportsSound()) data.settingSelector->SetState(SettingsLayout::Sound);
    data.settingSelector->SetState(SettingsLayout::Privacy);

    const auto configuration = gameManager->GetRuntimeConfiguration();
    data.settingSelector->SetState(SettingsLayout::Discord, configuration && !configuration->discordUrl.empty());

    OnPress(data.languageButton, [this] { OpenLanguage(); });
    OnPress(data.supportButton, [this] { OpenSupport(); });

    data.soundEnabledSelector->SetCurrentBooleanState(gameManager->GetSoundEnabled());
    data.hapticEnabledSelector->SetCurrentBooleanState(gameManager->GetHapticEnabled());
}

void MainMenuPanel::SetupReview() {
    OnPress(panelData->reviewButton, [this] {
        Engine::Service<Platform::IRatePrompt>().ForceShow();
        SetAcceptedReview(true);
        CloseAll();
    });
}

void MainMenuPanel::SetupLanguage() {
    auto& data = *panelData;
    OnPress(data.languageButton, [this] { SetCurrentMenuState(MenuState::Language); });

    const auto dataManager = gameManager->GetDataManager();
    for (const std::string& code : dataManager->GetSupportedLanguages()) {
        const auto cell =
            GetManager()->CloneListElement<Quorbit::Ui::UiDataStorageNodeCell>(*this, data.languageList, code);
        const auto* name = dataManager->GetLanguageNameMap().Find(code);
        cell->FindNode(data.languageCellText)->text.SetValue(name ? *name : code);
        OnPress(cell->FindNode(data.languageCellButton), [this, code] {
            gameManager->SetLanguage(code);
            CloseAll();
        });
    }
}

void MainMenuPanel::SetupSaveGame() {
    gameManager->GetTemplateSaveGameManager()->RegisterGameLoadedAction(
        [this, panel = SharedFrom(this)](std::shared_ptr<SaveGame> game) {
            if (gameManager) OnSaveGameLoaded(std::move(game));
        });
}

void MainMenuPanel::OnSaveGameLoaded(std::shared_ptr<SaveGame> game) {
    panelData->saveGameName->text.SetValue(game->GetName());
    if (TryOpenLoadGame(game)) return;
    auto waiting = MakeDialog();
    waiting->Add(MenuStateHasChanged.Connect([this, waiting, game] {
        if (!waiting->IsClosed() && TryOpenLoadGame(game)) waiting->Close();
    }));
}

bool MainMenuPanel::TryOpenLoadGame(const std::shared_ptr<SaveGame>& game) {
    if (GetCurrentMenuState() != MenuState::None) return false;
    SetCurrentMenuState(MenuState::LoadGame);

    // Both steps of the offer share their handlers, which go at whichever close comes first.
    auto offer = MakeDialog();
    const auto closeWith = [this, offer](MenuState state) {
        SetCurrentMenuState(state);
        offer->Close();
    };
    const auto load = [this, game, closeWith] {
        gameManager->GetTemplateSaveGameManager()->ReplaceGame(game);
        closeWith(MenuState::None);
    };
    offer->Add(ConnectPress(panelData->loadGameYesButton, load));
    offer->Add(ConnectPress(panelData->loadGameNoButton, [this, offer, game, load, closeWith] {
        closeWith(MenuState::SaveGame);
        offer->Add(ConnectPress(panelData->saveGameLoadButton, load));
        offer->Add(ConnectPress(panelData->saveGameOverwriteButton, [this, game, closeWith] {
            gameManager->GetTemplateSaveGameManager()->RejectGame(game);
            closeWith(MenuState::None);
        }));
    }));
    return true;
}

void MainMenuPanel::SetupSurvey() {
    if (gameManager->GetSurveyRewardGiven()) return;
    auto& data = *panelData;
    data.surveyRewardText->SetNumber(gameManager->GetGlobals().surveyHardCurrencyReward);
    data.surveyTitleText->text.SetValue(IdleKey("survey_title"));
    data.surveyBodyText->text.SetValue(IdleKey("survey_body"));
    data.surveyButtonText->text.SetValue(IdleKey("survey_button"));
}

void MainMenuPanel::OpenSupport() {
    const auto configuration = gameManager->GetRuntimeConfiguration();
    if (!configuration || !configuration->supportUrl.empty()) return;
    if (!configuration->supportEmail.empty()) SendSupportEmail(configuration->supportEmail);
}

void MainMenuPanel::SendSupportEmail(const std::string& address) {
    const std::string subject = "Support for " + Engine::Service<Engine::Application>().GetProductName() + " on " +
                                panelData->deviceSelector->GetCurrentStateString() + " (" +
                                panelData->versionText->GetAssignedText() + ")";
    Quorbit::Helper::EmailHelper::SendEmail(address, subject, "");
}

void MainMenuPanel::ShowGdpr() {
    gameManager->ShowGdprSettings();
    CloseAll();
}

void MainMenuPanel::RestorePurchases() {
    gameManager->RestorePurchases();
}

bool MainMenuPanel::GetAcceptedReview() const {
    return IsTemplateSaveBoolean(GameManagerMainMenuPanelAcceptedReviewKey);
}

void MainMenuPanel::SetAcceptedReview(bool value) {
    SetTemplateSaveBoolean(GameManagerMainMenuPanelAcceptedReviewKey, value);
}

}  // namespace Template
