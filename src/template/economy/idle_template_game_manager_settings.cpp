// The template's feature switches, and the player's settings.

#include "base/number_format.h"
#include "framework/data/configuration/runtime_configuration.h"
#include "framework/data/localisation/locale.h"
#include "framework/data/localisation/localisation_helper.h"
#include "framework/data/localisation/template_data_manager.h"
#include "framework/data/save/save_game_manager.h"
#include "framework/utilities/device/haptic_feedback.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/economy/idle_template_game_manager.h"
#include "template/initialisers/idle_template_initialiser.h"
#include "template/ui/template_ui_manager.h"

namespace Template {
namespace {

// Sound and haptics count as on until a value is stored, so renaming either key would switch the
// setting back on for players who turned it off.
constexpr std::string_view SoundEnabledKey = "IdleGameManager_SoundEnabled";
constexpr std::string_view HapticEnabledKey = "IdleGameManager_Haptic";
constexpr std::string_view FirstBootKey = "FirstBootKey";
constexpr std::string_view PrestigingKey = "IsCurrentlyPrestiging";

}  // namespace

bool IdleTemplateGameManager::SupportsManager() const {
    return GetIapManager()->GetManagerSupported();
}

bool IdleTemplateGameManager::SupportsHardCurrency() const {
    // Hard currency needs at least one purchase with a value above zero; an empty list gives
    // false. The list is not looked at when purchases are unsupported.
    return SupportsIaps() && std::ranges::any_of(GetIapList(), [](const auto& iap) { return iap->value > 0; });
}

bool IdleTemplateGameManager::SupportsNoAds() const {
    return GetIapManager()->GetNoAdsSupported();
}

bool IdleTemplateGameManager::SupportsSurvey() const {
    const auto configuration = GetRuntimeConfiguration();
    // A survey needs both the address and the key; with either one empty the feature is off.
    return !configuration->GetSurveyUrl().empty() && !configuration->GetSurveyKey().empty();
}

bool IdleTemplateGameManager::GetSoundEnabled() const {
    return GetSaveGameManager()->GetBoolean(SoundEnabledKey, true);
}

/// The listener stays muted for as long as the sound is off.
void IdleTemplateGameManager::SetSoundEnabled(bool value) {
    GetSaveGameManager()->SetBoolean(SoundEnabledKey, value);
    // soundEnabledMute holds at most one mute. Repeating false takes no second one, and the field
    // is emptied as the mute is disposed, so repeating true does not dispose it twice.
    if (value && soundEnabledMute) {
        std::exchange(soundEnabledMute, nullptr)->Dispose();
    } else if (!value && !soundEnabledMute) {
        soundEnabledMute = MuteSound();
    }
}

bool IdleTemplateGameManager::GetHapticEnabled() const {
    return GetSaveGameManager()->GetBoolean(HapticEnabledKey, true);
}

/// Switching it on buzzes once, to show what it does.
void IdleTemplateGameManager::SetHapticEnabled(bool value) {
    // Comes before the early return, so the device gets the setting even when the saved value
    // already matches.
    Quorbit::HapticFeedback::SetEnabled(value);
    // The comparison reads the save, so it has to be made before the new value is written. It also
    // keeps a repeated call from buzzing.
    if (value == GetHapticEnabled()) return;
    GetSaveGameManager()->SetBoolean(HapticEnabledKey, value);
    Quorbit::HapticFeedback::SelectionVibrate();
}

void IdleTemplateGameManager::SetLanguage(const std::string& languageCode) {
    const auto dataManager = GetDataManager();
    // An unsupported language, or the one already in use, changes nothing and raises no event.
    if (!dataManager->GetSupportedLanguages().Contains(languageCode)) return;
    if (Quorbit::Locale::GetLanguage() == languageCode) return;

    // The order matters: the locale changes first, then the data manager and the UI are told, and
    // the event comes last so that its listeners find the new language in place.
    Quorbit::Locale::SetLanguage(languageCode);
    dataManager->LanguageChanged();
    GetUiManager()->LanguageChanged();
    LanguageHasChanged.Raise();
}

std::string IdleTemplateGameManager::Localise(const std::string& localeID, const std::string& sheet) const {
    // The sheet goes first in the key, the reverse of this method's own parameters.
    return GetDataManager()->ConvertLocalisationText(
        Quorbit::LocalisationHelper::FormatLocalisationKey(sheet, localeID));
}

void IdleTemplateGameManager::LogDesignAnalytics(float value, const std::vector<std::string>& eventData) {
    GetAnalyticsManager()->LogDesignEvent(value, eventData);
}

bool IdleTemplateGameManager::IsFirstBoot() const {
    // Goes by whether the key exists, not by the date in it, so this turns false as soon as
    // SetFirstBootDate has run. Ask before setting the date.
    return !GetSaveGameManager()->HasKey(FirstBootKey);
}

/// The start of the calendar before the first boot.
Base::DateTime IdleTemplateGameManager::GetFirstBootDate() const {
    // The ticks are stored as decimal text. A missing key or text that is no number gives 0 ticks,
    // and ticks outside the calendar give the default date, so a damaged save does not throw here.
    const std::optional<std::int64_t> ticks = Base::ParseLong(GetSaveGameManager()->GetString(FirstBootKey, "0"));
    return Base::DateTime::TryFromTicks(ticks.value_or(0)).value_or(Base::DateTime());
}

void IdleTemplateGameManager::SetFirstBootDate(Base::DateTime value) {
    GetSaveGameManager()->SetString(FirstBootKey, std::to_string(value.GetTicks()));
    // Saves at once, unlike the sound and haptic setters, which only set their value.
    GetSaveGameManager()->Save();
}

bool IdleTemplateGameManager::IsPrestiging() const {
    return GetSaveGameManager()->GetBoolean(PrestigingKey);
}

void IdleTemplateGameManager::SetIsPrestiging(bool value) {
    GetSaveGameManager()->SetBoolean(PrestigingKey, value);
}

/// The experiment's mode and hash around the base text, when the player is in one.
std::string IdleTemplateGameManager::GetDebugInfoText() const {
    const auto& experiment = GetIdleInitialiser()->GetCurrentExperiment();
    std::string text = BasicTemplateGameManager::GetDebugInfoText();
    // Outside an experiment the base text is returned as it is. With mode name "A", base text
    // "1.2" and hash "ff" the result is "A/1.2.ff".
    if (!experiment.GetMode()) return text;
    return experiment.GetModeName() + "/" + text + "." + experiment.GetHash();
}

}  // namespace Template
