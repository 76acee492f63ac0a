/*
 * Wires up the panel's settings, review, language, saved-game, survey and support parts. The Setup
 * methods connect buttons and manager events, and the handlers then open web pages or move the
 * menu state. A loaded save waits until no menu is open and is then offered in up to two steps.
 * The survey uses one button for two jobs, first opening the page and, after completion,
 * collecting the reward.
 */
#include "engine/core/machine/application.h"
#include "engine/core/services.h"
#include "framework/data/configuration/runtime_configuration.h"
#include "framework/data/localisation/localisation_helper.h"
#include "framework/data/localisation/template_data_manager.h"
#include "framework/data/save/save_game.h"
#include "framework/data/save/template_save_game_manager.h"
#include "framework/utilities/device/email_helper.h"
#include "framework/utilities/extensions/uri_extensions.h"
#include "platform/sdk/rate_prompt.h"
#include "screens/kit/web_view.h"
#include "screens/main_menu/data/idle_panel_data.h"
#include "screens/main_menu/main_menu_panel.h"
#include "screens/main_menu/main_menu_panel_dialog.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/economy/idle_template_game_manager.h"

namespace Template {
namespace {

using Orientation = WebView::Orientation;

constexpr std::string_view MailToPrefix = "mailto:";

std::string IdleKey(std::string_view key) {
    return Quorbit::LocalisationHelper::FormatLocalisationKey("idle", key);
}

std::string GetProductName() {
    return Engine::Service<Engine::Application>().GetProductName();
}

}  // namespace

void MainMenuPanel::SetupSettings() {
    auto& data = *panelData;
    data.settingSelector->SetState(SettingsLayout::Haptic);
    if (gameManager->SupportsSound()) data.settingSelector->SetState(SettingsLayout::Sound);
    data.settingSelector->SetState(SettingsLayout::Privacy);

    // There may be no configuration, so it is tested before its fields are read.
    const auto configuration = gameManager->GetRuntimeConfiguration();
    data.settingSelector->SetState(SettingsLayout::Discord, configuration && !configuration->discordUrl.empty());

    OnPress(data.privacyButton, [this] {
        // Read again at the press instead of being captured, so the page uses the address that is
        // current then.
        const auto settings = gameManager->GetRuntimeConfiguration();
        WebView::OpenWebView(settings ? settings->privacyPolicyUrl : std::string(), "Privacy Policy", "Close", true,
                             true, Orientation::Unspecified, false, "");
    });
    OnPress(data.languageButton, [this] { OpenLanguage(); });
    OnPress(data.supportButton, [this] { OpenSupport(); });
    OnPress(data.discordButton, [this] { OpenDiscord(); });

    data.soundEnabledSelector->SetCurrentBooleanState(gameManager->GetSoundEnabled());
    data.hapticEnabledSelector->SetCurrentBooleanState(gameManager->GetHapticEnabled());
}

void MainMenuPanel::SetupReview() {
    OnPress(panelData->reviewButton, [this] {
        Engine::Service<Platform::IRatePrompt>().ForceShow();
        // Recorded at the press itself. What the player does in the prompt is not looked at.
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
        // A language without an entry in the name map is listed under its code, so "fr" would show
        // as "fr".
        cell->FindNode(data.languageCellText)->text.SetValue(name ? *name : code);
        OnPress(cell->FindNode(data.languageCellButton), [this, code] {
            gameManager->SetLanguage(code);
            CloseAll();
        });
    }
}

void MainMenuPanel::SetupSaveGame() {
    // No connection is kept for this action, so the captured shared pointer keeps the panel alive
    // for it, and the manager is tested before the panel acts.
    gameManager->GetTemplateSaveGameManager()->RegisterGameLoadedAction(
        [this, panel = SharedFrom(this)](std::shared_ptr<SaveGame> game) {
            if (gameManager) OnSaveGameLoaded(std::move(game));
        });
}

void MainMenuPanel::OnSaveGameLoaded(std::shared_ptr<SaveGame> game) {
    panelData->saveGameName->text.SetValue(game->GetName());
    // Offered at once if no menu is open. Otherwise each change of state tries again until one
    // attempt succeeds.
    if (TryOpenLoadGame(game)) return;
    auto waiting = MakeDialog();
    waiting->Add(MenuStateHasChanged.Connect([this, waiting, game] {
        // Opening the offer changes the state itself and can bring this handler up again from
        // inside. That inner call sees LoadGame instead of None, returns false and opens nothing,
        // and the outer call then closes the wait.
        if (!waiting->IsClosed() && TryOpenLoadGame(game)) waiting->Close();
    }));
}

bool MainMenuPanel::TryOpenLoadGame(const std::shared_ptr<SaveGame>& game) {
    // False means that a menu is in the way and nothing was changed, so the caller may try again
    // later.
    if (GetCurrentMenuState() != MenuState::None) return false;
    SetCurrentMenuState(MenuState::LoadGame);

    // Both steps of the offer share their handlers, which go at whichever close comes first.
    auto offer = MakeDialog();
    const auto closeWith = [this, offer](MenuState state) {
        SetCurrentMenuState(state);
        offer->Close();
    };
    const auto load = [this, game, closeWith] {
        // Accepting replaces the current game with the loaded one. Both the first step's yes
        // button and the second step's load button end here.
        gameManager->GetTemplateSaveGameManager()->ReplaceGame(game);
        closeWith(MenuState::None);
    };
    offer->Add(ConnectPress(panelData->loadGameYesButton, load));
    offer->Add(ConnectPress(panelData->loadGameNoButton, [this, offer, game, load, closeWith] {
        // The first step's handlers are dropped here and the second step's go into the same
        // Dialog. Close empties its list, but Add still accepts new connections, and the next
        // closeWith drops those in turn. Pressing no and then overwrite goes from LoadGame to
        // SaveGame, rejects the loaded game and ends in None.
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
    // Once the reward has been given, neither the button nor the completion event is connected.
    if (gameManager->GetSurveyRewardGiven()) return;
    auto& data = *panelData;
    data.surveyRewardText->SetNumber(gameManager->GetGlobals().surveyHardCurrencyReward);
    data.surveyTitleText->text.SetValue(IdleKey("survey_title"));
    data.surveyBodyText->text.SetValue(IdleKey("survey_body"));
    data.surveyButtonText->text.SetValue(IdleKey("survey_button"));
    // Kept apart from the other connections because it has to be dropped on its own when the
    // survey completes: the same button then collects the reward.
    surveyOpenConnection = ConnectPress(data.surveyButton, [this] { OpenSurvey(); });
    connections.push_back(gameManager->SurveyRewardHasCompleted.Connect(
        [this](std::shared_ptr<DeferredHardCurrencyChange> reward) { OnSurveyRewardHasCompleted(std::move(reward)); }));
}

void MainMenuPanel::OpenSurvey() {
    const auto configuration = gameManager->GetRuntimeConfiguration();
    auto address = Platform::Url::Parse(configuration->GetSurveyUrl());
    Quorbit::UriBuilderExtensions::AppendQuery(address, "playerid", gameManager->GetPlayerId());

    // The page's close ends the wait for the survey's completion.
    auto page = MakeDialog();
    const auto view = WebView::OpenWebView(address.ToString(), GetProductName(), "Close", false, true,
                                           Orientation::Unspecified, false, configuration->GetDeepLinkScheme());
    // The page may fail to open, in which case there is no view to watch or to close.
    if (view) {
        surveyView = view;
        page->Add(view->HasClosed.Connect([this, page](const std::string&) {
            page->Close();
            surveyView = nullptr;
        }));
    }
    page->Add(gameManager->SurveyRewardHasCompleted.Connect([this](const std::shared_ptr<DeferredHardCurrencyChange>&) {
        // Dropped so that the button no longer opens the survey. Closing the view raises
        // HasClosed, which ends this wait and clears surveyView.
        surveyOpenConnection = {};
        if (surveyView) surveyView->Close();
    }));

    CloseAll();
    gameManager->GetAnalyticsManager()->LogDesignEvent(gameManager->GetDaysPlayed(), {"Survey", "Open"});
}

void MainMenuPanel::OnSurveyRewardHasCompleted(std::shared_ptr<DeferredHardCurrencyChange> reward) {
    // Once completed, the survey is not offered again, even when it was not opened from this panel.
    surveyOpenConnection = {};
    // An open menu is not interrupted: the reward is paid without an effect and no dialog appears.
    if (GetCurrentMenuState() != MenuState::None) {
        if (reward) reward->Release(CurrencyAwardEffect::None);
        return;
    }

    auto& data = *panelData;
    SetCurrentMenuState(MenuState::Survey);
    auto dialog = MakeDialog();
    offlineDialog = dialog;
    // The outer pointer gives both handlers one common slot. Whichever empties it first pays the
    // reward, and the other finds null.
    auto held = std::make_shared<std::shared_ptr<DeferredHardCurrencyChange>>(std::move(reward));
    // Pays a reward that was left uncollected when the menu state moves on.
    AtNextStateChange(dialog, [held] {
        if (const auto uncollected = std::exchange(*held, nullptr)) uncollected->Release(CurrencyAwardEffect::None);
    });
    data.surveyRewardText->SetNumber(gameManager->GetGlobals().surveyHardCurrencyReward);
    data.surveyTitleText->text.SetValue(IdleKey("survey_collect_title"));
    data.surveyBodyText->text.SetValue(IdleKey("survey_collect_body"));
    data.surveyButtonText->text.SetValue(IdleKey("survey_collect_button"));
    dialog->Add(ConnectPress(data.surveyButton, [this, held] {
        // The slot is emptied before CloseAll changes the state, so the listener above has nothing
        // left to pay. A second press stops at the null check.
        const auto collected = std::exchange(*held, nullptr);
        if (!collected) return;
        collected->Release(CurrencyAwardEffect::Burst);
        CloseAll();
    }));
}

void MainMenuPanel::OpenSupport() {
    const auto configuration = gameManager->GetRuntimeConfiguration();
    if (!configuration) return;
    // The support page comes first and the e-mail address is the fallback. With neither
    // configured, the button does nothing.
    if (configuration->supportUrl.empty()) {
        if (!configuration->supportEmail.empty()) SendSupportEmail(configuration->supportEmail);
        return;
    }

    const auto view = WebView::OpenWebView(configuration->supportUrl, GetProductName(), "Close", true, true,
                                           Orientation::Unspecified, true, "");
    if (!view) return;
    // Mail links in the page become support e-mails until the page closes.
    auto page = MakeDialog();
    auto listening = std::make_shared<bool>(false);
    page->Add(view->HasOpened.Connect([this, page, view, listening](const std::string&) {
        // Guards against HasOpened being raised again. Without it, each further raise would add
        // another mail handler, and one tapped link would send several e-mails.
        if (*listening || page->IsClosed()) return;
        *listening = true;
        page->Add(view->HasClosed.Connect([page](const std::string&) { page->Close(); }));
        page->Add(view->MailToHasOpened.Connect([this](const std::string& link) {
            // A bare "mailto:" has nothing after the prefix and is ignored, while "mailto:abc"
            // passes on "abc".
            if (link.starts_with(MailToPrefix) && link.size() > MailToPrefix.size())
                SendSupportEmail(link.substr(MailToPrefix.size()));
        }));
    }));
}

void MainMenuPanel::OpenDiscord() {
    const auto configuration = gameManager->GetRuntimeConfiguration();
    WebView::OpenWebView(configuration ? configuration->discordUrl : std::string(), GetProductName(), "Close", true,
                         true, Orientation::Unspecified, false, "");
    CloseAll();
}

void MainMenuPanel::SendSupportEmail(const std::string& address) {
    // For a product "Game", a device state "phone" and a version text "1.2", the subject is
    // "Support for Game on phone (1.2)". The body is left empty.
    const std::string subject = "Support for " + GetProductName() + " on " +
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
    // Stored as a template save boolean under the key that GetAcceptedReview reads, so the two
    // must keep using the same one.
    SetTemplateSaveBoolean(GameManagerMainMenuPanelAcceptedReviewKey, value);
}

}  // namespace Template
