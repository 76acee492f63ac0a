// The template's feature switches, and the player's settings.

#include "template/economy/idle_settings.h"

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

// Saves already hold these names, the two without the manager's prefix included, so changing one
// loses the stored setting.
constexpr std::string_view SoundEnabledKey = "IdleGameManager_SoundEnabled";
constexpr std::string_view HapticEnabledKey = "IdleGameManager_Haptic";
constexpr std::string_view FirstBootKey = "FirstBootKey";
constexpr std::string_view PrestigingKey = "IsCurrentlyPrestiging";

}  // namespace

// The cast relies on the manager deriving from IdleSettings.
IdleTemplateGameManager& IdleSettings::Owner() {
    return static_cast<IdleTemplateGameManager&>(*this);
}

const IdleTemplateGameManager& IdleSettings::Owner() const {
    return static_cast<const IdleTemplateGameManager&>(*this);
}

// The manager's overrides

bool IdleTemplateGameManager::GetSoundEnabled() const {
    // Sound counts as on until the player has stored a choice.
    return GetSaveGameManager()->GetBoolean(SoundEnabledKey, true);
}

void IdleTemplateGameManager::SetSoundEnabled(bool value) {
    // Goes through the settings half so that the saved value and the mute change together.
    StoreSoundEnabled(value);
}

/// The experiment's mode and hash around the base text, when the player is in one.
std::string IdleTemplateGameManager::GetDebugInfoText() const {
    const auto& experiment = GetIdleInitialiser()->GetCurrentExperiment();
    std::string text = BasicTemplateGameManager::GetDebugInfoText();
    // Outside an experiment the base text stays bare. Inside one, mode "B", text "1.0" and hash
    // "ab" give "B/1.0.ab".
    if (!experiment.GetMode()) return text;
    return experiment.GetModeName() + "/" + text + "." + experiment.GetHash();
}

// Feature switches

bool IdleSettings::SupportsManager() const {
    return Owner().GetIapManager()->GetManagerSupported();
}

bool IdleSettings::SupportsHardCurrency() const {
    // Needs purchases to be supported and at least one with a value above 0; an empty list answers
    // no.
    return SupportsIaps() && std::ranges::any_of(Owner().GetIapList(), [](const auto& iap) { return iap->value > 0; });
}

bool IdleSettings::SupportsNoAds() const {
    return Owner().GetIapManager()->GetNoAdsSupported();
}

bool IdleSettings::SupportsSurvey() const {
    const auto configuration = Owner().GetRuntimeConfiguration();
    // The address and the key are both required, so a half-filled configuration keeps the survey
    // off.
    return !configuration->GetSurveyUrl().empty() && !configuration->GetSurveyKey().empty();
}

// Sound

void IdleSettings::StoreSoundEnabled(bool value) {
    Owner().GetSaveGameManager()->SetBoolean(SoundEnabledKey, value);
    // At most one mute is held, and holding it means that sound is switched off here. Setting the
    // same value twice therefore neither stacks a second mute nor disposes one twice, though the
    // save is written each time.
    if (value && soundEnabledMute) {
        std::exchange(soundEnabledMute, nullptr)->Dispose();
    } else if (!value && !soundEnabledMute) {
        soundEnabledMute = Owner().MuteSound();
    }
}

// Lets go of the mute without touching the saved choice, so the player's setting survives. Calling
// it with no mute held does nothing.
void IdleSettings::ReleaseSoundMute() {
    if (const auto mute = std::exchange(soundEnabledMute, nullptr)) mute->Dispose();
}

// The player's settings

bool IdleSettings::GetHapticEnabled() const {
    return Owner().GetSaveGameManager()->GetBoolean(HapticEnabledKey, true);
}

/// Switching it on buzzes once, to show what it does.
void IdleSettings::SetHapticEnabled(bool value) {
    // Comes before the comparison, so passing the saved value still applies it to the device,
    // without another write or a buzz.
    Quorbit::HapticFeedback::SetEnabled(value);
    if (value == GetHapticEnabled()) return;
    Owner().GetSaveGameManager()->SetBoolean(HapticEnabledKey, value);
    Quorbit::HapticFeedback::SelectionVibrate();
}

void IdleSettings::SetLanguage(const std::string& languageCode) {
    const auto dataManager = Owner().GetDataManager();
    // An unsupported code is ignored silently, and so is the current language, which spares
    // listeners a needless event.
    if (!dataManager->GetSupportedLanguages().Contains(languageCode)) return;
    if (Quorbit::Locale::GetLanguage() == languageCode) return;

    // The order matters: the locale changes first, then the data, then the interface, and
    // listeners hear last, so one that calls Localise does so after the data manager has been
    // told.
    Quorbit::Locale::SetLanguage(languageCode);
    dataManager->LanguageChanged();
    Owner().GetUiManager()->LanguageChanged();
    LanguageHasChanged.Raise();
}

std::string IdleSettings::Localise(const std::string& localeID, const std::string& sheet) const {
    return Owner().GetDataManager()->ConvertLocalisationText(
        Quorbit::LocalisationHelper::FormatLocalisationKey(sheet, localeID));
}

void IdleSettings::LogDesignAnalytics(float value, const std::vector<std::string>& eventData) {
    Owner().GetAnalyticsManager()->LogDesignEvent(value, eventData);
}

bool IdleSettings::IsFirstBoot() const {
    // Only the key's presence counts, not its value, so any call to SetFirstBootDate ends the
    // first boot.
    return !Owner().GetSaveGameManager()->HasKey(FirstBootKey);
}

/// The start of the calendar before the first boot.
Base::DateTime IdleSettings::GetFirstBootDate() const {
    // A missing key reads as "0" and text that is not a number falls back to 0 ticks. Ticks
    // outside the calendar's range give the default date, so a damaged save cannot make this fail.
    const std::optional<std::int64_t> ticks =
        Base::ParseLong(Owner().GetSaveGameManager()->GetString(FirstBootKey, "0"));
    return Base::DateTime::TryFromTicks(ticks.value_or(0)).value_or(Base::DateTime());
}

void IdleSettings::SetFirstBootDate(Base::DateTime value) {
    const auto save = Owner().GetSaveGameManager();
    // Written as decimal text, which GetFirstBootDate parses back into a 64-bit number.
    save->SetString(FirstBootKey, std::to_string(value.GetTicks()));
    // Saves at once, unlike the other setters here, which only change the value and leave saving
    // to others.
    save->Save();
}

bool IdleSettings::IsPrestiging() const {
    return Owner().GetSaveGameManager()->GetBoolean(PrestigingKey);
}

void IdleSettings::SetIsPrestiging(bool value) {
    Owner().GetSaveGameManager()->SetBoolean(PrestigingKey, value);
}

}  // namespace Template
