/*
 * Pays for time spent away and offers the manager that extends it. OnOnline opens the first
 * rewards dialog, whose buttons collect the reward, trade it for an advert that leads to
 * ShowOfflineRewards2, or go on to ShowManager. The reward sits in a shared HeldReward, so the
 * first path to take it pays it and the others find nothing. The rest animates the manager's
 * progress bar, builds world and zone text keys, fills in the next world and keeps two saved
 * bounce flags.
 */
#include <algorithm>
#include <climits>

#include "framework/data/localisation/localisation_helper.h"
#include "screens/main_menu/data/idle_panel_data.h"
#include "screens/main_menu/main_menu_panel.h"
#include "screens/main_menu/main_menu_panel_dialog.h"
#include "template/economy/idle_template_game_manager.h"

namespace Template {
namespace {

using Effect = CurrencyAwardEffect;

/// Runs one part of the offline dialog's set-up, naming the part in what it throws.
template <class Part>
void RunSection(const char* prefix, Part&& part) {
    // An error "x" in the first part leaves as "Section 1: x". Exceptions not derived from
    // std::exception pass through unchanged.
    try {
        part();
    } catch (const std::exception& error) {
        throw Base::InvalidOperationError("{}{}", prefix, error.what());
    }
}

// The delay node is optional, and without it the dialog closes with a delay of 0.
float CollectDelay(const UiDataPanelIdleMainMenu::Menu& menu) {
    return menu.collectEffectDelay ? menu.collectEffectDelay->GetAssignedValue() : 0.0f;
}

/// A reward that is paid at most once, whichever way its dialog is left.
struct HeldReward {
    /// None once paid or handed on.
    std::shared_ptr<DeferredCurrencyChange> Take() { return std::exchange(reward, nullptr); }
    // The reward is taken out before it is released, so a release that leads back here finds none
    // and does not pay twice.
    void Release(Effect effect) {
        if (const auto taken = Take()) taken->Release(effect);
    }

    std::shared_ptr<DeferredCurrencyChange> reward;
};

}  // namespace

// Runs the action at the next completed state transition, whichever state that is, and then
// forgets it.
void MainMenuPanel::AtNextStateComplete(std::function<void()> action) {
    auto once = MakeDialog();
    once->Add(panelData->menuStateSelector->stateCompleteAction.Connect([once, action](const std::string&) {
        if (once->IsClosed()) return;
        // Closed before the action runs, so that a transition completed inside the action does not
        // run it again.
        once->Close();
        action();
    }));
}

void MainMenuPanel::OnOnline(int duration, std::shared_ptr<DeferredCurrencyChange> reward, int realDuration,
                             int maximumDuration) {
    const MenuState state = GetCurrentMenuState();
    // These states must not be replaced, and neither must an advert that is under way. The reward
    // is still paid, without an effect, so it is not lost. It may be null.
    if (displayingOfflineAdvert || state == MenuState::Manager || state == MenuState::OfflineRewards1 ||
        state == MenuState::OfflineRewards2 || state == MenuState::LoadGame || state == MenuState::SaveGame ||
        state == MenuState::Survey) {
        if (reward) reward->Release(Effect::None);
        return;
    }

    auto& data = *panelData;
    auto& game = *gameManager;
    auto dialog = MakeDialog();
    // Shared by the button handlers and the state listener, which all outlive this call.
    auto held = std::make_shared<HeldReward>(HeldReward{reward});
    // The comparison is strict: being away for exactly the sum does not bring up the suggestion.
    const bool suggestNotifications = realDuration > maximumDuration + OfflineNotificationSuggestionTime;

    // Leaving by the close button or another opener drops the handlers and pays the reward plainly; the dialog's
    // own paths have settled the reward by then.
    const auto close = [this, dialog, suggestNotifications] {
        dialog->Close();
        CloseAll();
        if (suggestNotifications) {
            gameManager->RequestEnableNotifications("offline_suggestion_title", "offline_suggestion_body",
                                                    "enable_button");
        }
    };

    RunSection("Section 1: ", [&] {
        SetCurrentMenuState(MenuState::OfflineRewards1);
        offlineDialog = dialog;
        // The fallback for leaving the dialog without collecting. It pays whatever is still held,
        // which is nothing if a button has already taken the reward.
        AtNextStateChange(
            dialog, [held] { held->Release(Effect::None); },
            [](MenuState now) { return now == MenuState::OfflineRewards1; });

        const bool available = game.IsManagerAvailable();
        // Without an available manager the layout is Normal, owned or not. With one, it is Manager
        // if owned and ManagerAdvert if not.
        data.offlineSelector->SetCurrentState(!available          ? OfflineState::Normal
                                              : game.HasManager() ? OfflineState::Manager
                                                                  : OfflineState::ManagerAdvert);
        data.offlineReward.rewardText->SetNumber(reward ? reward->GetLinkedAmount() : 0);

        dialog->Add(ConnectPress(data.offlineReward.multiplierButton, [this, dialog, held, close] {
            // Taken before close changes the state, so the state listener finds nothing to pay and
            // the advert request alone decides the reward.
            const auto advertReward = held->Take();
            if (!advertReward) return;
            // Stays set until ShowOfflineRewards2 clears it. Meanwhile, OnOnline pays further
            // rewards at once and opens no dialog over the advert.
            displayingOfflineAdvert = true;
            // Closed before the advert is asked for: a refused advert completes inside the request, and the second
            // dialog that it opens must not be shut by this close.
            close();
            gameManager->OfflineRewardAdvert(advertReward,
                                             WhileUp<bool, std::shared_ptr<DeferredCurrencyChange>>(
                                                 [this](bool, std::shared_ptr<DeferredCurrencyChange> finalReward) {
                                                     ShowOfflineRewards2(std::move(finalReward));
                                                 }));
        }));
        dialog->Add(ConnectPress(data.offlineReward.collectButton, [this, held, close] {
            // The dialog stays up during the delay, so a second press can arrive. By then the
            // reward has been taken and the press does nothing.
            if (!held->reward) return;
            held->Release(Effect::Burst);
            DelayedActionBlocked(CollectDelay(panelData->offlineReward), close);
        }));
        data.offlineReward.multiplierButton->pressEnabled.SetValue(game.GetOfflineEarningsAdvertAvailable());
        dialog->Add(game.OfflineEarningsAvailabilityHasChanged.Connect(
            [this](bool available) { panelData->offlineReward.multiplierButton->pressEnabled.SetValue(available); }));
        data.offlineMultiplierText->SetNumber(game.GetOfflineAdvertMultiplier());
    });

    RunSection("Section 2: ", [&] { game.RegisterOfflineEarningsAdvertButton(); });

    RunSection("Section 3: ", [&] {
        UpdateCampaign(1);
        dialog->Add(ConnectPress(data.campaignButton, [this] {
            gameManager->CampaignAdvert(WhileUp<bool>([this](bool success) {
                if (success) UpdateCampaign(0);
            }));
        }));
        data.campaignButton->pressEnabled.SetValue(game.GetCampaignAdvertAvailable());
        dialog->Add(game.CampaignAvailabilityHasChanged.Connect(
            [this](bool available) { panelData->campaignButton->pressEnabled.SetValue(available); }));
    });

    RunSection("Section 4: ", [&] {
        if (!game.IsManagerAvailable()) return;
        SetupManagerValues();
        dialog->Add(ConnectPress(data.offlinePrefabButton, [this, dialog, held] {
            if (!held->reward) return;
            dialog->Close();
            // Paid before ShowManager changes the state, as this dialog will not be returned to.
            held->Release(Effect::None);
            ShowManager();
        }));
        // The share of the managed maximum that this absence reached, capped at the time that
        // counts without a manager. Away for 10000 with limits of 7200 and 28800, it is 7200 /
        // 28800 = 0.25. The casts come before the division so that it is not done in whole
        // numbers.
        const float fraction = static_cast<float>(std::min(duration, game.GetMaximumOfflineTime())) /
                               static_cast<float>(game.GetMaximumManagedOfflineTime());
        // The bar starts to fill once the dialog's transition is complete.
        AtNextStateComplete([this, fraction] { UpdateManagerProgress(0, fraction); });
    });
}

void MainMenuPanel::ShowOfflineRewards2(std::shared_ptr<DeferredCurrencyChange> finalReward) {
    // Cleared first, so that OnOnline is no longer held back by the advert.
    displayingOfflineAdvert = false;
    auto dialog = MakeDialog();
    // The boosted reward gets a holder of its own, since the first dialog's holder was emptied
    // when the advert was asked for.
    auto held = std::make_shared<HeldReward>(HeldReward{std::move(finalReward)});

    SetCurrentMenuState(MenuState::OfflineRewards2);
    offlineDialog = dialog;
    AtNextStateChange(
        dialog, [held] { held->Release(Effect::None); },
        [](MenuState now) { return now == MenuState::OfflineRewards2; });

    auto& reward = panelData->offlineReward;
    reward.rewardText->SetNumber(held->reward ? held->reward->GetLinkedAmount() : 0);
    dialog->Add(ConnectPress(reward.collectButton, [this, dialog, held] {
        if (!held->reward) return;
        held->Release(Effect::Burst);
        // The dialog closes after the delay, and the reward, released above, is not paid again by
        // the state listener.
        DelayedActionBlocked(CollectDelay(panelData->offlineReward), [this, dialog] {
            dialog->Close();
            CloseAll();
        });
    }));
}

void MainMenuPanel::ShowManager() {
    SetCurrentMenuState(MenuState::Manager);
    SetupManagerValues();

    // Added once: they stay until the dialog is left, whichever way.
    if (!managerDialog || managerDialog->IsClosed()) {
        managerDialog = MakeDialog();
        managerDialog->Add(
            ConnectPress(panelData->purchaseManagerButton, [this] { gameManager->PurchaseManager({}, {}); }));
        managerDialog->Add(ConnectPress(panelData->closeMenuButton, [dialog = managerDialog, this] {
            dialog->Close();
            CloseAll();
        }));
        AtNextStateChange(managerDialog, {}, [](MenuState now) { return now == MenuState::Manager; });
    }

    // Unlike in OnOnline, the bar shows the full limit without a manager and not the time actually
    // spent away.
    const float fraction = static_cast<float>(gameManager->GetMaximumOfflineTime()) /
                           static_cast<float>(gameManager->GetMaximumManagedOfflineTime());
    AtNextStateComplete([this, fraction] { UpdateManagerProgress(0, fraction); });
}

void MainMenuPanel::SetupManagerValues() {
    auto& data = *panelData;
    data.managerCost->text.SetValue(gameManager->GetManagerPrice());
    data.managerMaximumOfflineReward->SetNumber(gameManager->GetMaximumOfflineReward());
    data.managerMaximumManagedOfflineReward->SetNumber(gameManager->GetMaximumManagedOfflineReward());
    // There may be no managed reward, in which case 0 is shown.
    data.managerManagedOfflineReward->SetNumber(gameManager->GetManagedOfflineReward().value_or(0));
}

void MainMenuPanel::UpdateManagerProgress(float minimum, float maximum) {
    // An older fill is stopped first, or two coroutines would write to the same bar in turn.
    managerProgressCoroutine.Stop();
    managerProgressCoroutine = gameManager->StartRoutine(
        FillManagerProgress(panelData->managerEarningsProgress, GetManager(), minimum, maximum));
}

Engine::Routine MainMenuPanel::FillManagerProgress(Engine::Handle<Quorbit::Ui::UiDataStorageNodeProgress> progress,
                                                   Engine::Handle<Quorbit::Ui::UiManager> manager, float minimum,
                                                   float maximum) {
    // The time grows with the span, so the bar moves at one speed. With a fill time of 4, going
    // from 0 to 0.25 takes 1, and at 0.5 the bar shows 0.125. With equal ends the loop is not
    // entered, so nothing is divided by zero.
    const float duration = (maximum - minimum) * ManagerProgressFillTime;
    float elapsed = 0;
    while (elapsed < duration) {
        progress->SetProgress(minimum + std::clamp(elapsed / duration, 0.0f, 1.0f) * (maximum - minimum));
        elapsed += manager->GetDeltaTime();
        co_await Engine::NextFrame();
    }
}

std::string MainMenuPanel::GetWorldLocalisationKey(int world) const {
    // Indices start at 0 and keys at 1: world 2 gives "world_3". With useWorldId the world's own
    // id is used instead, and at() throws for an index outside the list.
    const std::string key = gameManager->GetGlobals().useWorldId ? gameManager->GetWorldList().at(world)->id
                                                                 : "world_" + std::to_string(world + 1);
    return Quorbit::LocalisationHelper::FormatLocalisationKey("worlds", key);
}

std::string MainMenuPanel::GetZoneLocalisationKey(int zone) const {
    // Zone keys have no underscore: zone 0 gives "zone1".
    return Quorbit::LocalisationHelper::FormatLocalisationKey("zones", "zone" + std::to_string(zone + 1));
}

void MainMenuPanel::UpdateNextWorld(int level) {
    const auto& worlds = gameManager->GetWorldList();
    std::optional<int> candidate;
    int shownLevel = INT_MAX;
    for (int index = 0; index < std::ssize(worlds); ++index) {
        const int unlockLevel = worlds[index]->unlockLevel;
        if (unlockLevel > level) {
            candidate = index;
            shownLevel = std::min(shownLevel, unlockLevel);
        } else if (unlockLevel == level) {
            // Reaching a world's unlock level exactly resets the saved flag that cancels the
            // worlds button's bounce.
            SetCancelWorldsButtonBounce(false);
            candidate = index;
        }
    }
    // With no candidate the nodes keep what they showed before.
    if (!candidate) return;
    // Levels and world indices count from 0 in the data and from 1 on the screen. The cast comes
    // before the addition, so the sum is done in double and cannot overflow an int.
    panelData->nextWorldLevel->SetNumber(static_cast<double>(shownLevel) + 1);
    panelData->nextWorldSelector->index.SetValue(*candidate + 1);
    panelData->nextWorldName->text.SetValue(GetWorldLocalisationKey(*candidate));
}

bool MainMenuPanel::GetCancelWorldsButtonBounce() const {
    return IsTemplateSaveBoolean(GameManagerMainMenuPanelWorldBounceKey);
}

void MainMenuPanel::SetCancelWorldsButtonBounce(bool value) {
    SetTemplateSaveBoolean(GameManagerMainMenuPanelWorldBounceKey, value);
}

bool MainMenuPanel::GetCancelZonesButtonBounce() const {
    return IsTemplateSaveBoolean(GameManagerMainMenuPanelZoneBounceKey);
}

void MainMenuPanel::SetCancelZonesButtonBounce(bool value) {
    SetTemplateSaveBoolean(GameManagerMainMenuPanelZoneBounceKey, value);
}

}  // namespace Template
