#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"

namespace Quorbit {
class IDisposable;
}

namespace Template {

class IdleTemplateGameManager;

/// The idle manager's feature switches, which a game overrides, and the player's settings: haptics, the language,
/// the first boot and prestige, kept in the save, and the mute that holds while the sound is off. The manager derives
/// from it.
class IdleSettings {
public:
    virtual bool SupportsSound() const { return false; }
    virtual bool SupportsManager() const;
    virtual bool SupportsDoubleMoney() const { return false; }
    virtual bool SupportsBanners() const { return false; }
    virtual bool SupportsUnlocks() const { return false; }
    virtual bool SupportsGenericMenu1() const { return true; }
    virtual bool SupportsGenericMenu2() const { return true; }
    virtual bool SupportsGenericMenu3() const { return true; }
    virtual bool SupportsEarnEffect() const { return true; }
    virtual bool UseZonesMenu() const { return true; }
    virtual bool SupportsIaps() const { return false; }
    virtual bool SupportsHardCurrency() const;
    virtual bool SupportsCampaign() const { return false; }
    virtual bool SupportsNoAds() const;
    virtual bool SupportsCustomise() const { return false; }
    virtual bool SupportsSurvey() const;
    virtual bool SupportsSpecialEventDialog() const { return true; }

    virtual bool GetHapticEnabled() const;
    virtual void SetHapticEnabled(bool value);
    /// Ignores a language that the game does not have.
    void SetLanguage(const std::string& languageCode);
    std::string Localise(const std::string& localeID, const std::string& sheet) const;
    void LogDesignAnalytics(float value, const std::vector<std::string>& eventData);

    bool IsFirstBoot() const;
    Base::DateTime GetFirstBootDate() const;
    /// Saves the game.
    void SetFirstBootDate(Base::DateTime value);
    bool IsPrestiging() const;
    void SetIsPrestiging(bool value);

    Base::Event<> LanguageHasChanged;

protected:
    IdleSettings() = default;
    ~IdleSettings() = default;

    /// Saves the switch. The listener stays muted for as long as the sound is off.
    void StoreSoundEnabled(bool value);
    /// Lifts the mute, so that the next manager hears the listener at the player's volume.
    void ReleaseSoundMute();

private:
    IdleTemplateGameManager& Owner();
    const IdleTemplateGameManager& Owner() const;

    std::shared_ptr<Quorbit::IDisposable> soundEnabledMute;
};

}  // namespace Template
