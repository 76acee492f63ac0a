#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/enum_names.h"
#include "base/event.h"
#include "engine/core/fwd.h"
#include "framework/data/balance/idle_enums.h"

namespace Quorbit {
class IDisposable;
}  // namespace Quorbit

namespace Game {
class AdPowerUpButton;
class Building;
class Character;
}  // namespace Game

namespace Template {

class IdleTemplateGameManager;

/// What the screens and the world ask of the idle manager: covering the screen, input, the camera, panels and the
/// camp's soldiers. The manager derives from it.
class IdleScreen {
public:
    /// Which dialog of the heads-up display is open.
    enum class MenuState {
        None,
        Settings,
        OfflineRewards1,
        OfflineRewards2,
        Worlds,
        Zones,
        Manager,
        Generic1,
        Generic2,
        Discord,
        NoAds,
        Review,
        SpecialOffer,
        NonConsumable,
        DoubleMoney,
        Campaign,
        Popup,
        Language,
        LoadGame,
        SaveGame,
        Spin1,
        Spin2,
        Spin3,
        Prestige,
        Survey,
        Customise,
        SpecialEvent
    };
    friend DESCRIBE_ENUM(MenuState, None, Settings, OfflineRewards1, OfflineRewards2, Worlds, Zones, Manager, Generic1,
                         Generic2, Discord, NoAds, Review, SpecialOffer, NonConsumable, DoubleMoney, Campaign, Popup,
                         Language, LoadGame, SaveGame, Spin1, Spin2, Spin3, Prestige, Survey, Customise, SpecialEvent)

    /// The screen counts as covered until every such handle has been disposed.
    [[nodiscard]] std::shared_ptr<Quorbit::IDisposable> SetScreenCovered();
    /// Whether the world takes taps. SetInputEnabled switches the camera's input too.
    bool GetInputEnabled() const { return inputEnabled; }
    void AssignInputEnabled(bool value) { inputEnabled = value; }
    void SetInputEnabled(bool enable);
    void FocusOnBuilding(AreaId area, bool showReview = false);
    /// Pulls the camera far back, for debugging.
    void UnlockCamera();

    bool GetShowUIButtons() const { return showUIButtons; }
    void SetShowUIButtons(bool value);
    void SetSettingsButtonEnabled(bool value);
    bool IsDisplayingMenu() const;
    /// These answer whether the dialog was shown.
    bool ShowJoinDiscord();
    bool ShowNoAdvertsIAP();
    bool ShowDoubleMoneyIAP();
    bool ShowPopup(const std::string& title, Engine::Handle<Engine::GameObject> prefab, std::function<void()> onClose);

    virtual void OpenPanel(AreaId area);
    virtual void OpenPanel(const std::string& panelId);
    virtual void OpenVideoRewardPopup(Engine::Handle<Game::AdPowerUpButton>) {}
    virtual void HideVideoRewardPopup() { SetInputEnabled(true); }
    /// The building whose panel is open.
    Engine::Handle<Game::Building> GetCurrentBuilding() const { return currentBuilding; }
    void SetCurrentBuilding(Engine::Handle<Game::Building> value) { currentBuilding = value; }
    const std::string& GetCurrentCharacterClass() const { return currentCharacterClass; }
    void SetCurrentCharacterClass(std::string value) { currentCharacterClass = std::move(value); }

    int GetMaxSoldiers() const { return maxNumberOfCharactersInBase; }
    void SetMaxSoldiers(int value) { maxNumberOfCharactersInBase = value; }
    int GetCurrentSoldiers() const;
    virtual bool IsSpaceInBase() const { return GetCurrentSoldiers() < maxNumberOfCharactersInBase; }
    virtual void RefreshData();
    virtual void OnGraduate(Engine::Handle<Game::Character>) {}
    void CompleteCycle() {}

    Base::Event<bool> UiHasCoveredScreen;

protected:
    IdleScreen() = default;
    ~IdleScreen() = default;

private:
    class ScreenCoveredHandle;

    IdleTemplateGameManager& Owner();
    const IdleTemplateGameManager& Owner() const;

    Engine::Handle<Game::Building> currentBuilding;
    std::string currentCharacterClass;
    int maxNumberOfCharactersInBase = 500;
    int screenCoveredCount = 0;
    bool inputEnabled = false;
    bool showUIButtons = true;
};

}  // namespace Template
